// List items at the list's own item height: the height is the list's, not
// each item's, so that items go into Qt's list as bare texts, many at once.
#include "platform/forms/ListItemDelegate.h"

QSize TListItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (itemHeight_ > 0)
        size.setHeight(itemHeight_);
    return size;
}
