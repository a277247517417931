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
// The entry box in its own coordinates: its colour (at its opacity, over what is already
// painted), its tiled picture and its border.
void PaintEntryBox(QPainter& painter, const EntryStyleModel& style, const QSize& size);
// A diagonal gradient from the top left to the bottom right of rect, each end with its
// opacity in percent (100 opaque, 0 clear), over what is already painted.
void PaintGradient(QPainter& painter, const QRect& rect, TColor start, TColor stop, int startOpacity = 100,
                   int stopOpacity = 100);
// The colour with an opacity in percent, rounded as a browser's canvas rounds rgba().
QColor WithOpacity(TColor color, int opacity);
// Whether the ticker shows its entries' headlines only.
bool OnlyHeadlines(const TickerDocument& ticker);
// Where a gradient lies inside a panel of this size: inside its one-pixel rim.
QRect GradientBounds(const QSize& panel);
// Where the five sample lines lie inside the entry box: one under the other from the top
// left, each as high as its font's text box, four pixels apart.
std::array<QRect, 5> SampleLineRects(const EntryStyleModel& style);
// The whole ticker as the Designer shows it with nothing selected: with "Only Show Headlines"
// the headline sample line alone.
QImage Render(const TickerDocument& ticker);

} // namespace tickerpicture
