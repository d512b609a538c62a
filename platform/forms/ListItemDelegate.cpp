// List items drawn by the style without their text, then the text on a baseline
// of our own: Qt centres the font's whole height in the item, which at the
// designed item height puts the underscores of "__fastcall" on the highlight's edge.
#include "platform/forms/ListItemDelegate.h"

#include <QApplication>
#include <QAbstractItemView>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>

namespace {

constexpr int kHighlightEdge = 1;  // the style's outline along a highlight's bottom

QPalette::ColorGroup ColorGroup(const QStyleOptionViewItem& item)
{
    if (!(item.state & QStyle::State_Enabled))
        return QPalette::Disabled;
    return item.state & QStyle::State_Active ? QPalette::Normal : QPalette::Inactive;
}

}  // namespace

// No wider than the list, whatever the first item's text (the one the list
// sizes every item by): a long item is cut at the list's edge in every list,
// never given a scroll bar in one list and cut in the next.
QSize TListItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (itemHeight_ > 0)
        size.setHeight(itemHeight_);
    size.setWidth(0);
    return size;
}

QStyleOptionViewItem TListItemDelegate::ItemOption(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    return item;
}

QRect TListItemDelegate::TextRect(const QStyleOptionViewItem& item)
{
    const QStyle* style = item.widget ? item.widget->style() : QApplication::style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, item.widget) + 1;
    return style->subElementRect(QStyle::SE_ItemViewItemText, &item, item.widget).adjusted(margin, 0, -margin, 0);
}

QString TListItemDelegate::ShownText(const QStyleOptionViewItem& item)
{
    return QFontMetrics(item.font).elidedText(item.text, item.textElideMode, TextRect(item).width());
}

void TListItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem item = ItemOption(option, index);
    const QString shown = ShownText(item);
    const QRect textRect = TextRect(item);
    item.text.clear();
    const QStyle* style = item.widget ? item.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);

    // Centred where the item has room; else the descent ends above the highlight's edge.
    const QFontMetrics metrics(item.font);
    const QRect rect = item.rect;
    const int centred = rect.top() + (rect.height() - metrics.height()) / 2 + metrics.ascent();
    const int baseline = std::min(centred, rect.bottom() + 1 - kHighlightEdge - metrics.descent());
    const QPalette::ColorRole role = item.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text;

    painter->save();
    painter->setClipRect(rect);
    painter->setFont(item.font);
    painter->setPen(item.palette.color(ColorGroup(item), role));
    painter->drawText(QPoint(textRect.left(), baseline), shown);
    painter->restore();
}

bool TListItemDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                  const QModelIndex& index)
{
    if (event->type() != QEvent::ToolTip || !index.isValid())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    const QStyleOptionViewItem item = ItemOption(option, index);
    if (ShownText(item) == item.text) {
        QToolTip::hideText();
        return true;  // shown whole: no tooltip
    }
    QToolTip::showText(event->globalPos(), item.text, view, option.rect);
    return true;
}
