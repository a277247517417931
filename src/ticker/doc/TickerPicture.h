#pragma once

#include "common/Helpers.h"

#include <QImage>
#include <QRect>
#include <QSize>

#include <array>

class EntryStyleModel;
class QPainter;
class TickerDocument;

// How a ticker looks at rest, drawn with Qt Gui alone: the Designer's panels paint with these
// functions and the command line renders the same picture without any widget.
namespace tickerpicture {

// The ticker's background colour over its width and height settings, and its raised frame.
void PaintTickerFrame(QPainter& painter, const TickerDocument& ticker);
// The entry box in its own coordinates: its colour, its tiled picture and its border.
void PaintEntryBox(QPainter& painter, const EntryStyleModel& style, const QSize& size);
// A diagonal gradient from the top left to the bottom right of rect.
void PaintGradient(QPainter& painter, const QRect& rect, TColor start, TColor stop);
// Where a gradient lies inside a panel of this size: inside its one-pixel rim.
QRect GradientBounds(const QSize& panel);
// Where the five sample lines lie inside the entry box: one under the other from the top
// left, each as high as its font's text box, four pixels apart.
std::array<QRect, 5> SampleLineRects(const EntryStyleModel& style);
// The whole ticker as the Designer shows it with nothing selected.
QImage Render(const TickerDocument& ticker);

} // namespace tickerpicture
