#include "sources/FeedLineDelegate.h"

#include "platform/gui/PaletteShades.h"
#include "sources/core/FeedListModel.h"

QStyleOptionViewItem FeedLineDelegate::LineOptions(const QModelIndex& index,
                                                   const QStyleOptionViewItem& base) const
{
    QStyleOptionViewItem option = base;
    initStyleOption(&option, index);
    return option;
}

void FeedLineDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (!index.data(FeedListModel::IsGroupRole).toBool()) {
        // Fusion outlines a check box in a shade of the window colour, which on a dark palette
        // all but vanishes into the dark base: there it takes a shade of the text colour.
        if (shades::IsDark(option->palette))
            option->palette.setColor(QPalette::Window, option->palette.color(QPalette::Text));
        return;
    }
    option->font.setBold(true);
    // A group line has the look of a button: its text is the button text colour, which reads
    // on the button colour under a light or a dark palette alike.
    option->backgroundBrush = option->palette.button();
    option->palette.setBrush(QPalette::Text, option->palette.buttonText());
}
