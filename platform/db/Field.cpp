// Reading and setting one field of the current record. A text that does not
// fit its field is refused, never cut: the catalogue must not store a class
// under a name other than the one the user saw.
#include "platform/db/Field.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "platform/db/DbfFormat.h"
#include "platform/db/DbfRecord.h"
#include "platform/db/Table.h"

TField::TField(TTable& table, TDbfFieldLayout layout) : table_(table), layout_(std::move(layout)) {}

TFieldType TField::DataType() const {
    return layout_.Type == dbf::kCharacterField ? ftString : ftOther;
}

std::string TField::TextIn(const char* record) const {
    std::string_view text(record + layout_.Offset, static_cast<std::size_t>(layout_.Width));
    while (!text.empty() && (text.back() == dbf::kBlank || text.back() == '\0'))
        text.remove_suffix(1);
    if (DataType() != ftString)
        while (!text.empty() && text.front() == dbf::kBlank)
            text.remove_prefix(1);
    return std::string(text);
}

std::string TField::AsString() const {
    const char* record = table_.CurrentRecord();
    if (record == nullptr)
        throw EConvertError(kNoValueMessage);
    std::string text = TextIn(record);
    if (text.empty())
        throw EConvertError(kNoValueMessage);
    return text;
}

void TField::SetAsString(const std::string& value) {
    char* record = table_.AppendBuffer();
    std::string what = "Cannot set field " + layout_.Name + " of table " + table_.OpenedPath();
    if (DataType() != ftString)
        throw EDatabaseError(what + ": it is not a character field");
    if (value.size() > static_cast<std::size_t>(layout_.Width))
        throw EDatabaseError(what + ": the text has " + std::to_string(value.size()) +
                             " characters and the field holds " + std::to_string(layout_.Width));
    char* field = record + layout_.Offset;
    std::memcpy(field, value.data(), value.size());
    std::fill(field + value.size(), field + layout_.Width, dbf::kBlank);
    MarkNotNull(record, layout_);
    table_.MarkModified();
}
