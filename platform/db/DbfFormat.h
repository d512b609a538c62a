// The dBase table file as this engine reads and writes it, described once.
// Every integer is little-endian. The reader takes what other dBase tools
// write; the writer writes dBase III with the Windows-1251 language driver.
//
// File header, 32 bytes
//   OFFSET SIZE DESCRIPTION
//   0      1    version: 0x03 dBase III, 0x83 dBase III with memo, 0x8B dBase IV
//               with memo, 0xF5 FoxPro with memo, 0x30-0x32 Visual FoxPro
//   1      3    last update: year (since 1900, or the year mod 100), month, day
//   4      4    number of records, deleted-marked ones included
//   8      2    header length: header, descriptors, terminator (and back-link)
//   10     2    record length: the delete flag plus the width of every field
//   12     2    reserved
//   14     1    dBase IV: 0x01 while a transaction is incomplete; this engine
//               sets it for the length of an append, so that what a killed
//               append left is known as its own
//   15     14   reserved
//   29     1    language driver: 0xC9 Windows-1251, 0 none given
//   30     2    reserved
// Field descriptors, 32 bytes each, from offset 32 up to the terminator
//   0      11   name, ASCII, NUL-padded
//   11     1    type: 'C' character; 'N', 'D', 'L', 'M', 'F', ... read as text
//   12     4    reserved (FoxPro: the field's place in the record)
//   16     1    width
//   17     1    decimal count; of a character field, the width's high byte
//   18     1    Visual FoxPro flags: 0x02 nullable
//   19     13   reserved
// Terminator 0x0D after the last descriptor; Visual FoxPro follows it with a
// 263-byte back-link. Records start at the header length, one after another:
//   0      1    delete flag: 0x20 live, 0x2A deleted
//   1      ...  the fields in descriptor order; character fields left-justified,
//               padded with blanks. Visual FoxPro's binary fields (I, B, Y, T,
//               Q, and M, G, W, P of width 4) are empty as binary zeros; its
//               system field _NullFlags (type '0') holds one bit per field, from
//               bit 0 of its first byte on, in field order: a V or Q field's
//               length bit, then a nullable field's null bit (1: null).
// 0x1A follows the last record written; readers by the count never rely on it,
// readers by the mark (dbfread) stop there. How an append moves a file from
// one settled state to the next, and what each reader sees on the way, is told
// at the top of DbfFile.cpp.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace dbf {

inline constexpr std::size_t kHeaderSize = 32;
inline constexpr std::size_t kVersionOffset = 0;
inline constexpr std::size_t kDateOffset = 1;
inline constexpr std::size_t kRecordCountOffset = 4;
inline constexpr std::size_t kHeaderLengthOffset = 8;
inline constexpr std::size_t kRecordLengthOffset = 10;
inline constexpr std::size_t kTransactionOffset = 14;
inline constexpr std::size_t kLanguageDriverOffset = 29;
inline constexpr std::size_t kUpdatableHeaderBytes = 7;  // bytes 1-7: date and count
inline constexpr std::size_t kMaxHeaderLength = 0xFFFF;  // both lengths are 16-bit
inline constexpr std::size_t kMaxRecordLength = 0xFFFF;

inline constexpr std::size_t kDescriptorSize = 32;
inline constexpr std::size_t kFieldNameSize = 11;
inline constexpr std::size_t kFieldTypeOffset = 11;
inline constexpr std::size_t kFieldWidthOffset = 16;
inline constexpr std::size_t kFieldWidthHighOffset = 17;  // the decimal count of other types
inline constexpr std::size_t kFieldFlagsOffset = 18;
inline constexpr unsigned char kFieldNullable = 0x02;
inline constexpr std::size_t kMaxFieldNameLength = 10;
inline constexpr int kMaxCharacterWidth = 254;

inline constexpr unsigned char kVersionDBase3 = 0x03;
inline constexpr unsigned char kVersionDBase3Memo = 0x83;
inline constexpr unsigned char kVersionDBase4Memo = 0x8B;
inline constexpr unsigned char kVersionFoxProMemo = 0xF5;
inline constexpr unsigned char kVersionVisualFoxPro = 0x30;
inline constexpr unsigned char kVersionVisualFoxProAutoIncrement = 0x31;
inline constexpr unsigned char kVersionVisualFoxProVarchar = 0x32;
inline constexpr std::size_t kVisualFoxProBackLinkSize = 263;

inline constexpr unsigned char kTransactionComplete = 0x00;
inline constexpr unsigned char kTransactionIncomplete = 0x01;
inline constexpr unsigned char kLanguageDriverCp1251 = 0xC9;
inline constexpr unsigned char kHeaderTerminator = 0x0D;
inline constexpr unsigned char kEndOfFile = 0x1A;
inline constexpr unsigned char kRecordLive = 0x20;
inline constexpr unsigned char kRecordDeleted = 0x2A;
inline constexpr char kBlank = ' ';
inline constexpr char kCharacterField = 'C';
inline constexpr char kNullFlagsField = '0';
inline constexpr int kBitsPerByte = 8;
inline constexpr int kYearBase = 1900;

inline std::uint16_t ReadUInt16(std::string_view bytes, std::size_t offset)
{
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[offset]) |
                                      static_cast<unsigned char>(bytes[offset + 1]) << 8);
}

inline std::uint32_t ReadUInt32(std::string_view bytes, std::size_t offset)
{
    return static_cast<std::uint32_t>(ReadUInt16(bytes, offset)) |
           static_cast<std::uint32_t>(ReadUInt16(bytes, offset + 2)) << 16;
}

inline void WriteUInt16(char* out, std::uint16_t value)
{
    out[0] = static_cast<char>(value & 0xFF);
    out[1] = static_cast<char>(value >> 8);
}

inline void WriteUInt32(char* out, std::uint32_t value)
{
    WriteUInt16(out, static_cast<std::uint16_t>(value & 0xFFFF));
    WriteUInt16(out + 2, static_cast<std::uint16_t>(value >> 16));
}

// Bytes 1-3 of the header for today, in the dBase III convention.
void WriteUpdateDate(char* out);

}  // namespace dbf
