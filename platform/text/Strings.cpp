// The update count that every text list keeps, and the plain in-memory text list.
#include "Strings.h"

#include <utility>

#include "Exception.h"

void TStrings::BeginUpdate()
{
    if (updateCount_++ == 0)
        SetUpdateState(true);
}

void TStrings::EndUpdate()
{
    if (updateCount_ > 0 && --updateCount_ == 0)
        SetUpdateState(false);
}

int TStrings::AddJoined(std::string_view text, std::string_view ending)
{
    std::string joined;
    joined.reserve(text.size() + ending.size());
    joined.append(text).append(ending);
    return Add(std::move(joined));
}

void TStrings::CheckIndex(int index) const
{
    if (index < 0 || index >= Count())
        throw Exception("List index out of bounds (" + std::to_string(index) + ")");
}

int TStringList::Add(const std::string& text)
{
    return Add(std::string(text));
}

int TStringList::Add(std::string&& text)
{
    items_.push_back(std::move(text));
    return static_cast<int>(items_.size()) - 1;
}

int TStringList::Count() const
{
    return static_cast<int>(items_.size());
}

std::string TStringList::Strings(int index) const
{
    CheckIndex(index);
    return items_[static_cast<size_t>(index)];
}

std::string_view TStringList::Text(int index, std::string& /*room*/) const
{
    CheckIndex(index);
    return items_[static_cast<size_t>(index)];
}

void TStringList::Clear()
{
    items_.clear();
}
