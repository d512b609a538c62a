// The statement reader over a table of small headers, read in both modes: the
// statement texts it hands on, in order, and the brace count it ends with.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/TextFile.h"
#include "scanner/StatementReader.h"
#include "scanner/Token.h"
#include "tests/support/TempDir.h"

namespace {

using Texts = std::vector<std::string>;

struct Reading {
    Texts statements;
    std::int64_t braces = 0;
};

// A statement handed on, with the brace count when it was.
struct HandedOn {
    std::string text;
    std::int64_t braces = 0;
    bool operator==(const HandedOn&) const = default;
};
using HandedOnList = std::vector<HandedOn>;

Reading ReadAll(const std::string& path, StatementMode mode)
{
    TextModeReader file(path);
    StatementReader reader(mode);
    Reading reading;
    while (!file.AtEnd()) {
        if (reader.ReadStatement(file) != StatementOutcome::Dropped)
            reading.statements.push_back(reader.Text());
    }
    reading.braces = reader.BraceCount();
    return reading;
}

struct StatementCase {
    std::string header;
    Texts member;  // what member mode hands on
    std::optional<Texts> listing;  // what class-listing mode hands on, when it differs
    std::int64_t braces;  // the count class-listing mode ends with
};

const StatementCase kStatementCases[] = {
    {"  int  a ;\n", {"int  a ;", ""}, {}, 0},
    {"void __fastcall Foo(int a,\n    int b);", {"void __fastcall Foo(int a,    int b);", ""}, {}, 0},
    {"virtual void\n__fastcall Foo(void);", {"virtual void__fastcall Foo(void);", ""}, {}, 0},
    {"int\tx\t\t=  1;", {"int\tx\t\t=  1;", ""}, {}, 0},
    {"int /* n */ x;", {"int  x;", ""}, {}, 0},
    {"int/**/x;", {"intx;", ""}, {}, 0},
    {"a /*/ b */ c;", {"a  c;", ""}, {}, 0},
    {"a/**/*b;", {"a*b;", ""}, {}, 0},  // what follows a comment is not tested for "/*"
    {"a/**///b;\nc;", {"c;", ""}, {}, 0},  // ...but is the previous character for "//"
    {"class TFoo : public TBar // base\n{", {"{", ""}, {}, 1},
    {"#define X 1\nint y;", {"int y;", ""}, {}, 0},
    {"#define A \\\n  b;\nint c;", {"b;", "int c;", ""}, {}, 0},
    {"x = 1 # 2;", {"x = 1 # 2;", ""}, {}, 0},
    {"/* a */#define Z\n;", {"#define Z;", ""}, {}, 0},
    {"x = \"a;b\";", {"x = \"a;", "b\";", ""}, {}, 0},
    {"public:\n    void __fastcall A(void);",
     {"void __fastcall A(void);", ""},
     Texts{"public:    void __fastcall A(void);", ""},
     0},
    {"protected:\npublic:\n    void __fastcall A(void);",
     {"void __fastcall A(void);", ""},
     Texts{"protected:public:    void __fastcall A(void);", ""},
     0},
    {"  public:int a;", {"int a;", ""}, Texts{"public:int a;", ""}, 0},
    {"private:", {""}, Texts{"private:"}, 0},
    {"public :\n void __fastcall B(void);", {"public : void __fastcall B(void);", ""}, {}, 0},
    {"__published:\n    __property Foo;", {"__published:    __property Foo;", ""}, {}, 0},
    {"};\n", {"}", ";", ""}, {}, 1},
    {"};\n// end\n", {"}", ";", ""}, {}, 1},
    {"};\n// end", {"}", ";"}, {}, 1},
    {"/* c */{ x; }", {"{", "x;", "}", ""}, {}, 1},
    {"class A {\n int a;\n};\n", {"class A {", "int a;", "}", ";", ""}, {}, 2},
    {"/* { } */ // {\n# {\nint a;", {"int a;", ""}, {}, 0},  // braces in comments and dropped lines
    {"public:\r\n    void __fastcall A(void);\r\n};\r\n",
     {"void __fastcall A(void);", "}", ";", ""},
     Texts{"public:    void __fastcall A(void);", "}", ";", ""},
     1},
    {"a;\nb;\x1a"
     "c;{",
     {"a;", "b;", ""},
     {},
     0},
    {"a\rb;\r// c\rint d;\r", {"ab;"}, {}, 0},  // a carriage return alone ends no line
    {"/* a\r*/b;", {"b;", ""}, {}, 0},
    {"a;/* \x1a */b;", {"a;", ""}, {}, 0},  // a Ctrl-Z ends the file inside a comment
    {"#x \x1a\nint a;", {}, {}, 0},  // ... and inside a dropped line
    {"int a; /* open", {"int a;", ""}, {}, 0},
    {"b/* x */", {"b"}, {}, 0},  // closed by the file's last characters: cut
    {"\xff \xff;\xff\n", {"\xff \xff;", "\xff"}, {}, 0},
    {"a;\n// tail", {"a;"}, {}, 0},
    {"", {""}, {}, 0},
    {std::string("ab\0cd;", 6), {"ab", ""}, {}, 0},  // a byte 0 is read, but the text handed on ends there
};

TEST(StatementReader, HandsOnTheStatementsOfEachHeaderInBothModes)
{
    TempDir dir;
    for (const StatementCase& c : kStatementCases) {
        SCOPED_TRACE("header: [" + c.header + "]");
        const std::string path = dir.Write("case.h", c.header);
        EXPECT_EQ(ReadAll(path, StatementMode::Member).statements, c.member);
        const Reading listing = ReadAll(path, StatementMode::ClassListing);
        EXPECT_EQ(listing.statements, c.listing.value_or(c.member));
        EXPECT_EQ(listing.braces, c.braces);
    }
}

std::string TextModeBytes(const std::string& path)
{
    TextModeReader file(path);
    std::string bytes;
    for (int c = file.Get(); c != TextModeReader::kEndOfFile; c = file.Get())
        bytes += static_cast<char>(c);
    return bytes;
}

// What ReadStatement hands on when the file's bytes come a few at a time, as
// they do at the ends of the text reader's buffer.
Texts ScanInPieces(const std::string& path, StatementMode mode, std::size_t pieceSize)
{
    const std::string bytes = TextModeBytes(path);
    StatementReader reader(mode);
    Texts statements;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    for (std::size_t at = 0; at < bytes.size(); at += pieceSize) {
        const unsigned char* next = data + at;
        const unsigned char* const end = data + std::min(bytes.size(), at + pieceSize);
        while (next != end) {
            if (reader.Scan(next, end) && IsHandedOn(reader.Outcome()))
                statements.push_back(reader.Text());
        }
    }
    if (IsHandedOn(reader.EndOfFile()))
        statements.push_back(reader.Text());
    return statements;
}

TEST(StatementReader, HandsOnTheSameStatementsWhenTheBytesComeInPieces)
{
    constexpr std::size_t kPieceSizes[] = {1, 2, 3, 5};
    TempDir dir;
    for (const StatementCase& c : kStatementCases) {
        SCOPED_TRACE("header: [" + c.header + "]");
        const std::string path = dir.Write("case.h", c.header);
        for (std::size_t pieceSize : kPieceSizes) {
            SCOPED_TRACE(pieceSize);
            EXPECT_EQ(ScanInPieces(path, StatementMode::Member, pieceSize), c.member);
            EXPECT_EQ(ScanInPieces(path, StatementMode::ClassListing, pieceSize), c.listing.value_or(c.member));
        }
    }
}

// The rules of reading statements, one character at a time and as plainly as
// they can be written down: the reference that the reader is held to.
struct TRulesReader {
    TRulesReader(const std::string& textBytes, StatementMode readingMode) : bytes(textBytes), mode(readingMode) {}

    const std::string& bytes;  // as text mode gives them
    const StatementMode mode;
    std::size_t at = 0;
    bool atEnd = false;
    Reading reading;
    Texts wholeTexts;  // as stored, a byte 0 included
    std::vector<std::int64_t> bracesAt;  // the brace count when each was handed on

    int Get()
    {
        if (at < bytes.size())
            return static_cast<unsigned char>(bytes[at++]);
        atEnd = true;
        return TextModeReader::kEndOfFile;
    }

    int AfterComment()
    {
        for (int previous = 0, c = Get(); c != TextModeReader::kEndOfFile; previous = c, c = Get()) {
            if (previous == '*' && c == '/')
                return Get();
        }
        return TextModeReader::kEndOfFile;
    }

    // False for a dropped statement.
    bool Statement(std::string& text)
    {
        for (int previous = 0;;) {
            int c = Get();
            if (mode == StatementMode::ClassListing && (c == '{' || c == '}'))
                ++reading.braces;
            if ((c == '#' && text.empty()) || (c == '/' && previous == '/')) {
                while (c != '\n' && c != TextModeReader::kEndOfFile)
                    c = Get();
                return false;
            }
            if (c == TextModeReader::kEndOfFile)
                return true;
            if (c == '*' && previous == '/') {
                text.pop_back();
                c = AfterComment();
                if (c == TextModeReader::kEndOfFile)
                    return true;
            }
            if (c != '\n' && (!text.empty() || !IsWhiteSpace(static_cast<unsigned char>(c))))
                text += static_cast<char>(c);
            if (mode == StatementMode::Member && (text == "public:" || text == "private:" || text == "protected:"))
                text.clear();
            previous = c;
            if (c == ';' || c == '{' || c == '}')
                return true;
        }
    }

    Reading ReadAll()
    {
        while (!atEnd) {
            std::string text;
            if (Statement(text)) {
                reading.statements.push_back(text.c_str());
                wholeTexts.push_back(text);
                bracesAt.push_back(reading.braces);
            }
        }
        return reading;
    }

    // What a reader that wants only statements beginning with these bytes or
    // the word hands on: those, the empty ones, and those that begin with a
    // byte that may yet be taken back ('/') or removed with a label ('p' in
    // member mode).
    HandedOnList Wanted(const TWantedStarts& wanted)
    {
        ReadAll();
        HandedOnList handedOn;
        for (std::size_t i = 0; i < wholeTexts.size(); ++i) {
            const std::string& text = wholeTexts[i];
            const unsigned char first = text.empty() ? 0 : static_cast<unsigned char>(text[0]);
            const bool kept = text.empty() || wanted.firstBytes[first] || first == '/' ||
                              (mode == StatementMode::Member && first == 'p') ||
                              (!wanted.word.empty() && text.starts_with(wanted.word));
            if (kept)
                handedOn.push_back({reading.statements[i], bracesAt[i]});
        }
        return handedOn;
    }
};

const std::string kRulePieces[] = {
    "/",
    "*",
    "/*",
    "*/",
    "//",
    "\n",
    "\r\n",
    ":",
    "::",
    "public:",
    "private:",
    "protected:",
    "public :",
    "#",
    ";",
    "{",
    "}",
    " ",
    "\t",
    "    ",
    "a",
    "x*y",
    "a/b",
    "/ *",
    "* /",
    "std::vector<int>",
    "TWidgetWithALongName",
    "void __fastcall Paint(void)",
    "__property int Count = {read=FCount};",
    "class TGauge : public TControl",
    std::string("\0", 1),
    "\xff\xe0",
    "\"",
    "cla",
    "ss",
};

// Headers of random pieces long and short, so that the reader's runs begin and
// end everywhere among the bytes that need a test.
TEST(StatementReader, ReadsRandomHeadersAsTheRulesSay)
{
    constexpr int kHeaders = 300;
    constexpr int kPiecesPerHeader = 200;
    constexpr unsigned kSeed = 2212;
    constexpr std::size_t kPieceSizes[] = {1, 7, 16, 17, 40, 65, 200};  // the last two cross whole blocks
    std::mt19937 random(kSeed);
    std::uniform_int_distribution<std::size_t> piece(0, std::size(kRulePieces) - 1);
    TempDir dir;
    for (int i = 0; i < kHeaders; ++i) {
        std::string header;
        for (int j = 0; j < kPiecesPerHeader; ++j)
            header += kRulePieces[piece(random)];
        const std::string path = dir.Write("random.h", header);
        const std::string bytes = TextModeBytes(path);
        for (StatementMode mode : {StatementMode::Member, StatementMode::ClassListing}) {
            SCOPED_TRACE("header: [" + header + "], mode " + std::to_string(static_cast<int>(mode)));
            const Reading expected = TRulesReader{bytes, mode}.ReadAll();
            const Reading read = ReadAll(path, mode);
            ASSERT_EQ(read.statements, expected.statements);
            ASSERT_EQ(read.braces, expected.braces);
            for (std::size_t pieceSize : kPieceSizes)
                ASSERT_EQ(ScanInPieces(path, mode, pieceSize), expected.statements) << pieceSize;
        }
    }
}

HandedOnList ReadWanted(const std::string& path, StatementMode mode, const TWantedStarts& wanted)
{
    TextModeReader file(path);
    StatementReader reader(mode);
    reader.WantOnly(&wanted);
    HandedOnList handedOn;
    while (!file.AtEnd()) {
        if (IsHandedOn(reader.ReadHandedOn(file)))
            handedOn.push_back({reader.Text(), reader.BraceCount()});
    }
    return handedOn;
}

HandedOnList ScanWantedInPieces(const std::string& bytes, StatementMode mode, const TWantedStarts& wanted,
                                std::size_t pieceSize)
{
    StatementReader reader(mode);
    reader.WantOnly(&wanted);
    HandedOnList handedOn;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    for (std::size_t at = 0; at < bytes.size(); at += pieceSize) {
        const unsigned char* next = data + at;
        const unsigned char* const end = data + std::min(bytes.size(), at + pieceSize);
        while (next != end) {
            if (reader.ScanHandedOn(next, end))
                handedOn.push_back({reader.Text(), reader.BraceCount()});
        }
    }
    if (IsHandedOn(reader.EndOfFile()))
        handedOn.push_back({reader.Text(), reader.BraceCount()});
    return handedOn;
}

TWantedStarts StartsOf(std::string_view bytes, std::string_view word)
{
    TWantedStarts wanted{{}, word};
    for (unsigned char c : bytes)
        wanted.firstBytes[c] = true;
    return wanted;
}

// A reader that wants few statements reads the others only for their ends:
// it must cut the text the same way, count the same braces, and tell which
// begin with the word even where a line feed or a comment stands in it.
TEST(StatementReader, HandsOnTheWantedStatementsAsTheRulesSay)
{
    constexpr int kHeaders = 300;
    constexpr int kPiecesPerHeader = 200;
    constexpr int kLongHeaderPieces = 5000;  // longer than what the reader looks ahead at once
    constexpr unsigned kSeed = 3121;
    constexpr std::size_t kPieceSizes[] = {1, 3, 16, 17, 65, 200};
    const TWantedStarts kWantedSets[] = {
        StartsOf("", ""),        StartsOf("\",|", "class"),
        StartsOf("ax{", ""),     StartsOf(std::string("\0;}\xff", 4), "x*y"),
        StartsOf("", "public:"), StartsOf("", "/"),
        StartsOf("c", "TW"),
    };
    // Where the bytes of a statement's beginning are not its text, or are too few to tell.
    const std::string kWordHeaders[] = {
        "cla\nss A {", "c/**/lass B {",   "cl// x\nass;",     "class",
        "cla",         "clas;",           "classy;",          "  class\tX;\n",
        "x;cla\r\nss", "/* c */class C;", "c\n\nlass;class;", "public:class D {",
    };
    std::mt19937 random(kSeed);
    std::uniform_int_distribution<std::size_t> piece(0, std::size(kRulePieces) - 1);
    TempDir dir;
    for (int i = 0; i < kHeaders + static_cast<int>(std::size(kWordHeaders)); ++i) {
        std::string header;
        if (i >= kHeaders)
            header = kWordHeaders[i - kHeaders];
        for (int j = 0; i < kHeaders && j < (i % 30 == 0 ? kLongHeaderPieces : kPiecesPerHeader); ++j)
            header += kRulePieces[piece(random)];
        const std::string path = dir.Write("random.h", header);
        const std::string bytes = TextModeBytes(path);
        for (StatementMode mode : {StatementMode::Member, StatementMode::ClassListing}) {
            for (const TWantedStarts& wanted : kWantedSets) {
                SCOPED_TRACE("header: [" + header + "], mode " + std::to_string(static_cast<int>(mode)) + ", set " +
                             std::to_string(&wanted - kWantedSets));
                const HandedOnList expected = TRulesReader{bytes, mode}.Wanted(wanted);
                ASSERT_EQ(ReadWanted(path, mode, wanted), expected);
                for (std::size_t pieceSize : kPieceSizes)
                    ASSERT_EQ(ScanWantedInPieces(bytes, mode, wanted, pieceSize), expected) << pieceSize;
            }
        }
    }
}

TEST(StatementReader, TellsCompleteDroppedAndCutStatementsApart)
{
    TempDir dir;
    TextModeReader file(dir.Write("outcomes.h", "a;\n#x\n//y\nb"));
    StatementReader reader(StatementMode::Member);
    EXPECT_EQ(reader.ReadStatement(file), StatementOutcome::Complete);
    EXPECT_EQ(reader.ReadStatement(file), StatementOutcome::Dropped);
    EXPECT_EQ(reader.ReadStatement(file), StatementOutcome::Dropped);
    EXPECT_FALSE(file.AtEnd());
    EXPECT_EQ(reader.ReadStatement(file), StatementOutcome::Cut);
    EXPECT_STREQ(reader.Text(), "b");
    EXPECT_TRUE(file.AtEnd());
}

TEST(StatementReader, MemberModeCountsNoBraces)
{
    TempDir dir;
    TextModeReader file(dir.Write("braces.h", "{ } { }"));
    StatementReader reader(StatementMode::Member);
    while (!file.AtEnd())
        reader.ReadStatement(file);
    EXPECT_EQ(reader.BraceCount(), 0);
}

TEST(SkipBlockComment, GivesTheCharacterAfterTheComment)
{
    TempDir dir;
    struct {
        std::string rest;  // what follows the "/*"
        int given;
    } cases[] = {
        {" x */y", 'y'},
        {"/ */z", 'z'},  // the opening '*' does not close with this '/'
        {"**/\n", '\n'},
        {" /* */ */q", ' '},  // no nesting
        {" x */", TextModeReader::kEndOfFile},
        {" never closed", TextModeReader::kEndOfFile},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rest);
        TextModeReader file(dir.Write("comment.h", c.rest));
        EXPECT_EQ(SkipBlockComment(file), c.given);
    }
}

TEST(IsStatementEnd, KnowsOnlyTheThreeTerminators)
{
    for (int c = -1; c < 256; ++c)
        EXPECT_EQ(IsStatementEnd(c), c == ';' || c == '{' || c == '}') << c;
}

}  // namespace
