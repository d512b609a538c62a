// One field of a table, seen through the table's current record: the record
// the cursor stands on, or the record being appended. TTable owns its fields;
// FieldByName hands out pointers that stay valid while the table is open.
#pragma once

#include <string>
#include <string_view>

#include "platform/db/DbfHeader.h"

class TTable;

enum TFieldType { ftString, ftOther };  // ftString: a dBase character field

class TField {
public:
    TField(TTable& table, TDbfFieldLayout layout);

    std::string AsString() const;  // EConvertError when there is no value
    void SetAsString(std::string_view value);  // only on the record being appended
    int Size() const { return layout_.Width; }  // width in characters
    TFieldType DataType() const;
    const std::string& FieldName() const { return layout_.Name; }

    // The field's text in a record's bytes: trailing blanks and NULs dropped
    // (for other types than character, leading blanks too).
    std::string TextIn(const char* record) const;
    // TextIn(record) == value, compared in the record's bytes: a filter asks it
    // of every record.
    bool HoldsText(const char* record, std::string_view value) const;

private:
    std::string CannotSet() const;

    TTable& table_;
    TDbfFieldLayout layout_;
    std::uint64_t setInAppend_ = 0;  // the table's append serial when it was last set
};
