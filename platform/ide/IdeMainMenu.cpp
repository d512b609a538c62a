// Finding a menu item by its name: the object name of its action, depth first
// in the order the menus show their items.
#include "platform/ide/IdeMainMenu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "platform/forms/QtText.h"
#include "platform/ide/IdeMenuItem.h"
#include "platform/ide/IdeWindow.h"

namespace {

QAction* FindItem(const QList<QAction*>& items, const QString& name)
{
    for (QAction* item : items) {
        if (item->objectName() == name)
            return item;
        if (item->menu())
            if (QAction* found = FindItem(item->menu()->actions(), name))
                return found;
    }
    return nullptr;
}

}  // namespace

IdeMainMenu::IdeMainMenu(HostObjects& arena, IdeWindow* window) : HostObject(arena), window_(window) {}

HostMenuItem* IdeMainMenu::ItemByName(const std::string& name)
{
    if (!window_ || name.empty())
        return nullptr;
    QAction* item = FindItem(window_->menuBar()->actions(), FromCp1251(name));
    return item ? new IdeMenuItem(Arena(), window_, item) : nullptr;
}
