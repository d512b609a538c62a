// The byte-by-byte dBase writer of the tests.
#include "DbfBuilder.h"

#include <stdexcept>

namespace {

constexpr std::size_t kHeaderSize = 32;
constexpr std::size_t kDescriptorSize = 32;
constexpr std::size_t kBackLinkSize = 263;

void PutUInt16(std::string& bytes, std::size_t at, std::uint32_t value)
{
    bytes[at] = static_cast<char>(value & 0xFF);
    bytes[at + 1] = static_cast<char>((value >> 8) & 0xFF);
}

}  // namespace

bool IsVisualFoxPro(unsigned char version)
{
    return version >= 0x30 && version <= 0x32;
}

std::uint32_t TForeignTable::HeaderLength() const
{
    std::size_t length = kHeaderSize + Fields.size() * kDescriptorSize + 1 + HeaderPadding;
    return static_cast<std::uint32_t>(length + (IsVisualFoxPro(Version) ? kBackLinkSize : 0));
}

std::uint32_t TForeignTable::RecordLength() const
{
    std::uint32_t length = 1;
    for (const TForeignField& field : Fields)
        length += static_cast<std::uint32_t>(field.Width);
    return length;
}

std::string TForeignTable::Record(const std::vector<std::string>& values, bool deleted) const
{
    if (values.size() != Fields.size())
        throw std::logic_error("one value per field");
    std::string record(1, deleted ? '*' : ' ');
    for (std::size_t i = 0; i < Fields.size(); ++i) {
        const TForeignField& field = Fields[i];
        std::string value = values[i].substr(0, static_cast<std::size_t>(field.Width));
        std::string padding(static_cast<std::size_t>(field.Width) - value.size(), ' ');
        bool rightJustified = field.Type == 'N' || field.Type == 'F';
        record += rightJustified ? padding + value : value + padding;
    }
    return record;
}

std::string TForeignTable::Bytes() const
{
    std::string bytes(kHeaderSize, '\0');
    bytes[0] = static_cast<char>(Version);
    bytes[1] = static_cast<char>(Year);
    bytes[2] = 12;
    bytes[3] = 22;
    PutUInt16(bytes, 4, static_cast<std::uint32_t>(Records.size() & 0xFFFF));
    PutUInt16(bytes, 6, static_cast<std::uint32_t>(Records.size() >> 16));
    PutUInt16(bytes, 8, HeaderLength());
    PutUInt16(bytes, 10, RecordLength());
    bytes[29] = static_cast<char>(LanguageDriver);
    std::uint32_t displacement = 1;
    for (const TForeignField& field : Fields) {
        std::string descriptor(kDescriptorSize, '\0');
        descriptor.replace(0, field.Name.size(), field.Name);
        descriptor[11] = field.Type;
        if (IsVisualFoxPro(Version))
            PutUInt16(descriptor, 12, displacement);
        descriptor[16] = static_cast<char>(field.Width & 0xFF);
        descriptor[17] = field.Type == 'N' ? 2 : field.Type == 'C' ? static_cast<char>(field.Width >> 8) : 0;
        descriptor[18] = static_cast<char>(field.Flags);
        displacement += static_cast<std::uint32_t>(field.Width);
        bytes += descriptor;
    }
    bytes += '\x0D';
    bytes += std::string(static_cast<std::size_t>(HeaderPadding), '\0');
    if (IsVisualFoxPro(Version))
        bytes += std::string(kBackLinkSize, '\0');
    for (const std::string& record : Records)
        bytes += record;
    if (EndMarker)
        bytes += '\x1A';
    return bytes;
}
