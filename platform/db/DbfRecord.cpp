// Empty records for appending: blanks for the character kinds, zero bytes for
// the binary ones, and every nullable field's null bit set.
#include "platform/db/DbfRecord.h"

#include <algorithm>

#include "platform/db/DbfFormat.h"

std::string EmptyRecord(const TDbfLayout& layout)
{
    std::string record(layout.RecordLength, dbf::kBlank);
    record[0] = static_cast<char>(dbf::kRecordLive);
    for (const TDbfFieldLayout& field : layout.Fields)
        if (field.Binary)
            std::fill_n(record.begin() + field.Offset, field.Width, '\0');
    for (const TDbfFieldLayout& field : layout.Fields)
        if (field.NullFlagByte >= 0)
            record[static_cast<std::size_t>(field.NullFlagByte)] |= static_cast<char>(field.NullFlagMask);
    return record;
}

void MarkNotNull(char* record, const TDbfFieldLayout& field)
{
    if (field.NullFlagByte >= 0)
        record[field.NullFlagByte] &= static_cast<char>(~field.NullFlagMask);
}
