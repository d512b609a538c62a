// The bytes of a record being appended: each field starts empty in its own
// type's way, so that other readers see no value rather than blanks read as a
// number, and a field that is set is marked as holding a value.
#pragma once

#include <string>

#include "platform/db/DbfHeader.h"

std::string EmptyRecord(const TDbfLayout& layout);

// Clears the field's null bit, where the table has one for it.
void MarkNotNull(char* record, const TDbfFieldLayout& field);
