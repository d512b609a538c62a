// A menu item of the IDE as experts reach it (`HostMenuItem`): one item of the
// window's real Qt menus, or the menu bar itself as the parent of the top
// items. Inserting a child makes a real action whose click calls the
// expert's handler with its object.
#pragma once

#include <QPointer>

#include "platform/hostapi/HostMenuItem.h"
#include "platform/ide/HostObjects.h"

class IdeWindow;
class QAction;
class QWidget;

class IdeMenuItem final : public Referenced<IdeMenuItem, HostMenuItem>, public HostObject {
public:
    // A null action is the menu bar.
    IdeMenuItem(HostObjects& arena, IdeWindow* window, QAction* action);

    std::int32_t PositionInParent() override;  // -1 for the bar or an item no longer in a menu
    HostMenuItem* ParentItem() override;  // null for the bar
    HostMenuItem* InsertChildItem(std::int32_t index, const std::string& caption, const std::string& name,
                                  const std::string& hint, std::int32_t shortCut, std::int32_t helpContext,
                                  std::int32_t groupIndex, TMenuFlags flags, HostMenuClick onClick) override;

private:
    QWidget* Container() const;  // where the item is, a QMenu or the bar
    QWidget* ChildContainer();  // where its children go; a submenu is made for the first

    QPointer<IdeWindow> window_;
    QPointer<QAction> action_;
};
