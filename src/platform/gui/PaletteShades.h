#pragma once

#include <QColor>
#include <QPalette>

// Colours that keep their meaning under the desktop's light or dark palette.
namespace shades {

// A palette is dark when its window colour is darker than middle grey.
bool IsDark(const QPalette& palette);

// How readable text of one colour is on another (1 to 21; 4.5 and more reads well).
double ContrastRatio(const QColor& a, const QColor& b);

// The kinds of line of a transfer log: plain text, a command sent to the server, a file
// being uploaded, a failure.
enum class LogTone { Plain, Command, Progress, Failure };

// The text colour of a log line on the palette's base colour: blue, green and red stay blue,
// green and red, in a lighter shade on a dark palette.
QColor LogColor(LogTone tone, const QPalette& palette);

// A style sheet for a banner with the look of a text field (the palette's base and text
// colours): the white header of a wizard page on a light palette, a dark one on a dark palette.
QString BannerStyleSheet();

} // namespace shades
