// The viewer's start-up: the application, the start folder, the window with
// its catalogue, the message loop, and the general error report when the
// folder or the window cannot be made.
#include "Lorrim/Viewer.h"

#include "Lorrim/ViewerWindow.h"
#include "platform/db/DbErrors.h"
#include "platform/forms/Application.h"
#include "platform/text/Exception.h"

namespace {

constexpr const char* kTitle = "Lorrim";
constexpr int kExitCode = 0;
constexpr int kFailedStartExitCode = 1;

void CreateViewerWindow()
{
    try {
        Application->CreateForm(Form1);
    } catch (const EDatabaseError& error) {
        throw Exception(CatalogueNotOpened(error));
    }
}

}  // namespace

int RunViewer(TStartFolder folder)
{
    try {
        Application->Initialize();
        Application->SetTitle(kTitle);
        EnterStartFolder(folder);
        CreateViewerWindow();
        Application->Run();
    } catch (...) {
        Application->HandleException();
        return kFailedStartExitCode;
    }
    return kExitCode;
}
