// The IDE's services as an expert sees them (`HostServices`): its main window,
// its main menu, and the opening of a module.
// Positions as in Interface.h: the order is the ABI; the unnumbered operations
// of the IDE are placeholders here.
#pragma once

#include <string>

#include "platform/hostapi/HostMainMenu.h"
#include "platform/hostapi/Interface.h"
#include "platform/hostapi/Placeholder.h"
#include "platform/hostapi/Set.h"

// A window of the IDE, opaque to the expert (the form layer's HWND).
using HWND = void*;

class HostServices : public TInterface {
public:
    HOSTAPI_PLACEHOLDER(3)
    HOSTAPI_PLACEHOLDER(4)
    HOSTAPI_PLACEHOLDER(5)
    HOSTAPI_PLACEHOLDER(6)
    HOSTAPI_PLACEHOLDER(7)
    HOSTAPI_PLACEHOLDER(8)
    HOSTAPI_PLACEHOLDER(9)
    HOSTAPI_PLACEHOLDER(10)
    HOSTAPI_PLACEHOLDER(11)
    HOSTAPI_PLACEHOLDER(12)
    HOSTAPI_PLACEHOLDER(13)
    // The IDE's main window, for the expert's dialogs to stand over.
    /* 14 */ virtual HWND MainWindowHandle() = 0;
    HOSTAPI_PLACEHOLDER(15)
    HOSTAPI_PLACEHOLDER(16)
    HOSTAPI_PLACEHOLDER(17)
    HOSTAPI_PLACEHOLDER(18)
    HOSTAPI_PLACEHOLDER(19)
    HOSTAPI_PLACEHOLDER(20)
    HOSTAPI_PLACEHOLDER(21)
    HOSTAPI_PLACEHOLDER(22)
    HOSTAPI_PLACEHOLDER(23)
    HOSTAPI_PLACEHOLDER(24)
    HOSTAPI_PLACEHOLDER(25)
    HOSTAPI_PLACEHOLDER(26)
    HOSTAPI_PLACEHOLDER(27)
    HOSTAPI_PLACEHOLDER(28)
    HOSTAPI_PLACEHOLDER(29)
    HOSTAPI_PLACEHOLDER(30)
    HOSTAPI_PLACEHOLDER(31)
    HOSTAPI_PLACEHOLDER(32)
    /* 33 */ virtual HostMainMenu* MainMenu() = 0;
    HOSTAPI_PLACEHOLDER(34)
    HOSTAPI_PLACEHOLDER(35)
    HOSTAPI_PLACEHOLDER(36)
    HOSTAPI_PLACEHOLDER(37)
    HOSTAPI_PLACEHOLDER(38)
    HOSTAPI_PLACEHOLDER(39)
    HOSTAPI_PLACEHOLDER(40)
    HOSTAPI_PLACEHOLDER(41)
    // Opens the file as a module; the texts, references and flags are the IDE's to read.
    /* 42 */ virtual bool OpenModule(const std::string& fileName, const std::string& text1, const std::string& text2,
                                     const std::string& text3, TInterface* reference1, TInterface* reference2,
                                     TInterface* reference3, TModuleFlags flags) = 0;

protected:
    ~HostServices() = default;
};
