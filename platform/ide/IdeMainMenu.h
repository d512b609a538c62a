// The IDE's main menu as experts reach it (`HostMainMenu`): the window's menu
// bar, searched by item name through every submenu.
#pragma once

#include <QPointer>

#include "platform/hostapi/HostMainMenu.h"
#include "platform/ide/HostObjects.h"

class IdeWindow;

class IdeMainMenu final : public Referenced<IdeMainMenu, HostMainMenu>, public HostObject {
public:
    IdeMainMenu(HostObjects& arena, IdeWindow* window);

    HostMenuItem* ItemByName(const std::string& name) override;  // null when no item has that name

private:
    QPointer<IdeWindow> window_;
};
