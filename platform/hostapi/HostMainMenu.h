// The IDE's main menu as an expert sees it (`HostMainMenu`).
// Positions as in Interface.h: the order is the ABI.
#pragma once

#include <string>

#include "platform/hostapi/HostMenuItem.h"
#include "platform/hostapi/Interface.h"
#include "platform/hostapi/Placeholder.h"

class HostMainMenu : public TInterface {
public:
    HOSTAPI_PLACEHOLDER(3)
    // The item of that name anywhere in the menu, or null.
    /* 4 */ virtual HostMenuItem* ItemByName(const std::string& name) = 0;

protected:
    ~HostMainMenu() = default;
};
