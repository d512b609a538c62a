// How a list box draws its items at the item height that its form gives: every
// item that tall, and its text placed so that the whole of it, descenders and
// underscores too, stands inside a selected item's highlight. A text cut short
// at the list's edge shows whole as the item's tooltip.
#pragma once

#include <QStyledItemDelegate>

class TListItemDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void SetItemHeight(int height) { itemHeight_ = height; }  // 0: the style's own

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

private:
    // The item's own text and the room it is drawn in.
    QStyleOptionViewItem ItemOption(const QStyleOptionViewItem& option, const QModelIndex& index) const;
    static QRect TextRect(const QStyleOptionViewItem& item);
    static QString ShownText(const QStyleOptionViewItem& item);

    int itemHeight_ = 0;
};
