// Property items are told apart by a space. A typed item is split at its last
// white space: "TFont *Font" declares Font of type TFont*, as a C++ programmer
// reads it, and "unsigned int Count" keeps its whole type.
#include "Expert/writer/PropertyItem.h"

#include <algorithm>
#include <string_view>

#include "scanner/Token.h"

namespace {

constexpr std::string_view kDeclaratorMarks = "*&";

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsWhiteSpace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && IsWhiteSpace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

}  // namespace

bool IsTypedProperty(const std::string& item)
{
    return item.find(' ') != std::string::npos;
}

TypedProperty ReadTypedProperty(const std::string& item)
{
    const std::string_view text = Trimmed(item);
    std::size_t nameStart = text.size();
    while (nameStart > 0 && !IsWhiteSpace(static_cast<unsigned char>(text[nameStart - 1])))
        --nameStart;
    std::string_view name = text.substr(nameStart);
    const std::size_t marks = std::min(name.find_first_not_of(kDeclaratorMarks), name.size());
    TypedProperty property;
    property.Type = std::string(Trimmed(text.substr(0, nameStart))) + std::string(name.substr(0, marks));
    property.Name = std::string(name.substr(marks));
    return property;
}
