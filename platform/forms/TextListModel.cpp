// A drop-down list's texts, kept as bytes and decoded for the view that asks;
// a text is the same for showing and for editing (the line's text on a pick).
#include "platform/forms/TextListModel.h"

#include <iterator>

#include "platform/forms/QtText.h"

void TTextListModel::InsertTexts(int row, TItemTexts texts)
{
    if (texts.empty())
        return;
    beginInsertRows(QModelIndex(), row, row + static_cast<int>(texts.size()) - 1);
    if (texts_.empty())
        texts_ = std::move(texts);
    else
        texts_.insert(texts_.begin() + row, std::make_move_iterator(texts.begin()),
                      std::make_move_iterator(texts.end()));
    endInsertRows();
}

int TTextListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(texts_.size());
}

QVariant TTextListModel::data(const QModelIndex& index, int role) const
{
    // Qt's views ask with the invalid index too, for "no item".
    if (!index.isValid() || index.row() >= rowCount() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return FromCp1251(texts_[static_cast<std::size_t>(index.row())]);
}

Qt::ItemFlags TTextListModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren : Qt::NoItemFlags;
}

bool TTextListModel::removeRows(int row, int count, const QModelIndex& parent)
{
    if (parent.isValid() || row < 0 || count <= 0 || row + count > rowCount())
        return false;
    beginRemoveRows(QModelIndex(), row, row + count - 1);
    texts_.erase(texts_.begin() + row, texts_.begin() + row + count);
    endRemoveRows();
    return true;
}
