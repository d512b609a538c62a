// A host for tests of experts: services, a main menu and a menu tree that
// record every call in one log, in the order made, and can be told to throw
// at a named operation. The host keeps one reference to each of its objects
// and drops them when it goes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/hostapi/HostServices.h"

class RecordingHost;

class RecordingMenuItem final : public Referenced<RecordingMenuItem, HostMenuItem> {
public:
    RecordingMenuItem(RecordingHost& host, RecordingMenuItem* parent, std::string name, std::string caption);

    std::int32_t DropReference() override;
    std::int32_t PositionInParent() override;
    HostMenuItem* ParentItem() override;
    // The new item is the host's: the caller gets no reference to drop.
    HostMenuItem* InsertChildItem(std::int32_t index, const std::string& caption, const std::string& name,
                                  const std::string& hint, std::int32_t shortCut, std::int32_t helpContext,
                                  std::int32_t groupIndex, TMenuFlags flags, HostMenuClick onClick) override;

    RecordingMenuItem* AddChild(const std::string& name, const std::string& caption = {});
    RecordingMenuItem* Find(const std::string& name);
    void Click() { onClick_(this); }

    const std::string Name;
    const std::string Caption;
    std::vector<RecordingMenuItem*> Children;

private:
    RecordingHost& host_;
    RecordingMenuItem* parent_;
    HostMenuClick onClick_;
};

class RecordingMainMenu final : public Referenced<RecordingMainMenu, HostMainMenu> {
public:
    explicit RecordingMainMenu(RecordingHost& host) : host_(host) {}
    std::int32_t DropReference() override;
    HostMenuItem* ItemByName(const std::string& name) override;  // gives a reference to drop

private:
    RecordingHost& host_;
};

class RecordingServices final : public Referenced<RecordingServices, HostServices> {
public:
    explicit RecordingServices(RecordingHost& host) : host_(host) {}
    std::int32_t DropReference() override;
    HWND MainWindowHandle() override;
    HostMainMenu* MainMenu() override;  // gives a reference to drop
    bool OpenModule(const std::string& fileName, const std::string& text1, const std::string& text2,
                    const std::string& text3, TInterface* reference1, TInterface* reference2, TInterface* reference3,
                    TModuleFlags flags) override;

private:
    RecordingHost& host_;
};

class RecordingHost {
public:
    // A menu bar whose "Tools" submenu holds these items.
    explicit RecordingHost(const std::vector<std::string>& toolsItems = {"ToolsOptionsItem", "ToolsGalleryItem"});
    ~RecordingHost();
    RecordingHost(const RecordingHost&) = delete;
    RecordingHost& operator=(const RecordingHost&) = delete;

    HostServices* Services() { return services_; }
    RecordingMenuItem& MenuBar() { return *menuBar_; }
    RecordingMenuItem& Tools() { return *tools_; }

    // Logs the call, or throws if it is the operation named in ThrowAt.
    void Record(const std::string& call);

    std::vector<std::string> Log;
    std::string ThrowAt;
    HWND MainWindow = nullptr;

private:
    friend class RecordingMenuItem;
    friend class RecordingServices;
    std::vector<RecordingMenuItem*> items_;  // every item, for the host's references
    RecordingMenuItem* menuBar_;
    RecordingMenuItem* tools_;
    RecordingMainMenu* mainMenu_;
    RecordingServices* services_;
};
