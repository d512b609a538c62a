// A test host for the expert library: loads a fresh copy of Brimvex.so with
// dlopen (so that every test starts from a library just loaded), offers it the
// recording host's services and a registrar that keeps what it is given, and
// at the end drops the experts and unloads the library.
#pragma once

#include <QWidget>
#include <memory>
#include <vector>

#include "platform/hostapi/Expert.h"
#include "tests/platform/hostapi/RecordingHost.h"
#include "tests/support/TempDir.h"

class PluginHost {
public:
    explicit PluginHost(const std::vector<std::string>& toolsItems = {"ToolsOptionsItem", "ToolsGalleryItem"});
    ~PluginHost();
    PluginHost(const PluginHost&) = delete;
    PluginHost& operator=(const PluginHost&) = delete;

    // The library's INITEXPERT0016 with the host's registrar and done place.
    bool Initialise(HostServices* services);
    bool Initialise() { return Initialise(Host.Services()); }

    // The item that the expert inserted after the gallery item, or null.
    RecordingMenuItem* ExpertItem() { return Host.MenuBar().Find("Brimvex"); }

    TempDir Folder;  // the library's copy; also a place for the tests' files
    RecordingHost Host;
    QWidget MainWindow;  // the host's, which the expert's dialogs stand over
    ExpertDoneProcedure Done = nullptr;
    static std::vector<TIExpert*> Registered;

private:
    void* library_;
    InitExpertFunction initExpert_;
};
