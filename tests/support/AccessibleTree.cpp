// The walk over QAccessible::queryAccessibleInterface and its children, from
// the window down, as an accessibility bridge reads the same tree.
#include "tests/support/AccessibleTree.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QWidget>
#include <algorithm>

namespace {

bool NeedsName(QAccessible::Role role)
{
    switch (role) {
        case QAccessible::EditableText:
        case QAccessible::ComboBox:
        case QAccessible::List:
        case QAccessible::Table:
        case QAccessible::PushButton:
        case QAccessible::PageTab:
        case QAccessible::MenuItem:
            return true;
        default:
            return false;
    }
}

// What stands inside these is the control's own: a combo box's line and list, items, cells.
bool IsWhole(QAccessible::Role role)
{
    return role == QAccessible::ComboBox || role == QAccessible::List || role == QAccessible::Table;
}

bool HasLetter(const QString& name)
{
    return std::any_of(name.begin(), name.end(), [](QChar c) { return c.isLetter(); });
}

std::string Describe(QAccessibleInterface& control)
{
    const QString object = control.object() ? control.object()->objectName() : QString();
    return std::string(qAccessibleRoleString(control.role())) + " " + object.toStdString() + " \"" +
           control.text(QAccessible::Name).toStdString() + "\"";
}

void Walk(QAccessibleInterface& control, std::vector<std::string>& faults)
{
    if (NeedsName(control.role()) && !HasLetter(control.text(QAccessible::Name)))
        faults.push_back(Describe(control));
    if (IsWhole(control.role()))
        return;
    for (int i = 0; i < control.childCount(); ++i)
        if (QAccessibleInterface* child = control.child(i))
            Walk(*child, faults);
}

}  // namespace

std::vector<std::string> UnnamedControls(QWidget& window)
{
    std::vector<std::string> faults;
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&window);
    if (!root)
        return {"no accessible interface for " + window.objectName().toStdString()};
    if (root->role() != QAccessible::Dialog && root->role() != QAccessible::Window)
        faults.push_back("window " + Describe(*root));
    Walk(*root, faults);
    return faults;
}
