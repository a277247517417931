#include "sources/FeedLineDelegate.h"

#include "platform/gui/PaletteShades.h"
#include "sources/core/FeedListModel.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

namespace {

// A line whose text the style would draw on one line, unshortened, where the fast way below
// draws it just as the style does.
bool PlainLine(const QStyleOptionViewItem& line)
{
    return !line.text.isEmpty() && !line.text.contains(QLatin1Char('\n')) &&
           !(line.state & (QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_Editing)) &&
           !(line.features & (QStyleOptionViewItem::WrapText | QStyleOptionViewItem::HasDecoration)) &&
           line.displayAlignment == (Qt::AlignLeft | Qt::AlignVCenter) && line.direction == Qt::LeftToRight;
}

} // namespace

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

// The style lays a line's text out five times to draw it: once for each part it places (check
// box, picture, text) and twice more to shorten and draw it. That was the largest part of the
// main window's first paint. A plain line has the style draw everything but its text (no text
// to lay out), and its text drawn here where the style would put it, laid out twice.
void FeedLineDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const
{
    QStyleOptionViewItem line = option;
    initStyleOption(&line, index);
    if (!PlainLine(line)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QStyle* style = line.widget ? line.widget->style() : QApplication::style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, line.widget) + 1;
    QStyleOptionViewItem bare = line;
    bare.text.clear();
    bare.features &= ~QStyleOptionViewItem::HasDisplay;
    // Without text, the text's place is an empty box where the text would start.
    const QRect place = style->subElementRect(QStyle::SE_ItemViewItemText, &bare, line.widget);
    const QRect textRect(place.left() + margin, line.rect.top(),
                         line.rect.right() - margin - place.left() - margin + 1, line.rect.height());
    if (line.fontMetrics.horizontalAdvance(line.text) > textRect.width()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    style->drawControl(QStyle::CE_ItemViewItem, &bare, painter, line.widget);
    QPalette::ColorGroup group = line.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(line.state & QStyle::State_Active))
        group = QPalette::Inactive;
    painter->save();
    painter->setClipRect(line.rect);
    painter->setFont(line.font);
    painter->setPen(line.palette.color(group, QPalette::Text));
    painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, line.text);
    painter->restore();
}
