// The expert library as the IDE meets it: INITEXPERT0016's set-up and refusals,
// the menu item beside the gallery item, the IDE's failures during
// registration, and the expert's ten answers read through its table.
#include <gtest/gtest.h>

#include "tests/Expert/PluginHost.h"
#include "tests/Expert/WindowDriver.h"
#include "tests/platform/hostapi/RawTable.h"

namespace {

using Log = std::vector<std::string>;

void SentinelDone() {}

const Log kRegistration = {
    "MainWindowHandle()",
    "MainMenu()",
    "ItemByName(ToolsGalleryItem)",
    "PositionInParent(ToolsGalleryItem)",
    "ParentItem(ToolsGalleryItem)",
    "InsertChildItem(ToolsMenu, 2, Brimvex++, Brimvex, , 0, 0, 0, 6, object)",
    "DropReference(ToolsGalleryItem)",
    "DropReference(ToolsMenu)",
    "DropReference(MainMenu)",
};

std::vector<std::string> ItemNames(const RecordingMenuItem& menu)
{
    std::vector<std::string> names;
    for (const RecordingMenuItem* item : menu.Children)
        names.push_back(item->Name);
    return names;
}

TEST(ExpertEntry, FirstInitialisationSetsUpASecondGivesFalseAndChangesNothing)
{
    PluginHost plugin;
    ASSERT_TRUE(plugin.Initialise());
    EXPECT_EQ(plugin.Host.Log, kRegistration);  // every reference dropped, in this order
    ASSERT_EQ(PluginHost::Registered.size(), 1u);
    EXPECT_NE(plugin.Done, nullptr);
    ASSERT_NE(plugin.ExpertItem(), nullptr);
    EXPECT_EQ(plugin.ExpertItem()->Caption, "Brimvex++");

    plugin.Done = SentinelDone;
    EXPECT_FALSE(plugin.Initialise());
    EXPECT_EQ(plugin.Host.Log, kRegistration);
    EXPECT_EQ(PluginHost::Registered.size(), 1u);
    EXPECT_EQ(plugin.Done, SentinelDone);
    EXPECT_EQ(ItemNames(plugin.Host.Tools()),
              (std::vector<std::string>{"ToolsOptionsItem", "ToolsGalleryItem", "Brimvex"}));
}

TEST(ExpertEntry, NullServicesGiveFalseAndLeaveALaterCallFreeToSucceed)
{
    PluginHost plugin;
    plugin.Done = SentinelDone;
    EXPECT_FALSE(plugin.Initialise(nullptr));
    EXPECT_EQ(plugin.Done, SentinelDone);
    EXPECT_TRUE(PluginHost::Registered.empty());
    EXPECT_TRUE(plugin.Host.Log.empty());

    EXPECT_TRUE(plugin.Initialise());
    EXPECT_EQ(PluginHost::Registered.size(), 1u);
    EXPECT_NE(plugin.ExpertItem(), nullptr);
}

TEST(ExpertEntry, TheItemGoesDirectlyAfterTheGalleryItemWhereverThatStands)
{
    const struct {
        std::vector<std::string> tools;
        std::vector<std::string> after;
    } cases[] = {
        {{"ToolsGalleryItem"}, {"ToolsGalleryItem", "Brimvex"}},
        {{"ToolsOptionsItem", "ToolsGalleryItem"}, {"ToolsOptionsItem", "ToolsGalleryItem", "Brimvex"}},
        {{"ToolsGalleryItem", "ToolsOptionsItem"}, {"ToolsGalleryItem", "Brimvex", "ToolsOptionsItem"}},
    };
    for (const auto& [tools, after] : cases) {
        PluginHost plugin(tools);
        EXPECT_TRUE(plugin.Initialise());
        EXPECT_EQ(ItemNames(plugin.Host.Tools()), after);
    }
}

TEST(ExpertEntry, WithoutAGalleryItemNoItemIsAddedAndTheExpertStaysRegistered)
{
    PluginHost plugin({"ToolsOptionsItem"});
    EXPECT_TRUE(plugin.Initialise());
    EXPECT_EQ(plugin.Host.Log,
              (Log{"MainWindowHandle()", "MainMenu()", "ItemByName(ToolsGalleryItem)", "DropReference(MainMenu)"}));
    EXPECT_EQ(plugin.ExpertItem(), nullptr);
    EXPECT_EQ(PluginHost::Registered.size(), 1u);
}

// The IDE's failure stops the registration at that step; what was obtained
// before is dropped all the same.
TEST(ExpertEntry, AHostCallThatThrowsStopsOnlyTheRegistration)
{
    const struct {
        std::string throwAt;
        Log log;
    } cases[] = {
        {"MainMenu", {"MainWindowHandle()"}},
        {"ItemByName", {"MainWindowHandle()", "MainMenu()", "DropReference(MainMenu)"}},
        {"PositionInParent",
         {"MainWindowHandle()", "MainMenu()", "ItemByName(ToolsGalleryItem)", "DropReference(ToolsGalleryItem)",
          "DropReference(MainMenu)"}},
        {"ParentItem",
         {"MainWindowHandle()", "MainMenu()", "ItemByName(ToolsGalleryItem)", "PositionInParent(ToolsGalleryItem)",
          "DropReference(ToolsGalleryItem)", "DropReference(MainMenu)"}},
        {"InsertChildItem",
         {"MainWindowHandle()", "MainMenu()", "ItemByName(ToolsGalleryItem)", "PositionInParent(ToolsGalleryItem)",
          "ParentItem(ToolsGalleryItem)", "DropReference(ToolsGalleryItem)", "DropReference(ToolsMenu)",
          "DropReference(MainMenu)"}},
        {"DropReference", Log(kRegistration.begin(), kRegistration.end() - 3)},
    };
    for (const auto& [throwAt, log] : cases) {
        PluginHost plugin;
        plugin.Host.ThrowAt = throwAt;
        EXPECT_TRUE(plugin.Initialise()) << throwAt;
        EXPECT_EQ(plugin.Host.Log, log) << throwAt;
        EXPECT_EQ(PluginHost::Registered.size(), 1u) << throwAt;
        EXPECT_NE(plugin.Done, nullptr) << throwAt;
    }
}

TEST(ExpertEntry, AMainWindowThatCannotBeHadGivesFalseAndALaterCallMaySucceed)
{
    PluginHost plugin;
    plugin.Host.ThrowAt = "MainWindowHandle";
    plugin.Done = SentinelDone;
    EXPECT_FALSE(plugin.Initialise());
    EXPECT_EQ(plugin.Done, SentinelDone);
    EXPECT_TRUE(PluginHost::Registered.empty());

    plugin.Host.ThrowAt.clear();
    EXPECT_TRUE(plugin.Initialise());
    EXPECT_EQ(PluginHost::Registered.size(), 1u);
}

TEST(ExpertEntry, TheExpertAnswersAtItsPositions)
{
    PluginHost plugin;
    ASSERT_TRUE(plugin.Initialise());
    void* expert = PluginHost::Registered.at(0);

    const std::pair<int, std::string> texts[] = {{3, "Brimvex"}, {4, ""}, {5, ""}, {6, ""}, {10, "BVX100"}, {11, ""}};
    for (const auto& [position, text] : texts)
        EXPECT_EQ(CallAt<std::string>(expert, position), text) << "position " << position;
    EXPECT_EQ(CallAt<TExpertKind>(expert, 8), TExpertKind{3});
    for (int position : {7, 9, 12})
        CallAt<void>(expert, position);
    EXPECT_EQ(CallAt<std::int32_t>(expert, 2), 2);
    EXPECT_EQ(CallAt<std::int32_t>(expert, 0), 2);
    EXPECT_EQ(CallAt<std::int32_t>(expert, 1), 1);  // the host's reference remains, dropped by the host at the end
    EXPECT_EQ(plugin.Host.Log, kRegistration);  // no answer calls the host or opens a window
    EXPECT_EQ(VisibleWindowCount(), 0);
}

TEST(ExpertEntry, TheDoneProcedureChangesNothing)
{
    PluginHost plugin;
    ASSERT_TRUE(plugin.Initialise());
    plugin.Done();
    EXPECT_EQ(plugin.Host.Log, kRegistration);
    EXPECT_NE(plugin.ExpertItem(), nullptr);
    EXPECT_FALSE(plugin.Initialise());  // the services are still the library's
}

}  // namespace
