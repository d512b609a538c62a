// Header checks of the dBase reader. The order of the checks matters: no
// offset is read before the bytes under it are known to be there.
#include "platform/db/DbfHeader.h"

#include <algorithm>
#include <cstdio>

#include "platform/db/DbErrors.h"
#include "platform/db/DbfFormat.h"

namespace {

[[noreturn]] void Untrusted(const std::string& fileName, const std::string& what)
{
    throw EDatabaseError("Table " + fileName + " is not a valid dBase file: " + what);
}

std::string Hex(unsigned value)
{
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", value);
    return text;
}

bool KnownVersion(unsigned char version)
{
    switch (version) {
        case dbf::kVersionDBase3:
        case dbf::kVersionDBase3Memo:
        case dbf::kVersionDBase4Memo:
        case dbf::kVersionFoxProMemo:
        case dbf::kVersionVisualFoxPro:
        case dbf::kVersionVisualFoxProAutoIncrement:
        case dbf::kVersionVisualFoxProVarchar:
            return true;
        default:
            return false;
    }
}

bool IsVisualFoxPro(unsigned char version)
{
    return version >= dbf::kVersionVisualFoxPro && version <= dbf::kVersionVisualFoxProVarchar;
}

std::string FieldName(std::string_view descriptor)
{
    std::string_view name = descriptor.substr(0, dbf::kFieldNameSize);
    name = name.substr(0, name.find('\0'));
    while (!name.empty() && name.back() == dbf::kBlank)
        name.remove_suffix(1);
    return std::string(name);
}

int FieldWidth(std::string_view descriptor)
{
    int width = static_cast<unsigned char>(descriptor[dbf::kFieldWidthOffset]);
    if (descriptor[dbf::kFieldTypeOffset] == dbf::kCharacterField)
        width |= static_cast<unsigned char>(descriptor[dbf::kFieldWidthHighOffset]) << dbf::kBitsPerByte;
    return width;
}

// Visual FoxPro's binary kinds; M, G, W and P hold a binary block number only
// at width 4, elsewhere ten digits as text.
bool IsBinary(unsigned char version, const TDbfFieldLayout& field)
{
    constexpr std::string_view kBinaryTypes = "IBYTQ0";
    constexpr std::string_view kBlockTypes = "MGWP";
    constexpr int kBinaryBlockWidth = 4;
    if (!IsVisualFoxPro(version))
        return false;
    return kBinaryTypes.find(field.Type) != std::string_view::npos ||
           (kBlockTypes.find(field.Type) != std::string_view::npos && field.Width == kBinaryBlockWidth);
}

bool HasLengthBit(char type)
{
    return type == 'V' || type == 'Q';
}

// Gives each nullable field the place of its bit in _NullFlags.
void PlaceNullFlags(std::vector<TDbfFieldLayout>& fields, const std::string& fileName)
{
    auto flags = std::find_if(fields.begin(), fields.end(),
                              [](const TDbfFieldLayout& field) { return field.Type == dbf::kNullFlagsField; });
    if (flags == fields.end())
        return;
    int bit = 0;
    for (TDbfFieldLayout& field : fields) {
        if (HasLengthBit(field.Type))
            ++bit;
        if ((field.Flags & dbf::kFieldNullable) == 0 || field.Type == dbf::kNullFlagsField)
            continue;
        if (bit >= flags->Width * dbf::kBitsPerByte)
            Untrusted(fileName, "its field _NullFlags is too narrow for its nullable fields");
        field.NullFlagByte = flags->Offset + bit / dbf::kBitsPerByte;
        field.NullFlagMask = static_cast<unsigned char>(1u << (bit % dbf::kBitsPerByte));
        ++bit;
    }
}

// Descriptors run from offset 32 to the terminator, which must lie inside the
// header length; the header length itself is not trusted to count them.
std::vector<TDbfFieldLayout> ParseFields(std::string_view header, unsigned char version, const std::string& fileName)
{
    std::vector<TDbfFieldLayout> fields;
    std::size_t at = dbf::kHeaderSize;
    int offset = 1;
    while (true) {
        if (at >= header.size())
            Untrusted(fileName, "the field descriptors have no terminator within the header");
        if (static_cast<unsigned char>(header[at]) == dbf::kHeaderTerminator)
            break;
        if (at + dbf::kDescriptorSize > header.size())
            Untrusted(fileName, "the field descriptors have no terminator within the header");
        std::string_view descriptor = header.substr(at, dbf::kDescriptorSize);
        TDbfFieldLayout field{FieldName(descriptor), descriptor[dbf::kFieldTypeOffset], offset, FieldWidth(descriptor)};
        if (field.Name.empty())
            Untrusted(fileName, "field " + std::to_string(fields.size() + 1) + " has no name");
        if (IsVisualFoxPro(version))
            field.Flags = static_cast<unsigned char>(descriptor[dbf::kFieldFlagsOffset]);
        field.Binary = IsBinary(version, field);
        offset += field.Width;
        fields.push_back(std::move(field));
        at += dbf::kDescriptorSize;
    }
    if (fields.empty())
        Untrusted(fileName, "it has no fields");
    PlaceNullFlags(fields, fileName);
    return fields;
}

}  // namespace

TDbfLayout ParseDbfHeader(std::string_view head, std::uint64_t fileSize, const std::string& fileName)
{
    if (head.size() < dbf::kHeaderSize || fileSize < dbf::kHeaderSize)
        Untrusted(fileName, "the file is shorter than a header");
    TDbfLayout layout;
    layout.Version = static_cast<unsigned char>(head[dbf::kVersionOffset]);
    if (!KnownVersion(layout.Version))
        Untrusted(fileName, "unknown version byte " + Hex(layout.Version));
    layout.RecordCount = dbf::ReadUInt32(head, dbf::kRecordCountOffset);
    layout.HeaderLength = dbf::ReadUInt16(head, dbf::kHeaderLengthOffset);
    layout.RecordLength = dbf::ReadUInt16(head, dbf::kRecordLengthOffset);
    if (layout.HeaderLength > fileSize || layout.HeaderLength > head.size())
        Untrusted(fileName, "the header length " + std::to_string(layout.HeaderLength) + " exceeds the file size " +
                                std::to_string(fileSize));

    std::string_view header = head.substr(0, layout.HeaderLength);
    layout.Fields = ParseFields(header, layout.Version, fileName);
    std::size_t needed = DescriptorsEnd(layout);
    if (IsVisualFoxPro(layout.Version))
        needed += dbf::kVisualFoxProBackLinkSize;
    if (layout.HeaderLength < needed)
        Untrusted(fileName, "the header length " + std::to_string(layout.HeaderLength) + " is too small for its " +
                                std::to_string(layout.Fields.size()) + " fields (" + std::to_string(needed) +
                                " needed)");

    const TDbfFieldLayout& lastField = layout.Fields.back();
    auto fieldsLength = static_cast<std::uint32_t>(lastField.Offset + lastField.Width);
    if (layout.RecordLength != fieldsLength)
        Untrusted(fileName, "the record length " + std::to_string(layout.RecordLength) +
                                " does not match its fields (" + std::to_string(fieldsLength) + ")");

    // A last record cut off (a power loss) costs that record only, as other
    // readers take it; a larger gap is damage.
    std::uint32_t held = RecordsWithin(layout, layout.RecordCount, fileSize);
    if (layout.RecordCount - held > 1)
        Untrusted(fileName, "the header counts " + std::to_string(layout.RecordCount) + " records but the file holds " +
                                std::to_string(held));
    return layout;
}

std::size_t DescriptorsEnd(const TDbfLayout& layout)
{
    return dbf::kHeaderSize + layout.Fields.size() * dbf::kDescriptorSize + 1;
}

std::string LayoutBytes(std::string_view head, const TDbfLayout& layout)
{
    constexpr std::size_t kLengthsSize = 4;
    std::string bytes(1, head[dbf::kVersionOffset]);
    bytes += head.substr(dbf::kHeaderLengthOffset, kLengthsSize);
    bytes += head.substr(dbf::kHeaderSize, DescriptorsEnd(layout) - dbf::kHeaderSize);
    return bytes;
}

std::uint32_t RecordsWithin(const TDbfLayout& layout, std::uint32_t count, std::uint64_t fileSize)
{
    if (fileSize <= layout.HeaderLength)
        return 0;
    std::uint64_t room = (fileSize - layout.HeaderLength) / layout.RecordLength;
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(count, room));
}
