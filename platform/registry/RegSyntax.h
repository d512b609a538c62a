// The REGEDIT4 text forms of one value: a quoted name (or @ for the key's
// default value) and its data as a quoted string or a hex list. Serves the
// registry file, which keeps each value as one entry of such text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Far more than any path or name: what a string value or a name may hold, so
// that no reader takes a huge value into its memory or its messages.
inline constexpr std::size_t kMaxRegistryText = 64 * 1024;

enum class TRegDataType { String, ExpandString, Other };

struct TRegValue {
    std::string Name;  // empty: the key's default value
    TRegDataType DataType = TRegDataType::String;
    std::string Data;  // the string's bytes, without the terminating zero of the hex forms
    std::size_t DataSize = 0;  // Data is left empty when this exceeds kMaxRegistryText
};

// The entry text of a string value, ending with lineEnd. Data that a quoted
// string cannot hold (line breaks, zero bytes) takes the hex(1): form, wrapped
// onto continuation lines as regedit does.
std::string FormatStringValue(const std::string& name, const std::string& data, std::string_view lineEnd);

// One value entry as the file holds it, continuation lines of a hex list
// included; throws ERegistryException saying what is wrong with it.
TRegValue ParseValueEntry(std::string_view entry);
// The same check without keeping the data: the value's name, as a view of
// entry where it needs no unescaping, else of storage.
std::string_view CheckValueEntry(std::string_view entry, std::string& storage);
// Only the name of an entry that CheckValueEntry took, read the same way.
std::string_view ValueEntryName(std::string_view entry, std::string& storage);

// A name or a text as a message shows it: whole when short, else its start.
std::string ShownInMessage(std::string_view text);
