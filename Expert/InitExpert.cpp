// The library's one export, INITEXPERT0016, through which the IDE sets the
// expert up once, and the done procedure it hands back. Nothing thrown inside
// reaches the IDE.
#include "Expert/BrimvexExpert.h"
#include "Expert/HostServicesRef.h"
#include "Expert/RegisterMenuItem.h"
#include "platform/forms/Application.h"

namespace {

constexpr const char* kApplicationTitle = "Brimvex++";  // the caption of the library's error reports

void ExpertDoneProc() {}

// Once the services are known to be there: the library's application stands
// over the IDE's main window and reports under its own title, the done
// procedure is handed back, the expert is registered and its item inserted.
void SetUpExpert(ExpertRegistrar registrar, ExpertDoneProcedure* done)
{
    Application->SetHandle(HostServicesRef->MainWindowHandle());
    Application->SetTitle(kApplicationTitle);
    *done = ExpertDoneProc;
    auto* expert = new Brimvex;
    registrar(expert);
    RegisterMenuItem(expert);
}

}  // namespace

extern "C" [[gnu::visibility("default")]] bool INITEXPERT0016(HostServices* services, ExpertRegistrar registrar,
                                                              ExpertDoneProcedure* done)
{
    if (HostServicesRef)
        return false;
    HostServicesRef = services;
    if (!services)
        return false;
    const ExpertDoneProcedure doneBefore = *done;
    try {
        SetUpExpert(registrar, done);
        return true;
    } catch (...) {
        // Undone as far as it can be, so that the IDE may try again.
        *done = doneBefore;
        HostServicesRef = nullptr;
        return false;
    }
}

static_assert(std::is_same_v<decltype(&INITEXPERT0016), InitExpertFunction>);
