// A test expert library that works as an expert should: it registers one
// expert, inserts its item right after the gallery item, and records what the
// IDE does with it (clicks, the done procedure, the expert's destruction).
#include "tests/platform/ide/experts/RecordingExpert.h"

#include "platform/hostapi/Expert.h"
#include "platform/hostapi/HostServices.h"

namespace {

constexpr TExpertKind kKind{3};
constexpr int kEnabledFlag = 1;
constexpr int kVisibleFlag = 2;

RecordingLog theLog;

class RecordingExpert final : public Referenced<RecordingExpert, TIExpert> {
public:
    RecordingExpert() { ++theLog.ExpertsAlive; }
    ~RecordingExpert() { --theLog.ExpertsAlive; }

    std::string ExpertName() override { return "Recording"; }
    std::string ExpertText4() override { return {}; }
    std::string ExpertText5() override { return {}; }
    std::string ExpertText6() override { return {}; }
    void ExpertStep7() override {}
    TExpertKind ExpertKind() override { return kKind; }
    void ExpertStep9() override {}
    std::string ExpertIdentity() override { return "REC1"; }
    std::string ExpertText11() override { return {}; }
    void ExpertStep12() override {}

    void Clicked(HostMenuItem* sender)
    {
        ++theLog.Clicks;
        theLog.ClickHadSender = sender != nullptr;
    }
};

void Done()
{
    ++theLog.DoneCalls;
}

void InsertItem(HostServices* services, RecordingExpert* expert)
{
    HostMainMenu* menu = services->MainMenu();
    HostMenuItem* gallery = menu->ItemByName("ToolsGalleryItem");
    HostMenuItem* tools = gallery->ParentItem();
    HostMenuItem* item = tools->InsertChildItem(gallery->PositionInParent() + 1, "&Recording", kRecordingItemName, "",
                                                0, 0, 0, TMenuFlags().Include(kEnabledFlag).Include(kVisibleFlag),
                                                BindMenuClick<&RecordingExpert::Clicked>(expert));
    item->DropReference();
    gallery->DropReference();
    tools->DropReference();
    menu->DropReference();
}

}  // namespace

extern "C" __attribute__((visibility("default"))) const RecordingLog* RecordingExpertLog()
{
    return &theLog;
}

extern "C" __attribute__((visibility("default"))) bool INITEXPERT0016(HostServices* services, ExpertRegistrar registrar,
                                                                      ExpertDoneProcedure* done)
{
    theLog.HadMainWindow = services->MainWindowHandle() != nullptr;
    auto* expert = new RecordingExpert;
    ++theLog.Registrations;
    registrar(expert);
    InsertItem(services, expert);
    *done = &Done;
    return true;
}
