// The program ide as a user starts it: without a display it says so in one
// line and fails instead of aborting; a start folder that cannot be made is
// reported in a box and fails the start; on a Russian desktop Qt's own texts, those
// of the standard dialogs that its experts show, are Russian.
#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QApplication>

#include <cstdlib>
#include <initializer_list>
#include <string>
#include <utility>

#include "platform/forms/ScriptedPresenter.h"
#include "platform/ide/Ide.h"
#include "platform/text/Exception.h"
#include "tests/platform/ide/experts/LanguageProbeExpert.h"
#include "tests/platform/registry/RegistryFixture.h"
#include "tests/support/ForkedChild.h"

namespace {

constexpr const char* kExpertsKey = "\\Software\\Borland\\C++Builder\\1.0\\Experts";

struct TSetting {
    const char* Name;
    const char* Value;  // null: unset
};

class IdeProgram : public RegistryFixture {
protected:
    // The exit code of ide started with these settings (-1 when a signal ended
    // it) and what it wrote to standard error.
    std::pair<int, std::string> Run(std::initializer_list<TSetting> settings) const
    {
        const std::string errors = dir_.Path("errors.txt");
        const int code = RunInChild([&] {
                             for (const TSetting& setting : settings)
                                 setting.Value ? ::setenv(setting.Name, setting.Value, 1) : ::unsetenv(setting.Name);
                             ::dup2(::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDERR_FILENO);
                             ::execl(TEST_IDE_PROGRAM, TEST_IDE_PROGRAM, static_cast<char*>(nullptr));
                             return std::string("cannot start ide");
                         }).first;
        return {code, ReadFileBytes(errors)};
    }
};

}  // namespace

TEST_F(IdeProgram, WhenQtCannotStartSaysWhyInOneLineAndExitsWithAFailureCode)
{
    const struct {
        const char* platform;
        const char* line;  // how the line starts
    } cases[] = {
        {"xcb", "no display: ide "},
        {"nosuch", "ide: Qt cannot start: Could not find the Qt platform plugin \"nosuch\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.platform);
        const auto [code, errors] =
            Run({{"DISPLAY", nullptr}, {"WAYLAND_DISPLAY", nullptr}, {"QT_QPA_PLATFORM", c.platform}});
        EXPECT_GT(code, 0) << errors;
        EXPECT_EQ(errors.rfind(c.line, 0), 0u) << errors;
        EXPECT_EQ(errors.find('\n'), errors.size() - 1) << errors;
    }
}

TEST(IdeStart, AStartFolderThatCannotBeMadeIsReportedAndTheCodeIsAFailure)
{
    TScriptedPresenter script;
    bool ideMade = false;
    const int code = RunIde([&] {
        ideMade = QApplication::topLevelWidgets().size() > 0;
        throw Exception("Cannot create directory /nowhere/catalogue: Permission denied");
    });
    EXPECT_EQ(code, 1);
    ASSERT_EQ(script.Boxes().size(), 1u);
    EXPECT_EQ(script.Boxes()[0].Text, "Cannot create directory /nowhere/catalogue: Permission denied.");
    EXPECT_EQ(script.Boxes()[0].Icon, TBoxIcon::Stop);
    EXPECT_FALSE(ideMade);
    EXPECT_TRUE(QApplication::topLevelWidgets().empty());
}

// The language probe ends the IDE inside its entry, as a crashing expert would.
TEST_F(IdeProgram, NamesEachExpertOnTheStandardErrorBeforeItsEntryRuns)
{
    WriteValue(kExpertsKey, "Probe", TEST_LANGUAGE_PROBE_EXPERT);
    const auto [code, errors] = Run({{"QT_QPA_PLATFORM", "offscreen"}});
    EXPECT_NE(code, 0);
    EXPECT_TRUE(errors.ends_with(std::string("ide calls INITEXPERT0016 of \"") + TEST_LANGUAGE_PROBE_EXPERT +
                                 "\" for the expert \"Probe\"\n"))
        << errors;
}

TEST_F(IdeProgram, OnARussianDesktopQtsOwnTextsReachTheExpertsInRussian)
{
    WriteValue(kExpertsKey, "Probe", TEST_LANGUAGE_PROBE_EXPERT);
    const auto [code, errors] = Run({{"LC_ALL", "ru_RU.UTF-8"}, {"QT_QPA_PLATFORM", "offscreen"}});
    EXPECT_EQ(code, kQtSpeaksRussian) << errors;
}
