#include "app/ProgramStyle.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMenuBar>
#include <QPainter>
#include <QPalette>
#include <QToolButton>

namespace {

QImage draw(const QIcon& icon, QIcon::Mode mode = QIcon::Normal)
{
    QImage picture(32, 32, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    icon.paint(&painter, picture.rect(), Qt::AlignCenter, mode);
    return picture;
}

// The mean position of the ink along a line of the picture: along the row band around y, or
// (for a bar that runs down) along the column band around x.
double inkAlong(const QImage& picture, int at, bool rows)
{
    double sum = 0;
    double weight = 0;
    for (int along = 0; along < 32; ++along) {
        for (int across = at - 1; across <= at + 1; ++across) {
            const int alpha =
                rows ? qAlpha(picture.pixel(along, across)) : qAlpha(picture.pixel(across, along));
            sum += along * alpha;
            weight += alpha;
        }
    }
    return weight > 0 ? sum / weight : -1;
}

// The most opaque pixel: where the stroke is drawn at full colour.
QColor inkColour(const QImage& picture)
{
    QRgb best = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) > qAlpha(best))
                best = picture.pixel(x, y);
    return QColor::fromRgba(best);
}

TEST(ProgramStyleTest, ExtensionArrowsPointWhereTheBarGoesOnInTheButtonTextColour)
{
    // The chevrons' points are at the middle line, their open ends at the top and bottom
    // quarter: the ink of the middle line lies further along where the arrow points.
    struct Case {
        Qt::Orientation bar;
        Qt::LayoutDirection direction;
        bool rows;
        bool forward;
    };
    for (const Case& c : {Case{Qt::Horizontal, Qt::LeftToRight, true, true},
                          Case{Qt::Horizontal, Qt::RightToLeft, true, false},
                          Case{Qt::Vertical, Qt::LeftToRight, false, true}}) {
        const QImage picture = draw(ExtensionArrowIcon(c.bar, c.direction));
        const double middle = inkAlong(picture, 16, c.rows);
        const double end = inkAlong(picture, 9, c.rows);
        ASSERT_GE(middle, 0) << "ink on the middle line";
        ASSERT_GE(end, 0) << "ink near the end of the chevrons";
        EXPECT_EQ(middle > end, c.forward) << c.bar << " " << c.direction;
    }
    const QPalette palette = QApplication::palette();
    const QIcon icon = ExtensionArrowIcon(Qt::Horizontal, Qt::LeftToRight);
    EXPECT_EQ(inkColour(draw(icon)).rgb(), palette.color(QPalette::Normal, QPalette::ButtonText).rgb());
    EXPECT_EQ(inkColour(draw(icon, QIcon::Disabled)).rgb(),
              palette.color(QPalette::Disabled, QPalette::ButtonText).rgb());
}

TEST(ProgramStyleTest, AMenuBarTakesTheDrawnArrowAndTheRestIsTheBaseStyles)
{
    const QString chosen = QApplication::style()->name();
    auto* style = new ProgramStyle(chosen);
    QApplication::setStyle(style); // the application owns it from here
    EXPECT_EQ(style->baseStyle()->name(), chosen);
    EXPECT_FALSE(style->standardIcon(QStyle::SP_DirIcon).isNull()) << "other icons come from the base style";

    QMenuBar bar;
    const auto* extension = bar.findChild<QToolButton*>();
    ASSERT_NE(extension, nullptr);
    EXPECT_EQ(draw(extension->icon()), draw(ExtensionArrowIcon(Qt::Horizontal, Qt::LeftToRight)));
    QApplication::setStyle(chosen);
}

} // namespace
