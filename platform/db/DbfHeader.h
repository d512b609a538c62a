// Reads and checks the header of a dBase file that may come from any tool, or
// be damaged: every length and count is checked against the fields and the
// file's size before anything relies on it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct TDbfFieldLayout {
    std::string Name;
    char Type;
    int Offset;  // within the record, after the delete flag
    int Width;
    unsigned char Flags = 0;
    bool Binary = false;  // empty as zero bytes rather than blanks
    int NullFlagByte = -1;  // where in the record its null bit is; -1 when it has none
    unsigned char NullFlagMask = 0;
};

struct TDbfLayout {
    unsigned char Version = 0;
    std::uint32_t RecordCount = 0;
    std::uint32_t HeaderLength = 0;
    std::uint32_t RecordLength = 0;
    std::vector<TDbfFieldLayout> Fields;
};

// head: the file's first bytes, at least its header length or the whole file
// when shorter. Throws EDatabaseError naming fileName for a header that
// cannot be trusted.
TDbfLayout ParseDbfHeader(std::string_view head, std::uint64_t fileSize, const std::string& fileName);

// Where the field descriptors end, their terminator included.
std::size_t DescriptorsEnd(const TDbfLayout& layout);
// The header bytes that fix the layout: the version, both lengths and the
// field descriptors with their terminator. A table rewritten in place with
// other fields differs in them. head holds at least DescriptorsEnd bytes.
std::string LayoutBytes(std::string_view head, const TDbfLayout& layout);

// The records that the file holds whole, at most count.
std::uint32_t RecordsWithin(const TDbfLayout& layout, std::uint32_t count, std::uint64_t fileSize);
