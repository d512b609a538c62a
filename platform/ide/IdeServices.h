// The IDE's services as experts reach them (`HostServices`): the main window
// for their dialogs to stand over, the main menu, and the opening of a module
// in the editor.
#pragma once

#include <QPointer>

#include "platform/hostapi/HostServices.h"
#include "platform/ide/HostObjects.h"

class IdeWindow;

class IdeServices final : public Referenced<IdeServices, HostServices>, public HostObject {
public:
    IdeServices(HostObjects& arena, IdeWindow* window);

    HWND MainWindowHandle() override;
    HostMainMenu* MainMenu() override;
    // Opens the file named by the first text; the other arguments have no use
    // in this IDE. False, and the reason in the messages pane, when it cannot.
    bool OpenModule(const std::string& fileName, const std::string&, const std::string&, const std::string&,
                    TInterface*, TInterface*, TInterface*, TModuleFlags) override;

private:
    QPointer<IdeWindow> window_;
};
