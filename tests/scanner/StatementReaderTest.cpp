// The statement reader over a table of small headers: the statement texts it
// hands on, in order, and the depth of the braces each stands in; against a
// plain reading of its rules over random headers, whole and in pieces.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/TextFile.h"
#include "scanner/StatementReader.h"
#include "scanner/Token.h"
#include "tests/support/TempDir.h"

namespace {

using namespace std::string_literals;
using Texts = std::vector<std::string>;

// A statement handed on, with the depth it stands at and whether labels stood before it.
struct HandedOn {
    std::string text;
    std::int64_t depth = 0;
    bool labelled = false;
    bool operator==(const HandedOn&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const HandedOn& statement)
    {
        return out << '[' << statement.text << "] at " << statement.depth << (statement.labelled ? ", labelled" : "");
    }
};
using HandedOnList = std::vector<HandedOn>;

Texts TextsOf(const HandedOnList& handedOn)
{
    Texts texts;
    for (const HandedOn& statement : handedOn)
        texts.push_back(statement.text);
    return texts;
}

HandedOnList ReadAll(const std::string& path, const TWantedStarts* wanted = nullptr)
{
    TextModeReader file(path);
    StatementReader reader;
    reader.WantOnly(wanted);
    HandedOnList handedOn;
    while (!file.AtEnd()) {
        if (IsHandedOn(reader.ReadStatement(file)))
            handedOn.push_back({reader.Text(), reader.Depth(), reader.Labelled()});
    }
    return handedOn;
}

std::string TextModeBytes(const std::string& path)
{
    TextModeReader file(path);
    std::string bytes;
    for (int c = file.Get(); c != TextModeReader::kEndOfFile; c = file.Get())
        bytes += static_cast<char>(c);
    return bytes;
}

// What the reader hands on when the file's bytes come a few at a time, as
// they do at the ends of the text reader's buffer.
HandedOnList ScanInPieces(const std::string& bytes, std::size_t pieceSize, const TWantedStarts* wanted = nullptr)
{
    StatementReader reader;
    reader.WantOnly(wanted);
    HandedOnList handedOn;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    for (std::size_t at = 0; at < bytes.size(); at += pieceSize) {
        const unsigned char* next = data + at;
        const unsigned char* const end = data + std::min(bytes.size(), at + pieceSize);
        while (next != end) {
            if (reader.Scan(next, end))
                handedOn.push_back({reader.Text(), reader.Depth(), reader.Labelled()});
        }
    }
    if (IsHandedOn(reader.EndOfFile()))
        handedOn.push_back({reader.Text(), reader.Depth(), reader.Labelled()});
    return handedOn;
}

struct StatementCase {
    std::string header;
    Texts statements;
};

const StatementCase kStatementCases[] = {
    {"  int  a ;\n", {"int  a ;", ""}},
    {"void __fastcall Foo(int a,\n    int b);", {"void __fastcall Foo(int a,    int b);", ""}},
    {"virtual void\n__fastcall Foo(void);", {"virtual void __fastcall Foo(void);", ""}},
    {"a\n\n\nb;", {"a b;", ""}},  // one space for the whole break
    {"int\tx\t\t=  1;", {"int\tx\t\t=  1;", ""}},
    {"int /* n */ x;", {"int  x;", ""}},
    {"int/**/x;", {"int x;", ""}},
    {"a /*/ b */ c;", {"a  c;", ""}},
    {"a/**/*b;", {"a *b;", ""}},
    {"a/**///b;\nc;", {"a c;", ""}},
    {"class TFoo : public TBar // base\n{", {"class TFoo : public TBar {", ""}},
    {"class TFoo : public TBar\n#pragma option push\n{", {"class TFoo : public TBar {", ""}},
    {"a//x\\\nb;", {"a b;", ""}},  // a backslash does not continue a line comment
    {"#define X 1\nint y;", {"int y;", ""}},
    {"#define A \\\n  b;\nint c;", {"int c;", ""}},
    {"int a,\n  #define Q \\\n  more;\n b;", {"int a,   b;", ""}},
    {"x = 1 # 2;", {"x = 1 # 2;", ""}},
    {"x; # y;", {"x;", "# y;", ""}},
    {"/* a */#define Z\n;", {"#define Z ;", ""}},  // a comment before it: the '#' is not the line's first
    {"x = \"a;b\";", {"x = \"a;", "b\";", ""}},
    {"public:\n    void __fastcall A(void);", {"void __fastcall A(void);", ""}},
    {"protected:\npublic:\nint a;", {"int a;", ""}},
    {"  public:int a;", {"int a;", ""}},
    {"__published:\n    __property Foo;", {"__property Foo;", ""}},
    {"private:", {""}},
    {"public :\n void __fastcall B(void);", {"public : void __fastcall B(void);", ""}},
    {"pub/**/lic: x;", {"pub lic: x;", ""}},
    {"x = public: y;", {"x = public: y;", ""}},
    {"};\n", {"}", ";", ""}},
    {"};\n// end\n", {"}", ";", ""}},
    {"};\n// end", {"}", ";", ""}},
    {"/* c */{ x; }", {"{", "x;", "}", ""}},
    {"/* { } */ // {\n# {\nint a;", {"int a;", ""}},  // braces in comments and preprocessor lines
    {"public:\r\n    void __fastcall A(void);\r\n};\r\n", {"void __fastcall A(void);", "}", ";", ""}},
    {"a;\nb;\x1a"
     "c;{",
     {"a;", "b;", ""}},
    {"a\rb;\r// c\rint d;\r", {"ab;", ""}},  // a carriage return alone ends no line
    {"/* a\r*/b;", {"b;", ""}},
    {"a;/* \x1a */b;", {"a;", ""}},  // a Ctrl-Z ends the file inside a comment
    {"#x \x1a\nint a;", {""}},  // ... and inside a preprocessor line
    {"int a; /* open", {"int a;", ""}},
    {"b/* x */", {"b"}},
    {"a/", {"a/"}},
    {"\xff \xff;\xff\n", {"\xff \xff;", "\xff"}},
    {"", {""}},
    {"ab\0cd;\0\0x;"s, {"ab cd;", "x;", ""}},  // a byte 0 reads as a space
};

TEST(StatementReader, HandsOnTheStatementsOfEachHeader)
{
    TempDir dir;
    for (const StatementCase& c : kStatementCases) {
        SCOPED_TRACE("header: [" + c.header + "]");
        const std::string path = dir.Write("case.h", c.header);
        EXPECT_EQ(TextsOf(ReadAll(path)), c.statements);
        for (std::size_t pieceSize : {1, 2, 3, 5})
            EXPECT_EQ(TextsOf(ScanInPieces(TextModeBytes(path), pieceSize)), c.statements) << pieceSize;
    }
}

TEST(StatementReader, GivesTheDepthOfTheBracesEachStatementStandsIn)
{
    TempDir dir;
    const std::string path = dir.Write("depth.h", "class A {\n int f() { return 1; }\n /* } */ public: int a;\n};\n}");
    EXPECT_EQ(ReadAll(path), (HandedOnList{{"class A {", 0},
                                           {"int f() {", 1},
                                           {"return 1;", 2},
                                           {"}", 2},
                                           {"int a;", 1, true},
                                           {"}", 1},
                                           {";", 0},
                                           {"}", 0},
                                           {"", -1}}));
}

// The rules of reading statements, one character at a time and as plainly as
// they can be written down: the reference that the reader is held to.
class TRulesReader {
public:
    explicit TRulesReader(const std::string& bytes) : bytes_(bytes) {}

    HandedOnList ReadAll()
    {
        while (at_ < bytes_.size()) {
            const char c = bytes_[at_];
            if (c == '\n') {
                gap_ = lineStart_ = true;
                ++at_;
            } else if (c == '#' && lineStart_) {
                PassDirective();
            } else if (c == '/' && Next() == '/') {
                at_ = std::min(bytes_.find('\n', at_), bytes_.size());
                gap_ = true;
            } else if (c == '/' && Next() == '*') {
                const std::size_t close = bytes_.find("*/", at_ + 2);
                at_ = close == std::string::npos ? bytes_.size() : close + 2;
                gap_ = true;
                lineStart_ = false;
            } else {
                Read(c == '\0' ? ' ' : c);
                ++at_;
            }
        }
        HandOn();
        return handedOn_;
    }

private:
    char Next() const { return at_ + 1 < bytes_.size() ? bytes_[at_ + 1] : '\0'; }

    void PassDirective()
    {
        for (at_ = bytes_.find('\n', at_); at_ != std::string::npos && bytes_[at_ - 1] == '\\';)
            at_ = bytes_.find('\n', at_ + 1);
        at_ = std::min(at_, bytes_.size());
    }

    void Read(char c)
    {
        const bool blank = IsWhiteSpace(static_cast<unsigned char>(c));
        if (!blank)
            lineStart_ = false;
        if (text_.empty() && blank)
            return;
        if (gap_ && !blank && !text_.empty() && !IsWhiteSpace(static_cast<unsigned char>(text_.back())))
            text_ += ' ';
        gap_ = false;
        text_ += c;
        if (IsStatementEnd(c)) {
            HandOn();
            depth_ += (c == '{') - (c == '}');
            text_.clear();
        }
    }

    // The labels at the front of the text go, and the blanks after each.
    void HandOn()
    {
        constexpr std::string_view kLabels[] = {"public:", "private:", "protected:", "__published:"};
        bool labelled = false;
        for (bool found = true; found;) {
            found = false;
            for (std::string_view label : kLabels) {
                if (text_.starts_with(label)) {
                    const std::size_t rest = text_.find_first_not_of(" \t\v\f", label.size());
                    text_.erase(0, std::min(rest, text_.size()));
                    labelled = found = true;
                }
            }
        }
        handedOn_.push_back({text_, depth_, labelled});
    }

    const std::string& bytes_;  // as text mode gives them
    std::size_t at_ = 0;
    std::string text_;
    bool gap_ = false;
    bool lineStart_ = true;
    std::int64_t depth_ = 0;
    HandedOnList handedOn_;
};

// What a reader that wants only statements beginning with these bytes or the
// word (after any labels, where those are wanted) hands on: those, and the
// empty ones.
HandedOnList WantedOf(const HandedOnList& all, const TWantedStarts& wanted)
{
    HandedOnList kept;
    for (const HandedOn& statement : all) {
        const std::string& text = statement.text;
        if (statement.labelled && !wanted.afterLabels)
            continue;
        if (text.empty() || wanted.firstBytes[static_cast<unsigned char>(text[0])] ||
            (!wanted.word.empty() && text.starts_with(wanted.word)))
            kept.push_back(statement);
    }
    return kept;
}

TWantedStarts StartsOf(std::string_view bytes, std::string_view word, bool afterLabels = true)
{
    TWantedStarts wanted{{}, word, afterLabels};
    for (unsigned char c : bytes)
        wanted.firstBytes[c] = true;
    return wanted;
}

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
    "#",
    "\n#if X",
    "\\",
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
    "\0"s,
    "\xff\xe0",
    "\"",
    "cla",
    "ss",
};

// Headers of random pieces long and short, so that the reader's runs begin and
// end everywhere among the bytes that need a test; a reader that wants few
// statements must cut the text the same way and count the same braces.
TEST(StatementReader, ReadsRandomHeadersAsTheRulesSay)
{
    constexpr int kHeaders = 300;
    constexpr int kPiecesPerHeader = 200;
    constexpr int kLongHeaderPieces = 5000;  // longer than what the reader maps at once
    constexpr unsigned kSeed = 2212;
    constexpr std::size_t kPieceSizes[] = {1, 7, 16, 17, 65, 200};
    const TWantedStarts kWantedSets[] = {
        StartsOf("\",|", "class"), StartsOf("\",|", "class", false),
        StartsOf("ax{", ""),       StartsOf(";}\xff", "x*y"),
        StartsOf("", "/"),         StartsOf("c", "TW"),
    };
    // Where the bytes of a statement's beginning are not its text, or are too few to tell.
    const std::string kWordHeaders[] = {
        "cla\nss A {", "c/**/lass B {",   "cl// x\nass;",     "class", "cla", "clas;", "classy;", "  class\tX;\n",
        "x;cla\r\nss", "/* c */class C;", "c\n\nlass;class;",
    };
    std::mt19937 random(kSeed);
    std::uniform_int_distribution<std::size_t> piece(0, std::size(kRulePieces) - 1);
    TempDir dir;
    for (int i = 0; i < kHeaders + static_cast<int>(std::size(kWordHeaders)); ++i) {
        std::string header = i >= kHeaders ? kWordHeaders[i - kHeaders] : "";
        for (int j = 0; i < kHeaders && j < (i % 30 == 0 ? kLongHeaderPieces : kPiecesPerHeader); ++j)
            header += kRulePieces[piece(random)];
        SCOPED_TRACE("header: [" + header + "]");
        const std::string path = dir.Write("random.h", header);
        const std::string bytes = TextModeBytes(path);
        const HandedOnList expected = TRulesReader(bytes).ReadAll();
        ASSERT_EQ(ReadAll(path), expected);
        for (std::size_t pieceSize : kPieceSizes)
            ASSERT_EQ(ScanInPieces(bytes, pieceSize), expected) << pieceSize;
        for (const TWantedStarts& wanted : kWantedSets) {
            SCOPED_TRACE("set " + std::to_string(&wanted - kWantedSets));
            ASSERT_EQ(ReadAll(path, &wanted), WantedOf(expected, wanted));
            for (std::size_t pieceSize : kPieceSizes)
                ASSERT_EQ(ScanInPieces(bytes, pieceSize, &wanted), WantedOf(expected, wanted)) << pieceSize;
        }
    }
}

TEST(StatementReader, TellsCompleteAndCutStatementsApart)
{
    TempDir dir;
    TextModeReader file(dir.Write("outcomes.h", "a;\n#x\n//y\nb"));
    StatementReader reader;
    EXPECT_EQ(reader.ReadStatement(file), StatementOutcome::Complete);
    EXPECT_FALSE(file.AtEnd());
    EXPECT_EQ(reader.ReadStatement(file), StatementOutcome::Cut);
    EXPECT_STREQ(reader.Text(), "b");
    EXPECT_TRUE(file.AtEnd());
}

TEST(IsStatementEnd, KnowsOnlyTheThreeTerminators)
{
    for (int c = -1; c < 256; ++c)
        EXPECT_EQ(IsStatementEnd(c), c == ';' || c == '{' || c == '}') << c;
}

}  // namespace
