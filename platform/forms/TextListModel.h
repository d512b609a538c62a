// A flat list of texts as a Qt item model: a list box's items and a combo
// box's drop-down list. It keeps each text as the Windows-1251 bytes it was
// given and decodes one only when a view asks for it, so that any number of
// texts goes in with one insertion and no conversion, where Qt's standard
// models would make, fill and later free an item object for each text.
#pragma once

#include <QAbstractListModel>

#include "platform/forms/ItemStrings.h"

class TTextListModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    void InsertTexts(int row, TItemTexts texts);
    const std::string& Text(int row) const { return texts_[static_cast<std::size_t>(row)]; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;

private:
    TItemTexts texts_;
};
