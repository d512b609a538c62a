// Every class with its members from one reading of a header, against the
// viewer's two operations asked class by class: the sample header, headers
// where labels stand before heads, and headers made of random pieces that
// put labels, preprocessor lines, comments and heads side by side.
#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "platform/text/Strings.h"
#include "platform/text/TextFile.h"
#include "scanner/ClassScanner.h"
#include "tests/support/ListItems.h"
#include "tests/support/TempDir.h"

namespace {

using Texts = std::vector<std::string>;

constexpr const char* kSampleHeader = "../../samples/Widgets.h";
constexpr int kGeneratedHeaders = 400;
constexpr int kPiecesPerHeader = 60;
constexpr unsigned kSeed = 1222;

struct TClassReading {
    std::string name;
    Texts properties;
    Texts methods;
    bool operator==(const TClassReading&) const = default;
};

std::vector<TClassReading> ClassByClass(const std::string& path)
{
    TStringList classes;
    ListHeaderClasses(path.c_str(), classes);
    std::vector<TClassReading> readings;
    for (const std::string& name : Items(classes)) {
        TStringList properties;
        TStringList methods;
        ReadClassMembers(path.c_str(), name.c_str(), properties, methods);
        readings.push_back({name, Items(properties), Items(methods)});
    }
    return readings;
}

std::vector<TClassReading> InOneReading(const std::string& path)
{
    std::vector<TClassReading> readings;
    for (const THeaderClass& read : ReadHeaderClasses(path.c_str()))
        readings.push_back({read.Name, Items(read.Properties), Items(read.Methods)});
    return readings;
}

// Labels before a head or a '#': the viewer lists the head as it stands and
// collects members without the labels.
const char* const kLabelledHeaders[] = {
    "class TA {\npublic:#x;class TF {\n__property int P;\n};\n",
    "class TA {\npublic:#x\nclass TB {\nvoid __fastcall M(void);\n};\n",
    "class TA {\nprivate: #x /*\n;class TD {*/\n__property int Q;\n};\n",
    "class TA {\nprotected:/*c*/ #x;class TE {\n__property int R;\n};\nclass TA {\n__property int S;\n};\n",
};

const char* const kPieces[] = {
    "class TA : public TB",
    "class TA : public TB {",
    "class TB {",
    "public: class TB {",
    "class TB",
    "class __declspec(delphiclass) TC",
    "class ",
    "class TA;",
    "{",
    "}",
    ";",
    "};",
    "\n",
    "\r\n",
    " ",
    "\t",
    "public:",
    "private:",
    "protected:",
    "__published:",
    "#define X",
    "#pragma a",
    "// note",
    "/*",
    "*/",
    "/* c */",
    "__property int Count = {read=F};",
    "__property OnClick;",
    "__property TFont * Font;",
    "void __fastcall Paint(void);",
    "typedef void __fastcall (*T)(void);",
    "extern void __fastcall Register(void);",
    "int my__fastcallX;",
    "struct S { int a; };",
    "\"",
    "x",
    "#",
    "/",
    "*",
};

std::string GeneratedHeader(std::mt19937& random)
{
    std::uniform_int_distribution<std::size_t> piece(0, std::size(kPieces) - 1);
    std::string header;
    for (int i = 0; i < kPiecesPerHeader; ++i)
        header += kPieces[piece(random)];
    return header;
}

TEST(ReadHeaderClasses, GivesWhatTheViewerGetsClassByClassForTheSampleHeader)
{
    const std::vector<TClassReading> expected = ClassByClass(kSampleHeader);
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(InOneReading(kSampleHeader), expected);
}

TEST(ReadHeaderClasses, GivesWhatTheViewerGetsWhereLabelsStandBeforeHeads)
{
    TempDir dir;
    for (const char* header : kLabelledHeaders) {
        SCOPED_TRACE(header);
        const std::string path = dir.Write("labelled.h", header);
        EXPECT_EQ(InOneReading(path), ClassByClass(path));
    }
}

TEST(ReadHeaderClasses, GivesWhatTheViewerGetsForGeneratedHeaders)
{
    TempDir dir;
    std::mt19937 random(kSeed);
    int withMembers = 0;
    for (int i = 0; i < kGeneratedHeaders; ++i) {
        const std::string header = GeneratedHeader(random);
        SCOPED_TRACE("header: [" + header + "]");
        const std::string path = dir.Write("generated.h", header);
        const std::vector<TClassReading> expected = ClassByClass(path);
        ASSERT_EQ(InOneReading(path), expected);
        for (const TClassReading& reading : expected)
            withMembers += !reading.properties.empty() || !reading.methods.empty();
    }
    EXPECT_GT(withMembers, kGeneratedHeaders / 4);  // the pieces do make classes with members
}

// What one reading handed on, and whether the file had been read to its end then.
struct THandedOn {
    std::string name;
    Texts properties;
    bool atEnd;
    bool operator==(const THandedOn&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const THandedOn& handed)
    {
        out << handed.name << " (" << handed.properties.size() << " properties)" << (handed.atEnd ? " at the end" : "");
        return out;
    }
};

std::vector<THandedOn> HandedOn(const std::string& path)
{
    TextModeReader file(path);
    std::vector<THandedOn> handed;
    ReadHeaderClasses(file, [&](THeaderClass& read) {
        handed.push_back({read.Name, Items(read.Properties), file.AtEnd()});
        return true;
    });
    return handed;
}

// A class is handed on once the reading has left its braces, long before the
// end of a header far larger than a reading's buffer; a name declared again
// further on holds its class, and those after it, until its last head is left.
TEST(ReadHeaderClasses, HandsEachClassOnAsSoonAsNothingFurtherInTheFileCanAddToIt)
{
    constexpr std::size_t kFarMoreThanABuffer = 1 << 20;
    const std::string start = "class TA {\n__property int P;\n};\nclass TB {\n};\n" +
                              std::string(kFarMoreThanABuffer, '\n') + "class TC {\n};\n";
    TempDir dir;
    EXPECT_EQ(HandedOn(dir.Write("once.h", start)),
              (std::vector<THandedOn>{{"TA", {"P"}, false}, {"TB", {}, false}, {"TC", {}, false}}));
    EXPECT_EQ(HandedOn(dir.Write("twice.h", start + "class TA {\n__property int Q;\n};\n")),
              (std::vector<THandedOn>{
                  {"TA", {"P", "Q"}, false}, {"TB", {}, false}, {"TC", {}, false}, {"TA", {"P", "Q"}, false}}));
}

// Stopped by the taker, the reading hands on nothing more.
TEST(ReadHeaderClasses, HandsNothingOnceTheTakerStops)
{
    TempDir dir;
    TextModeReader file(dir.Write("three.h", "class TA {\n};\nclass TB {\n};\nclass TC {\n};\n"));
    Texts names;
    const std::size_t listed = ReadHeaderClasses(file, [&](THeaderClass& read) {
        names.push_back(read.Name);
        return names.size() < 2;
    });
    EXPECT_EQ(names, (Texts{"TA", "TB"}));
    EXPECT_EQ(listed, 3u);
}

TEST(ReadHeaderClasses, AFileThatCannotBeReadGivesNothing)
{
    TempDir dir;
    EXPECT_TRUE(ReadHeaderClasses(dir.Path("missing.h").c_str()).empty());
}

}  // namespace
