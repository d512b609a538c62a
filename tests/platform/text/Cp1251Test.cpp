// The shared Windows-1251 codec: its table read against glibc's iconv, every
// byte round-tripping, and what it cannot hold reported or, for messages only,
// shown as '?'.
#include <gtest/gtest.h>

#include <iconv.h>

#include <string>

#include "platform/text/Cp1251.h"
#include "platform/text/Exception.h"
#include "tests/support/Utf8.h"

namespace {

constexpr unsigned char kUnassigned = 0x98;  // iconv knows no character for it

std::string ByIconv(unsigned char byte)
{
    iconv_t converter = iconv_open("UTF-8", "CP1251");
    char in[] = {static_cast<char>(byte)};
    char out[8];
    char* from = in;
    char* to = out;
    std::size_t inLeft = 1, outLeft = sizeof out;
    std::size_t done = iconv(converter, &from, &inLeft, &to, &outLeft);
    iconv_close(converter);
    return done == static_cast<std::size_t>(-1) ? std::string() : std::string(out, to);
}

TEST(Cp1251Codec, AgreesWithIconvOnEveryByteAndRoundTripsThemAll)
{
    std::string all;
    for (int byte = 0; byte < 256; ++byte) {
        all += static_cast<char>(byte);
        if (byte != kUnassigned) {
            EXPECT_EQ(Cp1251ToUtf8(std::string(1, static_cast<char>(byte))), ByIconv(byte)) << "byte " << byte;
        }
    }
    EXPECT_EQ(Cp1251ToUtf8("\x98"), Utf8(u8"\u0098"));
    EXPECT_EQ(Utf8ToCp1251(Cp1251ToUtf8(all)), all);
    EXPECT_EQ(Cp1251ToUtf8("Классы: №1 «ok» — €"), Utf8(u8"Классы: №1 «ok» — €"));
    EXPECT_EQ(Utf8ToCp1251(Utf8(u8"Ёлка ґ ў")), "Ёлка ґ ў");
}

TEST(Cp1251Codec, ReportsWhatItCannotHoldAndNeverReplacesIt)
{
    struct Case {
        std::string utf8;
        std::string named;
        std::string approximately;
    } cases[] = {
        {Utf8(u8"a中b"), "U+4E2D", "a?b"},
        {Utf8(u8"Ж😀"), "U+1F600", "Ж?"},  // beyond the basic plane: one character, not two halves
        {Utf8(u8"\u0081"), "U+0081", "?"},  // a control the code page leaves out, beside 0x98 that it keeps
        {"a\xff", "0xFF is not UTF-8", "a?"},
        {"\xc0\x80", "0xC0 is not UTF-8", "??"},  // overlong
        {"\xed\xa0\x80", "0xED is not UTF-8", "???"},  // a surrogate
        {"\xd0", "0xD0 is not UTF-8", "?"},  // cut short
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        try {
            Utf8ToCp1251(c.utf8);
            ADD_FAILURE() << "no error";
        } catch (const Exception& error) {
            EXPECT_NE(error.Message().find(c.named), std::string::npos) << error.Message();
        }
        EXPECT_EQ(Utf8ToCp1251Approximately(c.utf8), c.approximately);
    }
}

}  // namespace
