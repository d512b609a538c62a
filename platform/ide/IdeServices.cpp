// The services over the main window. The window handle is the QWidget that
// the form layer makes an expert's dialogs transient for.
#include "platform/ide/IdeServices.h"

#include "platform/ide/IdeMainMenu.h"
#include "platform/ide/IdeWindow.h"

IdeServices::IdeServices(HostObjects& arena, IdeWindow* window) : HostObject(arena), window_(window) {}

HWND IdeServices::MainWindowHandle()
{
    return static_cast<QWidget*>(window_.data());
}

HostMainMenu* IdeServices::MainMenu()
{
    return new IdeMainMenu(Arena(), window_);
}

bool IdeServices::OpenModule(const std::string& fileName, const std::string&, const std::string&, const std::string&,
                             TInterface*, TInterface*, TInterface*, TModuleFlags)
{
    return window_ && window_->OpenModule(fileName);
}
