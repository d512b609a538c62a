// The recording host: every operation logs itself as "Operation(arguments)"
// before it acts, so that a test sees the calls an expert makes in order.
#include "tests/platform/hostapi/RecordingHost.h"

#include <algorithm>
#include <stdexcept>

namespace {

std::string Pointer(const void* reference)
{
    return reference ? "object" : "null";
}

void DropAll(TInterface* object)
{
    while (object->DropReference() > 0) {}
}

}  // namespace

RecordingMenuItem::RecordingMenuItem(RecordingHost& host, RecordingMenuItem* parent, std::string name,
                                     std::string caption)
    : Name(std::move(name)), Caption(std::move(caption)), host_(host), parent_(parent)
{
    host_.items_.push_back(this);
}

std::int32_t RecordingMenuItem::DropReference()
{
    host_.Record("DropReference(" + Name + ")");
    return Referenced::DropReference();
}

std::int32_t RecordingMenuItem::PositionInParent()
{
    host_.Record("PositionInParent(" + Name + ")");
    const auto& siblings = parent_->Children;
    return static_cast<std::int32_t>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

HostMenuItem* RecordingMenuItem::ParentItem()
{
    host_.Record("ParentItem(" + Name + ")");
    parent_->AddReference();
    return parent_;
}

HostMenuItem* RecordingMenuItem::InsertChildItem(std::int32_t index, const std::string& caption,
                                                 const std::string& name, const std::string& hint,
                                                 std::int32_t shortCut, std::int32_t helpContext,
                                                 std::int32_t groupIndex, TMenuFlags flags, HostMenuClick onClick)
{
    host_.Record("InsertChildItem(" + Name + ", " + std::to_string(index) + ", " + caption + ", " + name + ", " + hint +
                 ", " + std::to_string(shortCut) + ", " + std::to_string(helpContext) + ", " +
                 std::to_string(groupIndex) + ", " + std::to_string(flags.Value()) + ", " + Pointer(onClick.Data) +
                 ")");
    if (index < 0 || index > static_cast<std::int32_t>(Children.size()))
        throw std::out_of_range("menu index out of range");
    auto* item = new RecordingMenuItem(host_, this, name, caption);
    item->onClick_ = onClick;
    Children.insert(Children.begin() + index, item);
    return item;
}

RecordingMenuItem* RecordingMenuItem::AddChild(const std::string& name, const std::string& caption)
{
    auto* item = new RecordingMenuItem(host_, this, name, caption);
    Children.push_back(item);
    return item;
}

RecordingMenuItem* RecordingMenuItem::Find(const std::string& name)
{
    if (Name == name)
        return this;
    for (RecordingMenuItem* child : Children)
        if (RecordingMenuItem* found = child->Find(name))
            return found;
    return nullptr;
}

std::int32_t RecordingMainMenu::DropReference()
{
    host_.Record("DropReference(MainMenu)");
    return Referenced::DropReference();
}

HostMenuItem* RecordingMainMenu::ItemByName(const std::string& name)
{
    host_.Record("ItemByName(" + name + ")");
    RecordingMenuItem* item = host_.MenuBar().Find(name);
    if (item)
        item->AddReference();
    return item;
}

std::int32_t RecordingServices::DropReference()
{
    host_.Record("DropReference(Services)");
    return Referenced::DropReference();
}

HWND RecordingServices::MainWindowHandle()
{
    host_.Record("MainWindowHandle()");
    return host_.MainWindow;
}

HostMainMenu* RecordingServices::MainMenu()
{
    host_.Record("MainMenu()");
    host_.mainMenu_->AddReference();
    return host_.mainMenu_;
}

bool RecordingServices::OpenModule(const std::string& fileName, const std::string& text1, const std::string& text2,
                                   const std::string& text3, TInterface* reference1, TInterface* reference2,
                                   TInterface* reference3, TModuleFlags flags)
{
    host_.Record("OpenModule(" + fileName + ", " + text1 + ", " + text2 + ", " + text3 + ", " + Pointer(reference1) +
                 ", " + Pointer(reference2) + ", " + Pointer(reference3) + ", " + std::to_string(flags.Value()) + ")");
    return true;
}

RecordingHost::RecordingHost(const std::vector<std::string>& toolsItems)
    : menuBar_(new RecordingMenuItem(*this, nullptr, "MenuBar", {})),
      tools_(menuBar_->AddChild("ToolsMenu", "Tools")),
      mainMenu_(new RecordingMainMenu(*this)),
      services_(new RecordingServices(*this))
{
    menuBar_->AddChild("HelpMenu", "Help");
    for (const std::string& name : toolsItems)
        tools_->AddChild(name, name);
}

// Frees every object whatever references remain: an expert's failure paths
// leave some undropped.
RecordingHost::~RecordingHost()
{
    ThrowAt.clear();
    DropAll(services_);
    DropAll(mainMenu_);
    for (RecordingMenuItem* item : items_)
        DropAll(item);
}

void RecordingHost::Record(const std::string& call)
{
    if (!ThrowAt.empty() && call.rfind(ThrowAt + "(", 0) == 0)
        throw std::runtime_error("the host refuses " + ThrowAt);
    Log.push_back(call);
}
