// The locale's encoding is read from the environment without changing the
// program's own locale. UTF-8 and Windows-1251 need no converter; any other
// encoding goes through glibc's iconv from UTF-8.
#include "platform/text/Terminal.h"

#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

#include <cerrno>
#include <cstring>

#include "platform/text/Cp1251.h"

namespace {

constexpr char kUnshown = '?';
constexpr std::size_t kChunkBytes = 4096;
constexpr const char* kUtf8 = "UTF-8";
constexpr const char* kCp1251 = "CP1251";
constexpr unsigned char kUtf8ContinuationMask = 0xC0, kUtf8Continuation = 0x80;

std::string LocaleEncoding()
{
    locale_t locale = ::newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr))
        return "ANSI_X3.4-1968";  // the C locale's: a locale that cannot be loaded is not used
    std::string encoding = ::nl_langinfo_l(CODESET, locale);
    ::freelocale(locale);
    return encoding;
}

// Steps over one UTF-8 character that the converter refused.
std::size_t SkipCharacter(const char* at, std::size_t left)
{
    std::size_t length = 1;
    while (length < left && (static_cast<unsigned char>(at[length]) & kUtf8ContinuationMask) == kUtf8Continuation)
        ++length;
    return length;
}

std::string ConvertWithIconv(const std::string& utf8, const std::string& encoding)
{
    iconv_t converter = ::iconv_open((encoding + "//TRANSLIT").c_str(), kUtf8);
    if (converter == reinterpret_cast<iconv_t>(-1))
        return utf8;  // an encoding glibc does not know: show the bytes rather than nothing
    std::string out;
    char buffer[kChunkBytes];
    char* in = const_cast<char*>(utf8.data());
    std::size_t inLeft = utf8.size();
    while (inLeft > 0) {
        char* put = buffer;
        std::size_t room = sizeof buffer;
        std::size_t done = ::iconv(converter, &in, &inLeft, &put, &room);
        out.append(buffer, static_cast<std::size_t>(put - buffer));
        if (done == static_cast<std::size_t>(-1) && errno != E2BIG) {
            out += kUnshown;
            std::size_t skipped = SkipCharacter(in, inLeft);
            in += skipped;
            inLeft -= skipped;
        }
    }
    ::iconv_close(converter);
    return out;
}

}  // namespace

std::string ToTerminalEncoding(std::string_view text)
{
    static const std::string encoding = LocaleEncoding();
    if (encoding == kCp1251)
        return std::string(text);
    std::string utf8 = Cp1251ToUtf8(text);
    if (encoding == kUtf8)
        return utf8;
    return ConvertWithIconv(utf8, encoding);
}

void WriteToTerminal(std::FILE* stream, std::string_view line)
{
    std::string shown = ToTerminalEncoding(line);
    shown += '\n';
    std::fwrite(shown.data(), 1, shown.size(), stream);
    std::fflush(stream);  // a log that takes both streams keeps the lines in the order they were written
}
