// The folder a program takes its catalogue from: the command line that the
// desktop entries give, the user's catalogue folder made with empty tables on
// the first start and kept as it is on the next, and what a failed start says.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueFolder.h"
#include "catalogue/CatalogueTables.h"
#include "platform/text/Exception.h"
#include "tests/catalogue/ViewerTables.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempDir.h"

using ::testing::HasSubstr;

namespace {

struct TCommandLine {
    std::optional<TStartFolder> Folder;
    int ExitCode;
};

TCommandLine Parse(std::initializer_list<const char*> arguments)
{
    std::vector<char*> argv{const_cast<char*>("Lorrim")};
    for (const char* argument : arguments)
        argv.push_back(const_cast<char*>(argument));
    argv.push_back(nullptr);
    int exitCode = -1;
    const auto folder = StartFolderOf(static_cast<int>(argv.size()) - 1, argv.data(), exitCode);
    return {folder, exitCode};
}

class CatalogueFolder : public ::testing::Test {
protected:
    std::filesystem::path Catalogue() const { return dir_.Root() / "data" / "component-suite" / "catalogue"; }

    TempDir dir_;
    ScopedCurrentDirectory inDir_{dir_.Root()};
    ScopedEnvironment data_{"XDG_DATA_HOME", (dir_.Root() / "data").c_str()};
};

}  // namespace

TEST(StartFolderCommandLine, TheOptionChoosesTheUserCatalogueAndAnythingElseEndsTheProgram)
{
    const struct {
        std::initializer_list<const char*> arguments;
        std::optional<TStartFolder> folder;
        int exitCode;  // when the program ends at once
    } cases[] = {
        {{}, TStartFolder::Current, -1},       {{kUserCatalogueOption}, TStartFolder::UserCatalogue, -1},
        {{"--help"}, std::nullopt, 0},         {{"Names.dbf"}, std::nullopt, 2},
        {{"--user-catalog"}, std::nullopt, 2}, {{kUserCatalogueOption, "more"}, std::nullopt, 2},
    };
    for (const auto& c : cases) {
        const TCommandLine parsed = Parse(c.arguments);
        EXPECT_EQ(parsed.Folder, c.folder);
        EXPECT_EQ(parsed.ExitCode, c.exitCode);
    }
}

TEST_F(CatalogueFolder, IsUnderXdgDataHomeAndUnderHomeWhenThatIsRelative)
{
    EXPECT_EQ(UserCatalogueFolder(), Catalogue());
    ScopedEnvironment home("HOME", dir_.Path("home").c_str());
    ScopedEnvironment relative("XDG_DATA_HOME", "relative/data");
    EXPECT_EQ(UserCatalogueFolder(), dir_.Root() / "home" / ".local/share/component-suite/catalogue");
}

TEST_F(CatalogueFolder, TheFirstStartMakesTheFolderWithEmptyTablesAndEntersIt)
{
    EnterStartFolder(TStartFolder::UserCatalogue);

    EXPECT_EQ(std::filesystem::current_path(), Catalogue());
    for (const char* table : {kNamesFile, kMethodsFile, kPropsFile})
        EXPECT_TRUE(std::filesystem::is_regular_file(Catalogue() / table)) << table;
    TViewerTables tables;
    tables.Open();
    EXPECT_EQ(NextClassId(tables.Catalogue), "1");
}

TEST_F(CatalogueFolder, ALaterStartKeepsWhatTheCatalogueHolds)
{
    EnterStartFolder(TStartFolder::UserCatalogue);
    {
        TViewerTables tables;
        tables.Open();
        AppendCatalogueClass(tables.Catalogue, "TWidget", "1");
    }
    ScopedCurrentDirectory back(dir_.Root());
    EnterStartFolder(TStartFolder::UserCatalogue);
    TViewerTables tables;
    tables.Open();
    EXPECT_EQ(NextClassId(tables.Catalogue), "2");
}

TEST_F(CatalogueFolder, StartedFromAShellTheCurrentDirectoryStays)
{
    EnterStartFolder(TStartFolder::Current);
    EXPECT_EQ(std::filesystem::current_path(), dir_.Root());
    EXPECT_FALSE(std::filesystem::exists(dir_.Root() / "data"));
}

TEST_F(CatalogueFolder, AFolderThatCannotBeMadeIsNamedByItsAbsolutePath)
{
    dir_.Write("data", "a file where the folder should be");
    try {
        EnterStartFolder(TStartFolder::UserCatalogue);
        FAIL() << "entered";
    } catch (const Exception& error) {
        EXPECT_THAT(error.Message(), HasSubstr(Catalogue().string()));
    }
    EXPECT_EQ(std::filesystem::current_path(), dir_.Root());
}

TEST_F(CatalogueFolder, AFolderWhoseNameWindows1251CannotHoldIsNamedAndNotEntered)
{
    ScopedEnvironment data("XDG_DATA_HOME", (dir_.Root() / "\xE6\x95\xB0").c_str());  // a CJK letter in UTF-8
    try {
        EnterStartFolder(TStartFolder::UserCatalogue);
        FAIL() << "entered";
    } catch (const Exception& error) {
        EXPECT_THAT(error.Message(), HasSubstr("Cannot use the catalogue folder " + dir_.Root().string()));
        EXPECT_THAT(error.Message(), HasSubstr("component-suite/catalogue"));
    }
    EXPECT_EQ(std::filesystem::current_path(), dir_.Root());
}

TEST_F(CatalogueFolder, ACatalogueNotOpenedIsToldWithTheFolderAndHowToMakeOne)
{
    const std::string told = CatalogueNotOpened(Exception("Cannot open table ./Names.dbf: No such file or directory"));
    const std::string folder = std::filesystem::current_path().string();
    EXPECT_EQ(told,
              "The class catalogue in " + folder +
                  " cannot be opened (Cannot open table ./Names.dbf: No such file or directory): run MakeCatalogue " +
                  folder + " to make one there");
}
