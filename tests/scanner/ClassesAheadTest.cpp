// The reading ahead on a thread of its own against the reading in step: the
// same classes in the same order, over batch edges and with a name whose head
// stands twice; a taker that stops or throws ends both threads.
#include "scanner/ClassesAhead.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/text/TextFile.h"
#include "scanner/ClassScanner.h"
#include "tests/support/ListItems.h"
#include "tests/support/TempDir.h"

namespace {

using Texts = std::vector<std::string>;

constexpr const char* kSampleHeader = "../../samples/Widgets.h";
constexpr int kManyClasses = 1000;  // a few batches and a part of one

struct TClassReading {
    std::string name;
    Texts properties;
    Texts methods;
    bool operator==(const TClassReading&) const = default;
};

TClassReading Reading(const THeaderClass& read)
{
    return {read.Name, Items(read.Properties), Items(read.Methods)};
}

using TReading = std::size_t (*)(TextModeReader&, const std::function<bool(THeaderClass&)>&);

std::vector<TClassReading> Readings(const std::string& path, TReading read, std::size_t& listed)
{
    std::vector<TClassReading> readings;
    TextModeReader file(path);
    listed = read(file, [&](THeaderClass& one) {
        readings.push_back(Reading(one));
        return true;
    });
    return readings;
}

// Classes numbered in order, each with a property and a method of its number;
// TTwice stands near the start and again near the end, so that its members
// come from both heads.
std::string ManyClassesHeader(const TempDir& dir)
{
    std::string text = "class TTwice {\n__property int First;\n};\n";
    for (int i = 0; i < kManyClasses; ++i) {
        const std::string n = std::to_string(i);
        text += "class T" + n + " : public TComponent {\npublished:\n    __property int P" + n +
                ";\n    void __fastcall M" + n + "(void);\n};\n";
    }
    text += "class TTwice {\n    void __fastcall Last(void);\n};\n";
    return dir.Write("Many.h", text);
}

TEST(ReadHeaderClassesAhead, GivesWhatTheReadingInStepGives)
{
    TempDir dir;
    for (const std::string& path : {std::string(kSampleHeader), ManyClassesHeader(dir)}) {
        SCOPED_TRACE(path);
        std::size_t inStep = 0;
        std::size_t ahead = 0;
        const auto expected = Readings(path, ReadHeaderClasses, inStep);
        EXPECT_EQ(Readings(path, ReadHeaderClassesAhead, ahead), expected);
        EXPECT_EQ(ahead, inStep);
        EXPECT_GT(expected.size(), 2u);
    }
}

TEST(ReadHeaderClassesAhead, ATakerThatStopsIsCalledNoMore)
{
    TempDir dir;
    const std::string path = ManyClassesHeader(dir);
    std::size_t inStep = 0;
    const auto all = Readings(path, ReadHeaderClasses, inStep);
    for (const std::size_t stopAt : {std::size_t{1}, std::size_t{256}, std::size_t{300}}) {
        SCOPED_TRACE(stopAt);
        TextModeReader file(path);
        std::vector<std::string> taken;
        const std::size_t listed = ReadHeaderClassesAhead(file, [&](THeaderClass& read) {
            taken.push_back(read.Name);
            return taken.size() < stopAt;
        });
        ASSERT_EQ(taken.size(), stopAt);
        EXPECT_EQ(taken.back(), all[stopAt - 1].name);
        EXPECT_EQ(listed, inStep);
    }
}

TEST(ReadHeaderClassesAhead, AnExceptionOfTheTakerReachesTheCaller)
{
    TempDir dir;
    TextModeReader file(ManyClassesHeader(dir));
    int taken = 0;
    EXPECT_THROW(ReadHeaderClassesAhead(file,
                                        [&](THeaderClass&) -> bool {
                                            if (++taken == 500)
                                                throw std::runtime_error("the disk is full");
                                            return true;
                                        }),
                 std::runtime_error);
    EXPECT_EQ(taken, 500);
}

}  // namespace
