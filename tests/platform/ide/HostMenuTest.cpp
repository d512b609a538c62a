// The host objects over the real Qt menus and editor: items found by name in
// any submenu, an item's position and parent, a child inserted where it was
// asked for with its caption, name, hint and flags, a click that calls the
// handler's operation on its object, a module opened through the services,
// and all of it reached through the raw tables at the numbered positions.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>
#include <stdexcept>

#include "platform/ide/HostObjects.h"
#include "platform/ide/IdeServices.h"
#include "platform/ide/IdeWindow.h"
#include "platform/ide/ModuleTabs.h"
#include "platform/text/Exception.h"
#include "tests/platform/hostapi/RawTable.h"
#include "tests/support/TempDir.h"

namespace {

constexpr int kEnabledFlag = 1;
constexpr int kVisibleFlag = 2;
constexpr int kCheckedFlag = 3;

// The object that a click handler is bound to.
struct ClickTarget {
    int clicks = 0;
    HostMenuItem* sender = nullptr;
    std::int32_t senderPosition = -1;

    void Clicked(HostMenuItem* item)
    {
        ++clicks;
        sender = item;
        senderPosition = item->PositionInParent();
    }
    void Fails(HostMenuItem*) { throw std::runtime_error("the handler failed"); }
};

QStringList ItemNames(const QMenu* menu)
{
    QStringList names;
    for (const QAction* item : menu->actions())
        names += item->objectName();
    return names;
}

class HostMenu : public ::testing::Test {
protected:
    ~HostMenu() override { EXPECT_EQ(objects_.Count(), 1u) << "a reference that the test took was not dropped"; }

    // The item of that name, dropped by the test when done with it.
    HostMenuItem* Item(const std::string& name)
    {
        HostMainMenu* menu = services_->MainMenu();
        HostMenuItem* item = menu->ItemByName(name);
        menu->DropReference();
        return item;
    }
    QMenu* ToolsMenu() const { return window_.findChild<QMenu*>(QStringLiteral("ToolsMenu")); }
    QAction* Action(const char* name) const { return window_.findChild<QAction*>(QString::fromLatin1(name)); }

    // Inserts a child of parentName at index with the given handler.
    void Insert(const std::string& parentName, std::int32_t index, const std::string& name, HostMenuClick onClick,
                TMenuFlags flags = TMenuFlags().Include(kEnabledFlag).Include(kVisibleFlag))
    {
        HostMenuItem* parent = Item(parentName);
        ASSERT_NE(parent, nullptr) << parentName;
        HostMenuItem* item = nullptr;
        try {
            item = parent->InsertChildItem(index, "Пункт " + name, name, "Подсказка", 0, 0, 0, flags, onClick);
        } catch (...) {
            parent->DropReference();
            throw;
        }
        item->DropReference();
        parent->DropReference();
    }

    HostObjects objects_;
    IdeWindow window_;
    IdeServices* services_ = new IdeServices(objects_, &window_);
    ClickTarget target_;
};

TEST_F(HostMenu, FindsItemsByNameInEverySubmenu)
{
    for (const char* name : {"ToolsGalleryItem", "FileExitItem", "ToolsMenu"}) {
        HostMenuItem* item = Item(name);
        EXPECT_NE(item, nullptr) << name;
        if (item)
            item->DropReference();
    }
    EXPECT_EQ(Item("NoSuchItem"), nullptr);
    EXPECT_EQ(Item(""), nullptr);
}

TEST_F(HostMenu, GivesPositionsAndParentsUpToTheBar)
{
    HostMenuItem* gallery = Item("ToolsGalleryItem");
    EXPECT_EQ(gallery->PositionInParent(), 1);
    HostMenuItem* tools = gallery->ParentItem();
    EXPECT_EQ(tools->PositionInParent(), 1);
    HostMenuItem* bar = tools->ParentItem();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->PositionInParent(), -1);
    EXPECT_EQ(bar->ParentItem(), nullptr);
    for (HostMenuItem* item : {gallery, tools, bar})
        item->DropReference();
}

TEST_F(HostMenu, InsertsAChildWhereAskedWithItsTextsAndFlags)
{
    HostMenuItem* gallery = Item("ToolsGalleryItem");
    const std::int32_t after = gallery->PositionInParent() + 1;
    gallery->DropReference();
    Insert("ToolsMenu", after, "Inserted", BindMenuClick<&ClickTarget::Clicked>(&target_));
    EXPECT_EQ(ItemNames(ToolsMenu()),
              (QStringList{QStringLiteral("ToolsMessagesItem"), QStringLiteral("ToolsGalleryItem"),
                           QStringLiteral("Inserted"), QStringLiteral("ToolsClearMessagesItem")}));
    QAction* inserted = Action("Inserted");
    EXPECT_EQ(inserted->text(), QStringLiteral(u"Пункт Inserted"));
    EXPECT_EQ(inserted->statusTip(), QStringLiteral(u"Подсказка"));
    EXPECT_TRUE(inserted->isEnabled());
    EXPECT_TRUE(inserted->isVisible());
    EXPECT_FALSE(inserted->isChecked());
}

TEST_F(HostMenu, FlagsSetEnabledVisibleAndChecked)
{
    Insert("ToolsMenu", 0, "Hidden", {}, TMenuFlags());
    Insert("ToolsMenu", 0, "Checked", {}, TMenuFlags().Include(kVisibleFlag).Include(kCheckedFlag));
    EXPECT_FALSE(Action("Hidden")->isEnabled());
    EXPECT_FALSE(Action("Hidden")->isVisible());
    EXPECT_FALSE(Action("Checked")->isEnabled());
    EXPECT_TRUE(Action("Checked")->isVisible());
    EXPECT_TRUE(Action("Checked")->isChecked());
}

TEST_F(HostMenu, InsertsAtTheEndAndRefusesAnIndexOutsideTheMenu)
{
    const std::int32_t count = std::int32_t(ToolsMenu()->actions().size());
    Insert("ToolsMenu", count, "Last", {});
    EXPECT_EQ(ItemNames(ToolsMenu()).last(), QStringLiteral("Last"));
    for (std::int32_t index : {-1, count + 2})
        EXPECT_THROW(Insert("ToolsMenu", index, "Outside", {}), Exception) << index;
    EXPECT_EQ(Action("Outside"), nullptr);
}

TEST_F(HostMenu, AChildOfAPlainItemMakesItASubmenu)
{
    Insert("FileExitItem", 0, "Nested", {});
    ASSERT_NE(Action("FileExitItem")->menu(), nullptr);
    EXPECT_EQ(ItemNames(Action("FileExitItem")->menu()), QStringList{QStringLiteral("Nested")});
}

TEST_F(HostMenu, AClickCallsTheOperationOnItsObjectWithTheItem)
{
    Insert("ToolsMenu", 2, "Inserted", BindMenuClick<&ClickTarget::Clicked>(&target_));
    Action("Inserted")->trigger();
    EXPECT_EQ(target_.clicks, 1);
    EXPECT_NE(target_.sender, nullptr);
    EXPECT_EQ(target_.senderPosition, 2);
    ToolsMenu()->actions()[2]->trigger();
    EXPECT_EQ(target_.clicks, 2);
}

TEST_F(HostMenu, AHandlerThatThrowsIsReportedAndTheIdeGoesOn)
{
    Insert("ToolsMenu", 2, "Failing", BindMenuClick<&ClickTarget::Fails>(&target_));
    Action("Failing")->trigger();
    EXPECT_EQ(window_.Messages(), QStringList{QStringLiteral("The menu item \"Failing\" failed: the handler failed")});
}

TEST_F(HostMenu, ServicesOpenAModuleAndGiveTheMainWindow)
{
    TempDir dir;
    const std::string path = dir.Write("Unit1.cpp", "x\r\n");
    EXPECT_EQ(services_->MainWindowHandle(), static_cast<QWidget*>(&window_));
    EXPECT_TRUE(services_->OpenModule(path, "", "", "", nullptr, nullptr, nullptr, TModuleFlags()));
    EXPECT_EQ(window_.Editor()->count(), 1);
    EXPECT_FALSE(services_->OpenModule(dir.Path("none.cpp"), "", "", "", nullptr, nullptr, nullptr, TModuleFlags()));
    EXPECT_EQ(window_.Messages().size(), 1);
}

// The host objects' second base (their place in the arena) must leave the
// interface's table first and its positions as they are.
TEST_F(HostMenu, TheOperationsStandAtTheirPositionsInTheRawTables)
{
    TempDir dir;
    const std::string module = dir.Write("Unit1.cpp", "x");
    void* services = static_cast<HostServices*>(services_);
    EXPECT_EQ(CallAt<HWND>(services, 14), static_cast<QWidget*>(&window_));
    EXPECT_EQ(CallAt<std::int32_t>(services, 2), 2);
    void* menu = CallAt<HostMainMenu*>(services, 33);
    const std::string galleryName = "ToolsGalleryItem";
    void* gallery = CallAt<HostMenuItem*>(menu, 4, &galleryName);
    ASSERT_NE(gallery, nullptr);
    EXPECT_EQ(CallAt<std::int32_t>(gallery, 4), 1);
    void* tools = CallAt<HostMenuItem*>(gallery, 8);
    ASSERT_NE(tools, nullptr);
    const std::string caption = "Brimvex++", name = "Brimvex", hint;
    void* inserted = CallAt<HostMenuItem*>(
        tools, 23, std::int32_t{2}, &caption, &name, &hint, std::int32_t{0}, std::int32_t{0}, std::int32_t{0},
        TMenuFlags().Include(kEnabledFlag).Include(kVisibleFlag), BindMenuClick<&ClickTarget::Clicked>(&target_));
    const std::string empty;
    EXPECT_TRUE(CallAt<bool>(services, 42, &module, &empty, &empty, &empty, static_cast<TInterface*>(nullptr),
                             static_cast<TInterface*>(nullptr), static_cast<TInterface*>(nullptr), TModuleFlags()));
    for (void* reference : {inserted, gallery, tools, menu})
        EXPECT_EQ(CallAt<std::int32_t>(reference, 1), 0);
    EXPECT_EQ(ItemNames(ToolsMenu())[2], QStringLiteral("Brimvex"));
    Action("Brimvex")->trigger();
    EXPECT_EQ(target_.clicks, 1);
    EXPECT_EQ(window_.Editor()->count(), 1);
}

}  // namespace
