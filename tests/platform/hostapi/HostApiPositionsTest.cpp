// The interfaces' operations called through the raw table of virtual
// operations at their numbered positions, never by name: the positions are
// what an expert built apart from the host relies on. Also the reference
// count's life and the flag sets' bit values.
#include <gtest/gtest.h>

#include "platform/hostapi/Expert.h"
#include "tests/platform/hostapi/RawTable.h"
#include "tests/platform/hostapi/RecordingHost.h"

namespace {

class AnsweringExpert final : public Referenced<AnsweringExpert, TIExpert> {
public:
    explicit AnsweringExpert(std::vector<std::string>& log, bool& destroyed) : log_(log), destroyed_(destroyed) {}
    ~AnsweringExpert() { destroyed_ = true; }

    std::string ExpertName() override { return "name"; }
    std::string ExpertText4() override { return "text4"; }
    std::string ExpertText5() override { return "text5"; }
    std::string ExpertText6() override { return "text6"; }
    void ExpertStep7() override { log_.push_back("step7"); }
    TExpertKind ExpertKind() override { return TExpertKind{3}; }
    void ExpertStep9() override { log_.push_back("step9"); }
    std::string ExpertIdentity() override { return "identity"; }
    std::string ExpertText11() override { return "text11"; }
    void ExpertStep12() override { log_.push_back("step12"); }

private:
    std::vector<std::string>& log_;
    bool& destroyed_;
};

TEST(HostApiPositions, ReferenceCountStartsAtOneAndTheLastDropDestroysTheObject)
{
    std::vector<std::string> log;
    bool destroyed = false;
    TIExpert* expert = new AnsweringExpert(log, destroyed);

    EXPECT_EQ(CallAt<std::int32_t>(expert, 0), 2);  // AddReference
    EXPECT_EQ(CallAt<std::int32_t>(expert, 2), 2);  // InterfaceVersion
    EXPECT_EQ(CallAt<std::int32_t>(expert, 1), 1);  // DropReference
    EXPECT_FALSE(destroyed);
    EXPECT_EQ(CallAt<std::int32_t>(expert, 1), 0);
    EXPECT_TRUE(destroyed);  // and freed as itself: the sanitizer build checks the size and the leak
}

TEST(HostApiPositions, ExpertOperationsStandAtThreeToTwelve)
{
    std::vector<std::string> log;
    bool destroyed = false;
    auto* expert = new AnsweringExpert(log, destroyed);

    const std::vector<std::pair<int, std::string>> texts = {{3, "name"},  {4, "text4"},     {5, "text5"},
                                                            {6, "text6"}, {10, "identity"}, {11, "text11"}};
    for (const auto& [position, text] : texts)
        EXPECT_EQ(CallAt<std::string>(expert, position), text) << "position " << position;
    EXPECT_EQ(CallAt<TExpertKind>(expert, 8), TExpertKind{3});
    for (int position : {7, 9, 12})
        CallAt<void>(expert, position);
    EXPECT_EQ(log, (std::vector<std::string>{"step7", "step9", "step12"}));

    expert->DropReference();
}

TEST(HostApiPositions, ServicesMenuAndItemOperationsStandAtTheirPositions)
{
    RecordingHost host;
    int window = 0;
    host.MainWindow = &window;
    void* services = host.Services();

    EXPECT_EQ(CallAt<HWND>(services, 14), &window);
    void* mainMenu = CallAt<HostMainMenu*>(services, 33);
    const std::string galleryName = "ToolsGalleryItem";
    void* gallery = CallAt<HostMenuItem*>(mainMenu, 4, &galleryName);
    EXPECT_EQ(CallAt<std::int32_t>(gallery, 4), 1);
    void* tools = CallAt<HostMenuItem*>(gallery, 8);
    EXPECT_EQ(tools, &host.Tools());

    bool clicked = false;
    const HostMenuClick onClick = {[](void* data, HostMenuItem*) { *static_cast<bool*>(data) = true; }, &clicked};
    const std::string caption = "Caption", name = "NewItem", hint = "Hint";
    CallAt<HostMenuItem*>(tools, 23, std::int32_t{2}, &caption, &name, &hint, std::int32_t{4}, std::int32_t{5},
                          std::int32_t{6}, TMenuFlags().Include(1).Include(2), onClick);
    const std::string empty;
    const TModuleFlags moduleFlags = TModuleFlags().Include(0).Include(4).Include(7);
    CallAt<bool>(services, 42, &caption, &empty, &hint, &name, static_cast<TInterface*>(nullptr),
                 static_cast<TInterface*>(nullptr), static_cast<TInterface*>(nullptr), moduleFlags);
    for (void* reference : {gallery, tools, mainMenu})
        CallAt<std::int32_t>(reference, 1);

    EXPECT_EQ(host.Log, (std::vector<std::string>{
                            "MainWindowHandle()",
                            "MainMenu()",
                            "ItemByName(ToolsGalleryItem)",
                            "PositionInParent(ToolsGalleryItem)",
                            "ParentItem(ToolsGalleryItem)",
                            "InsertChildItem(ToolsMenu, 2, Caption, NewItem, Hint, 4, 5, 6, 6, object)",
                            "OpenModule(Caption, , Hint, NewItem, null, null, null, 145)",
                            "DropReference(ToolsGalleryItem)",
                            "DropReference(ToolsMenu)",
                            "DropReference(MainMenu)",
                        }));
    ASSERT_EQ(host.Tools().Children.size(), 3u);
    host.Tools().Children[2]->Click();
    EXPECT_TRUE(clicked);
}

TEST(HostApiPositions, InterfaceVersionIsTwoForHostObjects)
{
    RecordingHost host;
    EXPECT_EQ(CallAt<std::int32_t>(host.Services(), 2), 2);
    EXPECT_EQ(CallAt<std::int32_t>(&host.Tools(), 2), 2);
}

TEST(HostApiSets, MembersAreBitsAndOutOfRangeMembersAreRefused)
{
    EXPECT_EQ(TMenuFlags().Include(2).Include(1).Value(), 0x06);
    EXPECT_EQ(TModuleFlags().Include(0).Include(4).Include(7).Value(), 0x0091);
    EXPECT_EQ(TModuleFlags().Include(9).Value(), 0x0200);
    EXPECT_TRUE(TMenuFlags().Include(6).Contains(6));
    EXPECT_FALSE(TMenuFlags().Include(6).Contains(5));
    EXPECT_THROW(TMenuFlags().Include(7), std::out_of_range);
    EXPECT_THROW(TModuleFlags().Include(-1), std::out_of_range);
    static_assert(sizeof(TMenuFlags) == 1 && sizeof(TModuleFlags) == 2);
}

TEST(HostApiPositions, BoundMenuClickCallsTheMemberOnItsObject)
{
    struct Target {
        void Clicked(HostMenuItem* sender) { Sender = sender; }
        HostMenuItem* Sender = nullptr;
    } target;
    RecordingHost host;
    const HostMenuClick click = BindMenuClick<&Target::Clicked>(&target);
    click(&host.Tools());
    EXPECT_EQ(target.Sender, &host.Tools());
}

}  // namespace
