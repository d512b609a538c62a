// The packed text list: a text is the bytes from the end of the one before it
// to its own end.
#include "PackedStrings.h"

int TPackedStrings::Add(const std::string& text)
{
    return AddJoined(text, {});
}

int TPackedStrings::AddJoined(std::string_view text, std::string_view ending)
{
    bytes_.append(text).append(ending);
    ends_.push_back(bytes_.size());
    return Count() - 1;
}

int TPackedStrings::Count() const
{
    return static_cast<int>(ends_.size());
}

std::string TPackedStrings::Strings(int index) const
{
    std::string room;
    return std::string(Text(index, room));
}

std::string_view TPackedStrings::Text(int index, std::string& /*room*/) const
{
    CheckIndex(index);
    const auto at = static_cast<std::size_t>(index);
    const std::size_t begin = at == 0 ? 0 : ends_[at - 1];
    return std::string_view(bytes_).substr(begin, ends_[at] - begin);
}

void TPackedStrings::Clear()
{
    bytes_.clear();
    ends_.clear();
}
