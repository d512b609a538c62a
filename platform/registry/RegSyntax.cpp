// Quoting, unquoting and hex lists of REGEDIT4 value entries. Names have no hex
// form, so the few bytes a quoted text cannot hold (line breaks, zero) are
// escaped in it as \n, \r and \0, the dialect that Wine's regedit reads.
#include "platform/registry/RegSyntax.h"

#include "platform/registry/ERegistryException.h"

#include <cstdint>

namespace {

constexpr char kQuote = '"';
constexpr char kEscape = '\\';
constexpr char kDefaultName = '@';
constexpr std::string_view kDwordPrefix = "dword:";
constexpr std::string_view kHexPrefix = "hex";
constexpr std::string_view kStringHexPrefix = "hex(1):";
constexpr std::uint32_t kStringHexType = 1;
constexpr std::uint32_t kExpandStringHexType = 2;
constexpr std::size_t kHexLineWidth = 76;  // regedit keeps lines within 80 columns
constexpr std::string_view kHexContinuationIndent = "  ";
constexpr char kHexDigits[] = "0123456789abcdef";
constexpr unsigned kHexBase = 16;
constexpr std::size_t kHexByteDigits = 2;
constexpr std::size_t kMaxHexNumberDigits = 8;

bool HoldsAsQuotedString(const std::string& data)
{
    return data.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos;
}

std::string Quote(const std::string& text)
{
    std::string quoted(1, kQuote);
    for (char c : text) {
        switch (c) {
            case '\n':
                quoted += "\\n";
                break;
            case '\r':
                quoted += "\\r";
                break;
            case '\0':
                quoted += "\\0";
                break;
            case kQuote:
            case kEscape:
                quoted += kEscape;
                quoted += c;
                break;
            default:
                quoted += c;
        }
    }
    return quoted + kQuote;
}

std::string StringHexList(const std::string& data, std::string_view lineEnd, std::size_t column)
{
    std::string list;
    const std::string terminated = data + '\0';
    for (std::size_t i = 0; i < terminated.size(); ++i) {
        const auto byte = static_cast<unsigned char>(terminated[i]);
        list += kHexDigits[byte / kHexBase];
        list += kHexDigits[byte % kHexBase];
        column += kHexByteDigits;
        if (i + 1 == terminated.size())
            break;
        list += ',';
        ++column;
        if (column + kHexByteDigits + 1 > kHexLineWidth) {  // room for the next byte and its comma
            list += kEscape;
            list += lineEnd;
            list += kHexContinuationIndent;
            column = kHexContinuationIndent.size();
        }
    }
    return list;
}

// Reads an entry left to right; every complaint names what was expected.
class EntryReader {
public:
    explicit EntryReader(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ == text_.size(); }
    char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }

    bool Take(std::string_view word)
    {
        if (text_.substr(pos_, word.size()) != word)
            return false;
        pos_ += word.size();
        return true;
    }

    void Expect(char c, const char* what)
    {
        if (Peek() != c || AtEnd())
            Fail(std::string("expected ") + what);
        ++pos_;
    }

    void SkipBlanks()
    {
        while (!AtEnd() && (Peek() == ' ' || Peek() == '\t'))
            ++pos_;
    }

    void ExpectEnd()
    {
        SkipBlanks();
        if (!AtEnd())
            Fail("unexpected text after the value");
    }

    std::string Quoted()
    {
        Expect(kQuote, "a quoted text");
        std::string text;
        for (;;) {
            if (AtEnd())
                Fail("a quoted text has no closing quote");
            char c = text_[pos_++];
            if (c == kQuote)
                return text;
            if (c == kEscape)
                c = Unescaped();
            text += c;
        }
    }

    std::uint32_t HexNumber(std::size_t maxDigits)
    {
        std::size_t digits = 0;
        std::uint32_t value = 0;
        while (digits < maxDigits && HexDigit(Peek()) >= 0 && !AtEnd()) {
            value = value * kHexBase + static_cast<std::uint32_t>(HexDigit(text_[pos_++]));
            ++digits;
        }
        if (digits == 0)
            Fail("expected a hex number");
        return value;
    }

    std::string HexBytes()
    {
        std::string bytes;
        SkipBlanks();
        if (AtEnd())
            return bytes;
        for (;;) {
            SkipBlanks();
            bytes += static_cast<char>(HexNumber(kHexByteDigits));
            SkipBlanks();
            if (AtEnd())
                return bytes;
            Expect(',', "a comma between hex bytes");
        }
    }

    [[noreturn]] void Fail(const std::string& what) const
    {
        throw ERegistryException(what + " at column " + std::to_string(pos_ + 1));
    }

private:
    static int HexDigit(char c)
    {
        constexpr int kTen = 10;
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + kTen;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + kTen;
        return -1;
    }

    char Unescaped()
    {
        if (AtEnd())
            Fail("a quoted text has no closing quote");
        switch (text_[pos_++]) {
            case kQuote:
                return kQuote;
            case kEscape:
                return kEscape;
            case 'n':
                return '\n';
            case 'r':
                return '\r';
            case '0':
                return '\0';
            default:
                --pos_;
                Fail("unknown escape in a quoted text");
        }
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

TRegDataType HexDataType(std::uint32_t hexType)
{
    if (hexType == kStringHexType)
        return TRegDataType::String;
    if (hexType == kExpandStringHexType)
        return TRegDataType::ExpandString;
    return TRegDataType::Other;
}

// The string forms keep their terminating zero in the hex list; the text has none.
std::string WithoutTerminator(std::string bytes)
{
    if (!bytes.empty() && bytes.back() == '\0')
        bytes.pop_back();
    return bytes;
}

void ReadData(EntryReader& reader, TRegValue& value)
{
    if (reader.Peek() == kQuote) {
        value.Data = reader.Quoted();
        value.DataType = TRegDataType::String;
    } else if (reader.Take(kDwordPrefix)) {
        value.Data = std::to_string(reader.HexNumber(kMaxHexNumberDigits));
        value.DataType = TRegDataType::Other;
    } else if (reader.Take(kHexPrefix)) {
        std::uint32_t hexType = 0;
        if (reader.Peek() == '(') {
            reader.Expect('(', "(");
            hexType = reader.HexNumber(kMaxHexNumberDigits);
            reader.Expect(')', "a closing parenthesis");
        }
        reader.Expect(':', "a colon after hex");
        value.DataType = hexType == 0 ? TRegDataType::Other : HexDataType(hexType);
        value.Data = reader.HexBytes();
        if (value.DataType != TRegDataType::Other)
            value.Data = WithoutTerminator(value.Data);
    } else {
        reader.Fail("expected a quoted text, dword: or hex data");
    }
    reader.ExpectEnd();
}

}  // namespace

std::string FormatStringValue(const std::string& name, const std::string& data, std::string_view lineEnd)
{
    std::string entry = name.empty() ? std::string(1, kDefaultName) : Quote(name);
    entry += '=';
    if (HoldsAsQuotedString(data)) {
        entry += Quote(data);
    } else {
        entry += kStringHexPrefix;
        entry += StringHexList(data, lineEnd, entry.size());
    }
    return entry + std::string(lineEnd);
}

TRegValue ParseValueEntry(std::string_view entry)
{
    EntryReader reader(entry);
    TRegValue value;
    if (!reader.Take(std::string_view(&kDefaultName, 1)))
        value.Name = reader.Quoted();
    reader.SkipBlanks();
    reader.Expect('=', "= after the value name");
    reader.SkipBlanks();
    ReadData(reader, value);
    return value;
}
