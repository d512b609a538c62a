// Headers no one should write: a 50 MB line, random bytes, a statement at the
// length limit and one past it, a token of 100 KB, bytes 0. The scanner must
// take them without a crash and without cutting anything it hands on.
#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <string>
#include <vector>

#include "platform/text/Strings.h"
#include "scanner/ClassScanner.h"
#include "scanner/StatementReader.h"
#include "tests/support/ListItems.h"
#include "tests/support/TempDir.h"

namespace {

using namespace std::string_literals;
using Texts = std::vector<std::string>;

constexpr size_t kOneLineBytes = 50 * 1024 * 1024;
constexpr size_t kFillerBytes = 500;
constexpr size_t kTokenBytes = 100 * 1024;
constexpr size_t kRandomBytes = 1024 * 1024;
constexpr unsigned kRandomSeed = 20261222;
constexpr int kCtrlZ = 26;

// Counts the entries equal to text, so that a failure does not print megabytes.
int CountOf(const TStrings& list, const std::string& text)
{
    int count = 0;
    for (int i = 0; i < list.Count(); ++i)
        count += list.Strings(i) == text;
    return count;
}

struct Scan {
    TStringList classes;
    TStringList properties;
    TStringList methods;
};

void ScanFile(const std::string& path, const std::string& className, Scan& scan)
{
    ListHeaderClasses(path.c_str(), scan.classes);
    ReadClassMembers(path.c_str(), className.c_str(), scan.properties, scan.methods);
}

TEST(BadInput, A50MegabyteLineIsReadToTheEnd)
{
    // Long comments and fields between the members keep the lists short and the bytes many.
    const std::string unit = "class TA : public TB { __property int P; /*" + std::string(kFillerBytes, '*') +
                             "*/ void __fastcall M(void); int " + std::string(kFillerBytes, 'x') + "; }; ";
    std::string header;
    header.reserve(kOneLineBytes + unit.size());
    while (header.size() < kOneLineBytes)
        header += unit;
    const int units = static_cast<int>(header.size() / unit.size());
    header += "// class TC { the rest of the line is a comment";

    TempDir dir;
    Scan scan;
    ScanFile(dir.Write("line.h", header), "TA", scan);
    EXPECT_EQ(scan.classes.Count(), units);
    EXPECT_EQ(CountOf(scan.classes, "TA"), units);
    EXPECT_EQ(CountOf(scan.properties, "P"), units);
    EXPECT_EQ(scan.properties.Count(), units);
    EXPECT_EQ(CountOf(scan.methods, "void __fastcall M(void);"), units);
    EXPECT_EQ(scan.methods.Count(), units);
}

// A method text of exactly length bytes.
std::string MethodOfLength(size_t length)
{
    std::string method = "void __fastcall F(";
    while (method.size() < length - 2)
        method += 'a';
    return method + ");";
}

TEST(BadInput, AStatementAtTheLengthLimitIsHandedOnWhole)
{
    const std::string method = MethodOfLength(kStatementLimit);
    TempDir dir;
    Scan scan;
    ScanFile(dir.Write("long.h", "class TLong {\n" + method + "\n__property int After;\n};\n"), "TLong", scan);
    ASSERT_EQ(scan.methods.Count(), 1);
    EXPECT_EQ(scan.methods.Strings(0).size(), method.size());
    EXPECT_TRUE(scan.methods.Strings(0) == method);
    EXPECT_EQ(CountOf(scan.properties, "After"), 1);
}

// Past the limit a statement is read to its end but not handed on: not as a
// method, not as a class head, not as a property, and not when the file cuts
// it. Its brace still counts, and what follows it is read as ever.
TEST(BadInput, AStatementPastTheLengthLimitIsPassedOverAndTheRestIsRead)
{
    const std::string longMethod = MethodOfLength(kStatementLimit + 1);
    const std::string longHead = "class TLongHead" + std::string(kStatementLimit, ' ') + "{";
    const std::string longProperty = "__property int " + std::string(kStatementLimit, 'p') + ";";
    const std::string longBody = "void __fastcall Long(void)" + std::string(kStatementLimit, ' ') + "{";
    const std::string header = "class TA {\n" + longMethod + "\n" + longProperty + "\n" + longBody +
                               "\nvoid __fastcall InLong(void);\n}\nvoid __fastcall After(void);\n};\n" + longHead +
                               "\n__property int InLongHead;\n};\nclass TB {\n__property int B;\n}; class TCut " +
                               std::string(kStatementLimit, 'c');
    TempDir dir;
    const std::string path = dir.Write("past.h", header);
    Scan scan;
    ScanFile(path, "TA", scan);
    EXPECT_EQ(scan.classes.Count(), 2);
    EXPECT_EQ(CountOf(scan.classes, "TA"), 1);
    EXPECT_EQ(CountOf(scan.classes, "TB"), 1);
    ASSERT_EQ(scan.methods.Count(), 1);
    EXPECT_EQ(scan.methods.Strings(0), "void __fastcall After(void);");
    EXPECT_EQ(scan.properties.Count(), 0);
}

TEST(BadInput, A100KilobyteTokenIsKeptWhole)
{
    const std::string className = "T" + std::string(kTokenBytes, 'N');
    const std::string propertyName = "P" + std::string(kTokenBytes, 'p');
    const std::string header = "class " + className + " : public TBase\n{\n__property int " + propertyName +
                               " = {read=F};\n__property " + propertyName + ";\n};\n";
    TempDir dir;
    Scan scan;
    ScanFile(dir.Write("token.h", header), className, scan);
    ASSERT_EQ(scan.classes.Count(), 1);
    EXPECT_TRUE(scan.classes.Strings(0) == className);
    EXPECT_EQ(scan.properties.Count(), 2);
    EXPECT_EQ(CountOf(scan.properties, propertyName), 2);
}

TEST(BadInput, RandomBytesLeaveTheClassAfterThemIntact)
{
    std::mt19937 random(kRandomSeed);
    std::uniform_int_distribution<int> byte(0, 255);
    std::string header;
    while (header.size() < kRandomBytes) {
        const int c = byte(random);
        if (c != kCtrlZ)  // it would end the file before the tail
            header += static_cast<char>(c);
    }
    // Whatever the noise left open (a comment, a dropped line, a statement) ends here.
    header += " */\n;\nclass TTail {\n__property int Tail;\nvoid __fastcall Tail(void);\n};\n";

    TempDir dir;
    Scan scan;
    ScanFile(dir.Write("random.h", header), "TTail", scan);
    ASSERT_GT(scan.classes.Count(), 0);
    EXPECT_EQ(scan.classes.Strings(scan.classes.Count() - 1), "TTail");
    ASSERT_EQ(scan.properties.Count(), 1);
    EXPECT_EQ(scan.properties.Strings(0), "Tail");
    ASSERT_EQ(scan.methods.Count(), 1);
    EXPECT_EQ(scan.methods.Strings(0), "void __fastcall Tail(void);");
}

// A byte 0, damage in a text file, reads as a space: the classes around it
// and the members after it are read whole.
TEST(BadInput, AByteZeroReadsAsASpace)
{
    const std::string header =
        "class TZ {\nvoid __fastcall A(\0int\0a);\0void __fastcall B(void);\n__property int\0Name;\n};\n\0\0"
        "class TY {\n};\0class TX\0{\n};\n"s;
    TempDir dir;
    Scan scan;
    ScanFile(dir.Write("zero.h", header), "TZ", scan);
    EXPECT_EQ(Items(scan.classes), (Texts{"TZ", "TY", "TX"}));
    EXPECT_EQ(Items(scan.methods), (Texts{"void __fastcall A( int a);", "void __fastcall B(void);"}));
    EXPECT_EQ(Items(scan.properties), Texts{"Name"});
}

}  // namespace
