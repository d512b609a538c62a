// List items over a Qt item model, shared by list boxes and combo boxes:
// bytes in, decoded text shown, the same bytes out; added in bulk during an update.
#include "platform/forms/ItemStrings.h"

#include <utility>

#include "platform/forms/TextListModel.h"
#include "platform/text/Exception.h"

TItemStrings::TItemStrings(TTextListModel* model, TChangeGuard guard) : model_(model), guard_(std::move(guard)) {}

int TItemStrings::Add(const std::string& text)
{
    int row = Count();
    if (updating_)
        waiting_.push_back(text);
    else
        guard_([&] { model_->InsertTexts(row, {text}); });
    return row;
}

int TItemStrings::Count() const
{
    return ShownCount() + static_cast<int>(waiting_.size());
}

int TItemStrings::ShownCount() const
{
    return model_->rowCount();
}

std::string TItemStrings::Strings(int index) const
{
    CheckIndex(index);
    if (index >= ShownCount())
        return waiting_[static_cast<std::size_t>(index - ShownCount())];
    return model_->Text(index);
}

void TItemStrings::Clear()
{
    waiting_.clear();
    guard_([&] { model_->removeRows(0, ShownCount()); });
}

void TItemStrings::Delete(int index)
{
    CheckIndex(index);
    ShowWaiting();
    guard_([&] { model_->removeRow(index); });
}

void TItemStrings::SetUpdateState(bool updating)
{
    updating_ = updating;
    if (!updating_)
        ShowWaiting();
}

void TItemStrings::ShowWaiting()
{
    if (waiting_.empty())
        return;
    TItemTexts texts = std::exchange(waiting_, {});
    guard_([&] { model_->InsertTexts(ShownCount(), std::move(texts)); });
}

void TItemStrings::CheckIndex(int index) const
{
    if (index < 0 || index >= Count())
        throw Exception("List index out of bounds (" + std::to_string(index) + ")");
}
