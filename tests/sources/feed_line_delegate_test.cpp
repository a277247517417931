/*
 * Draws the same list of group and feed lines twice and requires the two grabbed images to be
 * equal pixel for pixel. One image uses FeedLineDelegate. The other uses a subclass that hands
 * every paint to QStyledItemDelegate. Five cases vary the palette, layout direction, enabled state
 * and selection.
 */
#include "sources/FeedLineDelegate.h"
#include "sources/core/FeedListModel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QListView>
#include <QStandardItemModel>

namespace {

// The lines as the style alone draws them, with the feed list's own options.
class StyleDrawnLines : public FeedLineDelegate {
public:
    using FeedLineDelegate::FeedLineDelegate;
    // Calls the base class paint directly, so only FeedLineDelegate's own paint is skipped and its
    // other overrides apply to both images alike.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
    }
};

void addLine(QStandardItemModel& model, const QString& text, bool group, Qt::CheckState state = Qt::Unchecked)
{
    auto* item = new QStandardItem(text);
    // The delegate reads IsGroupRole to tell the two kinds of line apart; group lines get no check
    // state at all.
    item->setData(group, FeedListModel::IsGroupRole);
    if (!group)
        item->setData(state, Qt::CheckStateRole);
    model.appendRow(item);
}

// Builds a new view for each image so the two renderings share no state; uniform item sizes and a
// fixed size give both the same layout.
QImage drawn(QStandardItemModel& model, QAbstractItemDelegate* delegate, const QPalette& palette,
             Qt::LayoutDirection direction, bool enabled, int selectedRow)
{
    QListView view;
    view.setModel(&model);
    view.setItemDelegate(delegate);
    view.setUniformItemSizes(true);
    view.setPalette(palette);
    view.setLayoutDirection(direction);
    view.setEnabled(enabled);
    view.resize(260, 200);
    if (selectedRow >= 0)
        view.setCurrentIndex(model.index(selectedRow, 0));
    // grab paints the widget into a pixmap, so the view never has to be shown on screen.
    return view.grab().toImage();
}

// The feed list draws its lines itself where it can, for speed: every line must look exactly
// as the style draws it, whatever the palette, direction, state or length of its text.
TEST(FeedLineDelegate, DrawsEveryLineExactlyAsTheStyleDoes)
{
    QStandardItemModel model;
    addLine(model, "World", true);
    addLine(model, "BBC", false, Qt::Checked);
    addLine(model, "Reuters: Top News", false);
    addLine(model, "A feed whose name is far too long to fit on the line of the list", false);
    addLine(model, QString::fromUtf8("Zürich – Nachrichten ✓"), false, Qt::Checked);
    addLine(model, "Sport", true);
    // The empty text, the over-long text and the non-ASCII text cover eliding and the line with
    // nothing to draw.
    addLine(model, "", false);

    QPalette dark = QApplication::palette();
    // The dark palette changes only the background and text roles, enough to show any colour that
    // does not come from the palette.
    for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
        dark.setColor(role, QColor(0x30, 0x30, 0x30));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(role, QColor(0xE0, 0xE0, 0xE0));
    struct Case {
        const char* what;
        QPalette palette;
        Qt::LayoutDirection direction;
        bool enabled;
        int selectedRow;
    };
    const Case cases[] = {
        {"light", QApplication::palette(), Qt::LeftToRight, true, -1},
        {"dark", dark, Qt::LeftToRight, true, -1},
        {"right to left", QApplication::palette(), Qt::RightToLeft, true, -1},
        {"disabled", QApplication::palette(), Qt::LeftToRight, false, -1},
        {"a line selected", QApplication::palette(), Qt::LeftToRight, true, 2},
    };
    for (const Case& c : cases) {
        // New delegates for each case, so nothing from one case carries into the next.
        FeedLineDelegate fast;
        StyleDrawnLines reference;
        const QImage mine = drawn(model, &fast, c.palette, c.direction, c.enabled, c.selectedRow);
        const QImage style = drawn(model, &reference, c.palette, c.direction, c.enabled, c.selectedRow);
        ASSERT_FALSE(mine.isNull()) << c.what;
        // QImage equality compares every pixel, so a single differing pixel fails the case.
        EXPECT_TRUE(mine == style) << c.what;
    }
}

} // namespace
