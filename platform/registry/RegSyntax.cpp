// Quoting, unquoting and hex lists of REGEDIT4 value entries. Names have no hex
// form, so the few bytes a quoted text cannot hold (line breaks, zero) are
// escaped in it as \n, \r and \0, the dialect that Wine's regedit reads.
#include "platform/registry/RegSyntax.h"

#include "platform/registry/ERegistryException.h"

#include <cstdint>

namespace {

constexpr char kQuote = '"';
constexpr char kEscape = '\\';
constexpr char kContinuation = '\\';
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
constexpr std::size_t kShownBytes = 64;  // enough to know a name by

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
            list += kContinuation;
            list += lineEnd;
            list += kHexContinuationIndent;
            column = kHexContinuationIndent.size();
        }
    }
    return list;
}

// Where the bytes of a value's data go: kept up to the registry's bound,
// counted beyond it, or only counted when the data is not wanted.
class DataSink {
public:
    explicit DataSink(std::string* kept) : kept_(kept) {}

    void Put(char c)
    {
        if (kept_ != nullptr && size_ < kMaxRegistryText)
            *kept_ += c;
        ++size_;
        last_ = c;
    }

    // The string forms keep their terminating zero in the hex list; the text has none.
    void DropTerminator()
    {
        if (size_ == 0 || last_ != '\0')
            return;
        if (kept_ != nullptr && size_ <= kMaxRegistryText)
            kept_->pop_back();
        --size_;
    }

    std::size_t Size() const { return size_; }

private:
    std::string* kept_;
    std::size_t size_ = 0;
    char last_ = 1;  // anything but the terminator until a byte comes
};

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

    // The name's bytes as a view of the entry while no escape needs undoing.
    std::string_view QuotedName(std::string& storage)
    {
        Expect(kQuote, "a quoted text");
        const std::size_t start = pos_;
        bool unescaped = false;
        bool escape = false;
        for (char c; NextQuoted(c, escape);) {
            if (escape && !unescaped) {
                storage.assign(text_.substr(start, pos_ - start - 2));  // up to the escape just read
                unescaped = true;
            }
            if (unescaped)
                storage += c;
        }
        return unescaped ? std::string_view(storage) : text_.substr(start, pos_ - start - 1);
    }

    void QuotedData(DataSink& sink)
    {
        Expect(kQuote, "a quoted text");
        bool escape = false;
        for (char c; NextQuoted(c, escape);)
            sink.Put(c);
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

    void HexBytes(DataSink& sink)
    {
        SkipBlanksAndContinuations();
        if (AtEnd())
            return;
        for (;;) {
            SkipBlanksAndContinuations();
            sink.Put(static_cast<char>(HexNumber(kHexByteDigits)));
            SkipBlanks();
            if (AtEnd())
                return;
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

    // A hex list goes on over the following lines while a line ends in a backslash.
    void SkipBlanksAndContinuations()
    {
        for (;;) {
            SkipBlanks();
            const std::size_t backslash = pos_;
            if (!Take(std::string_view(&kContinuation, 1)))
                return;
            SkipBlanks();
            Take("\r");
            if (!Take("\n")) {
                pos_ = backslash;
                return;
            }
        }
    }

    // The next byte of a quoted text into c, and whether it was escaped; false
    // at the closing quote.
    bool NextQuoted(char& c, bool& escape)
    {
        if (AtEnd())
            Fail("a quoted text has no closing quote");
        c = text_[pos_++];
        escape = c == kEscape;
        if (c == kQuote)
            return false;
        if (escape)
            c = Unescaped();
        return true;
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

TRegDataType ReadData(EntryReader& reader, DataSink& sink)
{
    TRegDataType type = TRegDataType::String;
    if (reader.Peek() == kQuote) {
        reader.QuotedData(sink);
    } else if (reader.Take(kDwordPrefix)) {
        for (char c : std::to_string(reader.HexNumber(kMaxHexNumberDigits)))
            sink.Put(c);
        type = TRegDataType::Other;
    } else if (reader.Take(kHexPrefix)) {
        std::uint32_t hexType = 0;
        if (reader.Peek() == '(') {
            reader.Expect('(', "(");
            hexType = reader.HexNumber(kMaxHexNumberDigits);
            reader.Expect(')', "a closing parenthesis");
        }
        reader.Expect(':', "a colon after hex");
        type = hexType == 0 ? TRegDataType::Other : HexDataType(hexType);
        reader.HexBytes(sink);
        if (type != TRegDataType::Other)
            sink.DropTerminator();
    } else {
        reader.Fail("expected a quoted text, dword: or hex data");
    }
    reader.ExpectEnd();
    return type;
}

// The name, then the data into sink.
std::string_view ReadEntry(std::string_view entry, std::string& nameStorage, DataSink& sink, TRegDataType& type)
{
    EntryReader reader(entry);
    std::string_view name;
    if (!reader.Take(std::string_view(&kDefaultName, 1)))
        name = reader.QuotedName(nameStorage);
    if (name.size() > kMaxRegistryText)
        reader.Fail("a value name of " + std::to_string(name.size()) + " bytes, longer than a name may be (" +
                    std::to_string(kMaxRegistryText) + ")");
    reader.SkipBlanks();
    reader.Expect('=', "= after the value name");
    reader.SkipBlanks();
    type = ReadData(reader, sink);
    return name;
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
    TRegValue value;
    std::string nameStorage;
    DataSink sink(&value.Data);
    value.Name = ReadEntry(entry, nameStorage, sink, value.DataType);
    value.DataSize = sink.Size();
    if (value.DataSize > kMaxRegistryText) {
        value.Data.clear();
        value.Data.shrink_to_fit();
    }
    return value;
}

std::string_view CheckValueEntry(std::string_view entry, std::string& storage)
{
    DataSink sink(nullptr);
    TRegDataType ignored;
    return ReadEntry(entry, storage, sink, ignored);
}

std::string_view ValueEntryName(std::string_view entry, std::string& storage)
{
    EntryReader reader(entry);
    return reader.Take(std::string_view(&kDefaultName, 1)) ? std::string_view() : reader.QuotedName(storage);
}

std::string ShownInMessage(std::string_view text)
{
    if (text.size() <= kShownBytes)
        return std::string(text);
    return std::string(text.substr(0, kShownBytes)) + "...";
}
