/*
 * Paints a ticker at rest with QPainter, layer over layer: the frame and background colour, an
 * optional diagonal gradient inside a one-pixel rim, then the entry box with its colour, tiled
 * picture, border, optional gradient and sample lines. Render sets the order on an ARGB32
 * premultiplied image and returns it as RGB32. Each setting is looked up by name on the ticker or
 * its entry style. Translucent colours and gradients blend over what lies under them, so moving a
 * step changes the picture.
 */
#include "ticker/draw/TickerPicture.h"

#include "ticker/doc/TickerDocument.h"
#include "ticker/draw/Drawing.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

namespace tickerpicture {

namespace {

constexpr int LineLeft = 10;
constexpr int FirstLineTop = 6;
constexpr int LineGap = 4;

QColor SettingColor(const EntryStyleModel& style, const char* name)
{
    return ToQColor(style.ColorSetting(QLatin1String(name))->GetColor());
}

bool SettingFlag(const EntryStyleModel& style, const char* name)
{
    return style.BoolSetting(QLatin1String(name))->GetBool();
}

void TileBackground(QPainter& painter, const EntryStyleModel& style, const QSize& size)
{
    // With no picture name set, nothing is tiled, whatever BackgroundPicture holds.
    if (style.StringSetting(QStringLiteral("entrybkimage"))->GetText().isEmpty())
        return;
    const QImage tile = ImageOf(style.BackgroundPicture);
    // A null or failed image has zero size, and a zero step would loop forever.
    if (tile.width() <= 0 || tile.height() <= 0)
        return;
    // Tiles from the top left; the last row and column overhang the box and are cut only by the
    // painter's clip, which Render sets to the box.
    for (int y = 0; y < size.height(); y += tile.height())
        for (int x = 0; x < size.width(); x += tile.width())
            painter.drawImage(x, y, tile);
}

void DrawEntryBorder(QPainter& painter, const EntryStyleModel& style, const QSize& size)
{
    if (!SettingFlag(style, "entrydrawborder"))
        return;
    const bool dashed = SettingFlag(style, "entrybdrdashed");
    painter.setPen(QPen(SettingColor(style, "entrybdrclr"), 1, dashed ? Qt::DotLine : Qt::SolidLine));
    const int w = size.width();
    const int h = size.height();
    // For a 100×50 box: (0,50), (0,0), (99,0), (99,49), (0,49); the first point lies one pixel
    // below the bottom row.
    const QPoint points[5] = {{0, h}, {0, 0}, {w - 1, 0}, {w - 1, h - 1}, {0, h - 1}};
    painter.drawPolyline(points, 5);
    painter.setPen(Qt::SolidLine);
}

void DrawSampleLines(QPainter& painter, const EntryStyleModel& style, bool onlyHeadlines)
{
    const std::array<QRect, 5> rects = SampleLineRects(style);
    for (int number = 1; number <= (onlyHeadlines ? 1 : 5); ++number) {
        const EntryFont& font = style.Font(number);
        const QRect& rect = rects[std::size_t(number - 1)];
        // Each line keeps within its box, as the Designer's labels do.
        painter.save();
        // Intersecting keeps Render's entry-box clip; save and restore drop this line's clip, font
        // and pen before the next line.
        painter.setClipRect(rect, Qt::IntersectClip);
        painter.setFont(ToQFont(font.Font));
        painter.setPen(ToQColor(font.Color));
        painter.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter, SampleLineText(number));
        painter.restore();
    }
}

} // namespace

void PaintTickerFrame(QPainter& painter, const TickerDocument& ticker)
{
    const int w = ticker.IntSetting(QStringLiteral("mainwidth"))->GetInt();
    const int h = ticker.IntSetting(QStringLiteral("mainheight"))->GetInt();
    // Fills only the width and height settings; any part of the image beyond them keeps what was
    // under it.
    painter.fillRect(0, 0, w, h, ToQColor(ticker.ColorSetting(QStringLiteral("bkcolor"))->GetColor()));
    if (!ticker.BoolSetting(QStringLiteral("bkdrawborder"))->GetBool())
        return;
    painter.setPen(ToQColor(ticker.ColorSetting(QStringLiteral("bkborderlightcolor"))->GetColor()));
    // Light left and top edges with dark right and bottom edges make the frame look raised.
    const QPoint light[3] = {{0, h}, {0, 0}, {w - 1, 0}};
    painter.drawPolyline(light, 3);
    painter.setPen(ToQColor(ticker.ColorSetting(QStringLiteral("bkborderdarkcolor"))->GetColor()));
    const QPoint dark[3] = {{w - 1, 0}, {w - 1, h - 1}, {0, h - 1}};
    painter.drawPolyline(dark, 3);
}

QColor WithOpacity(TColor color, int opacity)
{
    QColor result = ToQColor(color);
    // Clamped to 0..100 and scaled to 0..255: 50 gives 127.5, rounded to 128.
    result.setAlpha(qRound(std::clamp(opacity, 0, 100) * 255 / 100.0));
    return result;
}

bool OnlyHeadlines(const TickerDocument& ticker)
{
    return ticker.BoolSetting(QStringLiteral("entryonlyshowheadline"))->GetBool();
}

void PaintEntryBox(QPainter& painter, const EntryStyleModel& style, const QSize& size)
{
    painter.fillRect(QRect(QPoint(0, 0), size),
                     WithOpacity(style.ColorSetting(QStringLiteral("entrybkcolor"))->GetColor(),
                                 style.IntSetting(QStringLiteral("entrybkalpha"))->GetInt()));
    TileBackground(painter, style, size);
    DrawEntryBorder(painter, style, size);
}

void PaintGradient(QPainter& painter, const QRect& rect, TColor start, TColor stop, int startOpacity,
                   int stopOpacity)
{
    // Drawn from its own origin, as the Designer's gradient layer is, so the two round alike.
    painter.save();
    // In local coordinates the gradient runs from (0,0) to (width,height); restore undoes the
    // translation for the caller.
    painter.translate(rect.topLeft());
    QLinearGradient gradient(QPointF(0, 0), QPointF(rect.width(), rect.height()));
    gradient.setColorAt(0, WithOpacity(start, startOpacity));
    gradient.setColorAt(1, WithOpacity(stop, stopOpacity));
    painter.fillRect(QRect(QPoint(0, 0), rect.size()), gradient);
    painter.restore();
}

QRect GradientBounds(const QSize& panel)
{
    // A 400×300 panel gives (1, 1, 398, 298); panels under 2 pixels give an empty rect.
    return {1, 1, panel.width() - 2, panel.height() - 2};
}

std::array<QRect, 5> SampleLineRects(const EntryStyleModel& style)
{
    std::array<QRect, 5> rects;
    int top = FirstLineTop;
    for (int number = 1; number <= 5; ++number) {
        // The size a label gives itself for one line of left-aligned text.
        const QFontMetrics metrics(ToQFont(style.Font(number).Font));
        // A 2000×2000 box without a wrap flag yields the single line's own text size.
        const QSize size =
            metrics.boundingRect(0, 0, 2000, 2000, Qt::AlignLeft, SampleLineText(number)).size();
        rects[std::size_t(number - 1)] = QRect(QPoint(LineLeft, top), size);
        top += size.height() + LineGap;
    }
    return rects;
}

QImage Render(const TickerDocument& ticker)
{
    const QSize panel = ticker.PanelSize();
    // The format the Designer's panels are drawn in, so gradients round alike.
    QImage image(panel, QImage::Format_ARGB32_Premultiplied);
    // Parts left unpainted stay opaque white; the RGB32 conversion then drops alpha.
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintTickerFrame(painter, ticker);
    if (ticker.BoolSetting(QStringLiteral("bkgdt"))->GetBool())
        PaintGradient(painter, GradientBounds(panel),
                      ticker.ColorSetting(QStringLiteral("bkgdtclr1"))->GetColor(),
                      ticker.ColorSetting(QStringLiteral("bkgdtclr2"))->GetColor(),
                      ticker.IntSetting(QStringLiteral("bkgdtclr1a"))->GetInt(),
                      ticker.IntSetting(QStringLiteral("bkgdtclr2a"))->GetInt());
    const QRect box = TickerDocument::EntryBoxBounds(panel);
    const EntryStyleModel& style = ticker.EntryStyle();
    // Clipped in panel coordinates before translating, so the entry box and everything after it
    // draw from (0,0) and stay inside the box.
    painter.setClipRect(box);
    painter.translate(box.topLeft());
    PaintEntryBox(painter, style, box.size());
    // The entry gradient covers colour, picture and border but lies under the sample lines drawn
    // next.
    if (SettingFlag(style, "entrybkgdt"))
        PaintGradient(painter, GradientBounds(box.size()),
                      style.ColorSetting(QStringLiteral("entrybkgdtclr1"))->GetColor(),
                      style.ColorSetting(QStringLiteral("entrybkgdtclr2"))->GetColor(),
                      style.IntSetting(QStringLiteral("entrybkgdtclr1a"))->GetInt(),
                      style.IntSetting(QStringLiteral("entrybkgdtclr2a"))->GetInt());
    DrawSampleLines(painter, style, OnlyHeadlines(ticker));
    painter.end();
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace tickerpicture
