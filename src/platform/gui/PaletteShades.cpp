/*
 * Tells light palettes from dark ones by lightness and picks log colours to suit. Contrast is
 * worked out from each colour's luminance, a weighted sum of its linearised red, green and blue.
 */
#include "platform/gui/PaletteShades.h"

#include <QString>

#include <cmath>

namespace shades {

namespace {

// A channel of 255 gives 1.0 and 0 gives 0. Values up to 10 scale linearly, and higher ones follow
// a 2.4 power.
double channel(int value)
{
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& color)
{
    const QColor rgb = color.toRgb();
    return 0.2126 * channel(rgb.red()) + 0.7152 * channel(rgb.green()) + 0.0722 * channel(rgb.blue());
}

} // namespace

bool IsDark(const QPalette& palette)
{
    return palette.color(QPalette::Window).lightness() < 128;
}

// The lighter luminance goes over the darker, each plus 0.05. White on black gives 1.05 / 0.05 =
// 21 and equal colours give 1, in either argument order.
double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor LogColor(LogTone tone, const QPalette& palette)
{
    // Judged on the base colour that log text sits on, not on the window colour IsDark uses.
    const bool dark = palette.color(QPalette::Base).lightness() < 128;
    switch (tone) {
    case LogTone::Command:
        return dark ? QColor(0x80, 0xAA, 0xFF) : QColor(0, 0, 255);
    case LogTone::Progress:
        return dark ? QColor(0x70, 0xD4, 0x70) : QColor(0, 128, 0);
    case LogTone::Failure:
        return dark ? QColor(0xFF, 0x7C, 0x7C) : QColor(192, 0, 0);
    case LogTone::Plain:
        break;
    }
    return palette.color(QPalette::Text);
}

QString BannerStyleSheet()
{
    return QStringLiteral("background: palette(base); color: palette(text);");
}

} // namespace shades
