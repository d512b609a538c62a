// Menu items over QAction. An item's parent is the QMenu (or the bar) that
// shows it; the three numbers of a new item have no use in this IDE.
#include "platform/ide/IdeMenuItem.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "platform/forms/QtText.h"
#include "platform/ide/IdeWindow.h"
#include "platform/text/Exception.h"

namespace {

// The members of a new item's flag set that this IDE reads.
constexpr int kEnabledFlag = 1;
constexpr int kVisibleFlag = 2;
constexpr int kCheckedFlag = 3;

QString ClickFailure(const QString& itemName, const std::exception* error)
{
    return QStringLiteral("The menu item \"%1\" failed: %2")
        .arg(itemName, error ? FromCp1251(error->what()) : QStringLiteral("an exception of unknown type"));
}

void RunClick(HostObjects& arena, IdeWindow* window, QAction* action, const HostMenuClick& onClick)
{
    auto* sender = new IdeMenuItem(arena, window, action);
    try {
        onClick(sender);
    } catch (const std::exception& error) {
        window->ReportMessage(ClickFailure(action->objectName(), &error));
    } catch (...) {
        window->ReportMessage(ClickFailure(action->objectName(), nullptr));
    }
    sender->DropReference();
}

}  // namespace

IdeMenuItem::IdeMenuItem(HostObjects& arena, IdeWindow* window, QAction* action)
    : HostObject(arena), window_(window), action_(action)
{
}

QWidget* IdeMenuItem::Container() const
{
    if (!action_)
        return nullptr;
    for (QObject* shownIn : action_->associatedObjects())
        if (auto* menu = qobject_cast<QMenu*>(shownIn); menu && menu->menuAction() != action_)
            return menu;
    for (QObject* shownIn : action_->associatedObjects())
        if (auto* bar = qobject_cast<QMenuBar*>(shownIn))
            return bar;
    return nullptr;
}

QWidget* IdeMenuItem::ChildContainer()
{
    if (!action_)
        return window_ ? window_->menuBar() : nullptr;
    if (!action_->menu()) {
        auto* submenu = new QMenu(window_);
        submenu->setObjectName(action_->objectName());
        submenu->setTitle(action_->text());
        action_->setMenu(submenu);
    }
    return action_->menu();
}

std::int32_t IdeMenuItem::PositionInParent()
{
    QWidget* container = Container();
    return container ? std::int32_t(container->actions().indexOf(action_.data())) : -1;
}

HostMenuItem* IdeMenuItem::ParentItem()
{
    QWidget* container = Container();
    if (auto* menu = qobject_cast<QMenu*>(container))
        return new IdeMenuItem(Arena(), window_, menu->menuAction());
    if (container)
        return new IdeMenuItem(Arena(), window_, nullptr);
    return nullptr;
}

HostMenuItem* IdeMenuItem::InsertChildItem(std::int32_t index, const std::string& caption, const std::string& name,
                                           const std::string& hint, std::int32_t, std::int32_t, std::int32_t,
                                           TMenuFlags flags, HostMenuClick onClick)
{
    QWidget* container = ChildContainer();
    if (!container)
        throw Exception("Menu item \"" + name + "\" cannot be inserted: its parent is no longer in the menu");
    const QList<QAction*> siblings = container->actions();
    if (index < 0 || index > siblings.size())
        throw Exception("Menu item \"" + name + "\" cannot be inserted at " + std::to_string(index) +
                        ": its menu has " + std::to_string(siblings.size()) + " items");
    auto* item = new QAction(FromCp1251(caption), container);
    item->setObjectName(FromCp1251(name));
    item->setStatusTip(FromCp1251(hint));
    item->setEnabled(flags.Contains(kEnabledFlag));
    item->setVisible(flags.Contains(kVisibleFlag));
    item->setCheckable(flags.Contains(kCheckedFlag));
    item->setChecked(flags.Contains(kCheckedFlag));
    container->insertAction(index < siblings.size() ? siblings[index] : nullptr, item);
    if (onClick.Code)
        QObject::connect(item, &QAction::triggered, item, [&arena = Arena(), window = window_.data(), item, onClick] {
            RunClick(arena, window, item, onClick);
        });
    return new IdeMenuItem(Arena(), window_, item);
}
