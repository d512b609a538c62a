// Window roles through an accessibility factory of the layer's own, asked
// before Qt's: it answers for the windows given a role and leaves every other
// object to Qt. A plugin's copy of the layer answers for its own windows only
// and takes its factory away as it is unloaded.
#include "platform/forms/WindowRole.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

namespace {

constexpr const char* kRoleProperty = "windowRole";
constexpr const char* kFactoryProperty = "windowRoleFactory";  // which copy of the layer set the role

class TWindowAccessible : public QAccessibleWidget {
public:
    explicit TWindowAccessible(QWidget* window) : QAccessibleWidget(window) {}

    // Read at every call: the role may change after a screen reader first asked.
    QAccessible::Role role() const override
    {
        const auto role = static_cast<TWindowRole>(widget()->property(kRoleProperty).toInt());
        return role == TWindowRole::Dialog ? QAccessible::Dialog : QAccessible::Window;
    }
};

QAccessibleInterface* WindowAccessible(const QString& /*className*/, QObject* object);

QVariant ThisCopy()
{
    return QVariant::fromValue(reinterpret_cast<quintptr>(&WindowAccessible));
}

QAccessibleInterface* WindowAccessible(const QString& /*className*/, QObject* object)
{
    if (!object || !object->isWidgetType() || object->property(kFactoryProperty) != ThisCopy())
        return nullptr;
    return new TWindowAccessible(static_cast<QWidget*>(object));
}

class TWindowFactory {
public:
    TWindowFactory() { QAccessible::installFactory(WindowAccessible); }
    ~TWindowFactory() { QAccessible::removeFactory(WindowAccessible); }
    TWindowFactory(const TWindowFactory&) = delete;
    TWindowFactory& operator=(const TWindowFactory&) = delete;
};

}  // namespace

void SetWindowRole(QWidget* window, TWindowRole role)
{
    static const TWindowFactory factory;
    window->setProperty(kRoleProperty, static_cast<int>(role));
    window->setProperty(kFactoryProperty, ThisCopy());
}
