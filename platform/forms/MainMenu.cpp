// Menus over QMenuBar, QMenu and QAction: an item with items opens a
// submenu, any other runs OnClick.
#include "platform/forms/MainMenu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "platform/forms/Application.h"
#include "platform/forms/QtText.h"
#include "platform/forms/FormFont.h"

TMenuItem::TMenuItem(TComponent* owner, const std::string& name) : TComponent(owner, name), action_(new QAction)
{
    action_->setObjectName(FromCp1251(name));
    QObject::connect(action_, &QAction::triggered, [this] { DispatchEvent(OnClick, this); });
}

TMenuItem::~TMenuItem()
{
    delete action_->menu();
    delete action_;
}

std::string TMenuItem::Caption() const
{
    return ToCp1251(action_->text());
}

void TMenuItem::SetCaption(const std::string& caption)
{
    action_->setText(FromCp1251(caption));
}

void TMenuItem::Add(TMenuItem* item)
{
    QMenu* submenu = action_->menu();
    if (!submenu) {
        submenu = new QMenu;
        submenu->setObjectName(action_->objectName());
        submenu->setFont(FormFont());  // a popup is a window of its own: it would take Qt's default font, not the bar's
        action_->setMenu(submenu);
    }
    submenu->addAction(item->Action());
}

void TMenuItem::Click()
{
    action_->trigger();
}

TMainMenu::TMainMenu(TComponent* owner, const std::string& name) : TComponent(owner, name), menuBar_(new QMenuBar)
{
    menuBar_->setObjectName(FromCp1251(name));
    menuBar_->setNativeMenuBar(false);  // the menu belongs in the window, also under a global-menu desktop
}

TMainMenu::~TMainMenu()
{
    delete menuBar_.data();
}

QMenuBar* TMainMenu::MenuBar() const
{
    return menuBar_;
}

void TMainMenu::Add(TMenuItem* item)
{
    menuBar_->addAction(item->Action());
}
