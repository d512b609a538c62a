// Reading and setting one field of the current record. A text that does not
// fit its field is refused, never cut: the catalogue must not store a class
// under a name other than the one the user saw.
#include "platform/db/Field.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "platform/db/DbfFormat.h"
#include "platform/db/DbfRecord.h"
#include "platform/db/Table.h"

TField::TField(TTable& table, TDbfFieldLayout layout) : table_(table), layout_(std::move(layout)) {}

TFieldType TField::DataType() const
{
    return layout_.Type == dbf::kCharacterField ? ftString : ftOther;
}

namespace {

constexpr std::size_t kWord = sizeof(std::uint64_t);
constexpr std::size_t kStrideWords = 4;
constexpr std::size_t kStride = kStrideWords * kWord;
constexpr std::uint64_t kBlankBits = 0x2020202020202020;  // a blank in every byte

// A blank and a NUL are the bytes with no bit set but the blank's.
bool BlankOrNul(char byte)
{
    return (static_cast<unsigned char>(byte) & ~static_cast<unsigned char>(dbf::kBlank)) == 0;
}

bool WordBlankOrNul(const char* bytes)
{
    std::uint64_t word = 0;
    std::memcpy(&word, bytes, kWord);
    return (word & ~kBlankBits) == 0;
}

bool StrideBlankOrNul(const char* bytes)
{
    std::uint64_t words[kStrideWords];
    std::memcpy(words, bytes, kStride);
    return ((words[0] | words[1] | words[2] | words[3]) & ~kBlankBits) == 0;
}

bool OnlyBlanksAndNuls(std::string_view bytes)
{
    std::size_t at = 0;
    for (; at + kWord <= bytes.size(); at += kWord)
        if (!WordBlankOrNul(bytes.data() + at))
            return false;
    return std::all_of(bytes.begin() + static_cast<std::ptrdiff_t>(at), bytes.end(), BlankOrNul);
}

// The trailing blanks and NULs dropped, four words at a time while they go
// whole (a short name in a wide field is mostly blanks), then a word at a time.
std::string_view TrimmedEnd(std::string_view text)
{
    while (text.size() >= kStride && StrideBlankOrNul(text.data() + text.size() - kStride))
        text.remove_suffix(kStride);
    while (text.size() >= kWord && WordBlankOrNul(text.data() + text.size() - kWord))
        text.remove_suffix(kWord);
    while (!text.empty() && BlankOrNul(text.back()))
        text.remove_suffix(1);
    return text;
}

}  // namespace

std::string TField::TextIn(const char* record) const
{
    std::string_view text = TrimmedEnd({record + layout_.Offset, static_cast<std::size_t>(layout_.Width)});
    if (DataType() != ftString)
        while (!text.empty() && text.front() == dbf::kBlank)
            text.remove_prefix(1);
    return std::string(text);
}

// A character field holds value when it starts with it and only blanks and
// NULs follow; a value that itself ends in one never matches, as the trimmed
// text cannot end in one.
bool TField::HoldsText(const char* record, std::string_view value) const
{
    if (DataType() != ftString)
        return TextIn(record) == value;
    const std::string_view field(record + layout_.Offset, static_cast<std::size_t>(layout_.Width));
    if (value.size() > field.size() || (!value.empty() && BlankOrNul(value.back())))
        return false;
    return std::memcmp(field.data(), value.data(), value.size()) == 0 && OnlyBlanksAndNuls(field.substr(value.size()));
}

std::string TField::AsString() const
{
    const char* record = table_.CurrentRecord();
    if (record == nullptr)
        throw EConvertError(kNoValueMessage);
    std::string text = TextIn(record);
    if (text.empty())
        throw EConvertError(kNoValueMessage);
    return text;
}

// Made only when it is needed: an import sets fields by the hundred thousand.
std::string TField::CannotSet() const
{
    return "Cannot set field " + layout_.Name + " of table " + table_.OpenedPath();
}

void TField::SetAsString(std::string_view value)
{
    char* record = table_.AppendBuffer();
    if (DataType() != ftString)
        throw EDatabaseError(CannotSet() + ": it is not a character field");
    if (value.size() > static_cast<std::size_t>(layout_.Width))
        throw EDatabaseError(CannotSet() + ": the text has " + std::to_string(value.size()) +
                             " characters and the field holds " + std::to_string(layout_.Width));
    char* field = record + layout_.Offset;
    std::memcpy(field, value.data(), value.size());
    // A new record holds blanks here already; one set before may hold more.
    if (setInAppend_ == table_.AppendSerial())
        std::fill(field + value.size(), field + layout_.Width, dbf::kBlank);
    setInAppend_ = table_.AppendSerial();
    MarkNotNull(record, layout_);
    table_.MarkModified();
}
