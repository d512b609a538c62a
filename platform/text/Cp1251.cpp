// The Windows-1251 table and the UTF-8 steps around it. Bytes below 0x80 are
// ASCII in both; the upper half is the table, read backwards through a reverse
// table made from it at compile time.
#include "platform/text/Cp1251.h"

#include <array>
#include <cstdio>
#include <optional>

#include "platform/text/Exception.h"

namespace {

constexpr unsigned kFirstHighByte = 0x80;
constexpr std::size_t kHighBytes = 128;
constexpr char kReplacement = '?';

constexpr std::array<char16_t, kHighBytes> kHighHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 0x88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 0x98: unassigned, kept as U+0098
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // 0xA0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // 0xA8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // 0xB0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // 0xB8
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,  // 0xC0
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,  // 0xC8
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,  // 0xD0
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,  // 0xD8
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,  // 0xE0
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,  // 0xE8
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,  // 0xF0
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,  // 0xF8
};

// Every character of the table lies below this, so a character's byte is one lookup.
constexpr char32_t kReverseSize = 0x2200;

constexpr std::array<unsigned char, kReverseSize> ReverseTable()
{
    std::array<unsigned char, kReverseSize> table{};  // 0: not held (the ASCII NUL never looks here)
    for (std::size_t i = 0; i < kHighBytes; ++i)
        table[kHighHalf[i]] = static_cast<unsigned char>(kFirstHighByte + i);
    return table;
}

constexpr std::array<unsigned char, kReverseSize> kByteOf = ReverseTable();

// Each byte's UTF-8 form, made once, so that decoding is one copy a byte.
constexpr std::size_t kByteValues = 256;
constexpr std::size_t kLongestForm = 3;

struct TUtf8Form {
    char Bytes[kLongestForm];
    unsigned char Length;
};

char16_t Cp1251Character(unsigned char byte)
{
    return byte < kFirstHighByte ? char16_t(byte) : kHighHalf[byte - kFirstHighByte];
}

std::optional<unsigned char> Cp1251Byte(char32_t character)
{
    if (character < kFirstHighByte)
        return static_cast<unsigned char>(character);
    if (character >= kReverseSize || kByteOf[character] == 0)
        return std::nullopt;
    return kByteOf[character];
}

// UTF-8: a lead byte that tells the length, then six bits in each continuation byte.
constexpr unsigned kContinuationBits = 6;
constexpr unsigned char kContinuation = 0x80, kContinuationMask = 0xC0, kPayloadMask = 0x3F;
constexpr unsigned char kLeadOfTwo = 0xC0, kLeadOfThree = 0xE0, kLeadOfFour = 0xF0, kLastLead = 0xF4;
constexpr char32_t kFirstOfThree = 0x800;

// The table's characters lie in the basic plane: two or three bytes at most beside ASCII.
void AppendUtf8(std::string& out, char32_t c)
{
    if (c < kFirstHighByte) {
        out += static_cast<char>(c);
    } else if (c < kFirstOfThree) {
        out += static_cast<char>(kLeadOfTwo | (c >> kContinuationBits));
        out += static_cast<char>(kContinuation | (c & kPayloadMask));
    } else {
        out += static_cast<char>(kLeadOfThree | (c >> (2 * kContinuationBits)));
        out += static_cast<char>(kContinuation | ((c >> kContinuationBits) & kPayloadMask));
        out += static_cast<char>(kContinuation | (c & kPayloadMask));
    }
}

// One UTF-8 sequence: its character and length, or no character for bytes
// that are not UTF-8 (overlong forms, surrogates and cut sequences included).
struct TDecoded {
    std::optional<char32_t> Character;
    std::size_t Length;
};

TDecoded DecodeAt(std::string_view utf8, std::size_t at)
{
    constexpr char32_t kMaxCharacter = 0x10FFFF, kSurrogateFirst = 0xD800, kSurrogateLast = 0xDFFF;
    constexpr char32_t kSmallest[] = {0, 0, 0x80, kFirstOfThree, 0x10000};  // below it, a length is overlong
    constexpr unsigned char kAllBits = 0x7F;
    const auto lead = static_cast<unsigned char>(utf8[at]);
    if (lead < kFirstHighByte)
        return {lead, 1};
    std::size_t length = lead >= kLeadOfFour ? 4 : lead >= kLeadOfThree ? 3 : lead >= kLeadOfTwo ? 2 : 0;
    if (length == 0 || lead > kLastLead || at + length > utf8.size())
        return {std::nullopt, 1};
    char32_t c = lead & (kAllBits >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(utf8[at + i]);
        if ((next & kContinuationMask) != kContinuation)
            return {std::nullopt, 1};
        c = (c << kContinuationBits) | (next & kPayloadMask);
    }
    if (c < kSmallest[length] || c > kMaxCharacter || (c >= kSurrogateFirst && c <= kSurrogateLast))
        return {std::nullopt, 1};
    return {c, length};
}

// Converts up to the first character Windows-1251 cannot hold; gives where it
// stands, or the text's size when everything was held.
std::size_t EncodeUntilUnheld(std::string_view utf8, std::size_t at, std::string& out)
{
    while (at < utf8.size()) {
        if (static_cast<unsigned char>(utf8[at]) < kFirstHighByte) {
            out += utf8[at++];
            continue;
        }
        TDecoded decoded = DecodeAt(utf8, at);
        std::optional<unsigned char> byte = decoded.Character ? Cp1251Byte(*decoded.Character) : std::nullopt;
        if (!byte)
            return at;
        out += static_cast<char>(*byte);
        at += decoded.Length;
    }
    return at;
}

std::string Unheld(std::string_view utf8, std::size_t at)
{
    TDecoded decoded = DecodeAt(utf8, at);
    if (decoded.Character)
        return CannotHold(*decoded.Character);
    char name[sizeof "FF"];
    std::snprintf(name, sizeof name, "%02X", static_cast<unsigned>(static_cast<unsigned char>(utf8[at])));
    return "the byte 0x" + std::string(name) + " is not UTF-8";
}

const std::array<TUtf8Form, kByteValues>& Utf8Forms()
{
    static const std::array<TUtf8Form, kByteValues> forms = [] {
        std::array<TUtf8Form, kByteValues> all{};
        for (unsigned byte = 0; byte < all.size(); ++byte) {
            std::string utf8;
            AppendUtf8(utf8, Cp1251Character(static_cast<unsigned char>(byte)));
            utf8.copy(all[byte].Bytes, utf8.size());
            all[byte].Length = static_cast<unsigned char>(utf8.size());
        }
        return all;
    }();
    return forms;
}

}  // namespace

std::string CannotHold(char32_t character)
{
    char name[sizeof "U+10FFFF"];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(character));
    return "Windows-1251 cannot hold the character " + std::string(name);
}

std::string Cp1251ToUtf8(std::string_view bytes)
{
    const std::array<TUtf8Form, kByteValues>& forms = Utf8Forms();
    std::string out;
    out.reserve(bytes.size() * 2);
    for (char byte : bytes) {
        const TUtf8Form& form = forms[static_cast<unsigned char>(byte)];
        out.append(form.Bytes, form.Length);
    }
    return out;
}

std::string Utf8ToCp1251(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    std::size_t stop = EncodeUntilUnheld(utf8, 0, out);
    if (stop != utf8.size())
        throw Exception(Unheld(utf8, stop));
    return out;
}

std::string Utf8ToCp1251Approximately(std::string_view utf8)
{
    std::string out;
    for (std::size_t at = EncodeUntilUnheld(utf8, 0, out); at < utf8.size(); at = EncodeUntilUnheld(utf8, at, out)) {
        out += kReplacement;
        at += DecodeAt(utf8, at).Length;
    }
    return out;
}

void Cp1251ToUtf16(std::string_view bytes, char16_t* out)
{
    for (char byte : bytes)
        *out++ = Cp1251Character(static_cast<unsigned char>(byte));
}

std::optional<char32_t> Utf16ToCp1251(std::u16string_view utf16, std::string& out)
{
    constexpr char32_t kHighFirst = 0xD800, kLowFirst = 0xDC00, kLowEnd = 0xE000, kPlaneBase = 0x10000;
    constexpr unsigned kHalfBits = 10;
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        char32_t c = utf16[i];
        if (c >= kHighFirst && c < kLowFirst && i + 1 < utf16.size() && utf16[i + 1] >= kLowFirst &&
            utf16[i + 1] < kLowEnd) {
            c = kPlaneBase + ((c - kHighFirst) << kHalfBits) + (utf16[i + 1] - kLowFirst);
            ++i;
        }
        std::optional<unsigned char> byte = Cp1251Byte(c);
        if (!byte)
            return c;
        out += static_cast<char>(*byte);
    }
    return std::nullopt;
}
