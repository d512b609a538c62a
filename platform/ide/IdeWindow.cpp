// The main window's parts and menus. The Tools menu has items of the IDE's own
// before and after the gallery item, so that an item inserted after it shows
// where it went.
#include "platform/ide/IdeWindow.h"

#include <QAction>
#include <QDockWidget>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>

#include "platform/forms/QtText.h"
#include "platform/ide/ModuleTabs.h"
#include "platform/ide/StandardError.h"
#include "platform/text/Exception.h"

namespace {

constexpr int kInitialWidth = 800;
constexpr int kInitialHeight = 600;
constexpr int kMessagesHeight = 120;

// The menu and the item of the bar that opens it share the name, so that
// experts find either.
QMenu* AddMenu(QMenuBar* bar, const QString& caption, const QString& name)
{
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    return menu;
}

QAction* AddItem(QMenu* menu, const QString& caption, const QString& name)
{
    QAction* item = menu->addAction(caption);
    item->setObjectName(name);
    return item;
}

// The IDE's name, then the current module's when one is open. "[*]" in a
// caption is Qt's mark of a modified document; "[*][*]" shows "[*]".
QString Caption(QString moduleName)
{
    const QString title = QStringLiteral("IDE");
    if (moduleName.isEmpty())
        return title;
    return title + QStringLiteral(" - ") + moduleName.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
}

}  // namespace

IdeWindow::IdeWindow() : editor_(new ModuleTabs(this)), messages_(new QListWidget)
{
    setObjectName(QStringLiteral("IdeWindow"));
    resize(kInitialWidth, kInitialHeight);
    move(screen()->availableGeometry().center() - rect().center());  // where the experts' dialogs centre too
    setCentralWidget(editor_);

    messages_->setObjectName(QStringLiteral("Messages"));
    messages_->setUniformItemSizes(true);  // one line each: a new line costs no layout of the others
    scrollToLastMessage_.setSingleShot(true);
    connect(&scrollToLastMessage_, &QTimer::timeout, messages_, &QListWidget::scrollToBottom);
    auto* dock = new QDockWidget(QStringLiteral("Messages"), this);
    dock->setObjectName(QStringLiteral("MessagesPane"));
    dock->setWidget(messages_);
    dock->setFeatures(QDockWidget::DockWidgetClosable);
    addDockWidget(Qt::BottomDockWidgetArea, dock);
    resizeDocks({dock}, {kMessagesHeight}, Qt::Vertical);

    BuildMenus();
    ShowCurrentModuleInCaption();
    connect(editor_, &QTabWidget::currentChanged, this, &IdeWindow::ShowCurrentModuleInCaption);
}

void IdeWindow::ShowOnScreen()
{
    if (screen()->availableGeometry().contains(geometry()))
        show();
    else
        showMaximized();
}

void IdeWindow::BuildMenus()
{
    menuBar()->setNativeMenuBar(false);  // the experts' items must be in this window's own menu

    QMenu* file = AddMenu(menuBar(), QStringLiteral("&File"), QStringLiteral("FileMenu"));
    connect(AddItem(file, QStringLiteral("&Close Module"), QStringLiteral("FileCloseItem")), &QAction::triggered,
            editor_, &ModuleTabs::CloseCurrentModule);
    file->addSeparator();
    connect(AddItem(file, QStringLiteral("E&xit"), QStringLiteral("FileExitItem")), &QAction::triggered, this,
            &QWidget::close);

    QMenu* tools = AddMenu(menuBar(), QStringLiteral("&Tools"), QStringLiteral("ToolsMenu"));
    QAction* showMessages = findChild<QDockWidget*>(QStringLiteral("MessagesPane"))->toggleViewAction();
    showMessages->setText(QStringLiteral("&Messages"));
    showMessages->setObjectName(QStringLiteral("ToolsMessagesItem"));
    tools->addAction(showMessages);
    connect(AddItem(tools, QStringLiteral("&Gallery..."), QStringLiteral("ToolsGalleryItem")), &QAction::triggered,
            this, &IdeWindow::ShowGallery);
    connect(AddItem(tools, QStringLiteral("C&lear Messages"), QStringLiteral("ToolsClearMessagesItem")),
            &QAction::triggered, messages_, &QListWidget::clear);
}

bool IdeWindow::OpenModule(const std::string& fileName)
{
    try {
        editor_->OpenModule(fileName);
        return true;
    } catch (const Exception& error) {
        ReportMessage(FromCp1251(error.Message()));
        return false;
    }
}

// Also on the standard error, for a session without a display or a log.
void IdeWindow::ReportMessage(const QString& text)
{
    WriteStandardErrorLine(QStringLiteral("ide: ") + text);
    messages_->addItem(text);
    scrollToLastMessage_.start();
}

QStringList IdeWindow::Messages() const
{
    QStringList lines;
    for (int i = 0; i < messages_->count(); ++i)
        lines += messages_->item(i)->text();
    return lines;
}

void IdeWindow::ShowCurrentModuleInCaption()
{
    setWindowTitle(Caption(editor_->CurrentModuleName()));
}

void IdeWindow::ShowGallery()
{
    const QStringList lines = galleryLines_ ? galleryLines_() : QStringList();
    auto* gallery = new QMessageBox(QMessageBox::NoIcon, QStringLiteral("Gallery"),
                                    lines.isEmpty() ? QStringLiteral("No experts are loaded.") : lines.join(u'\n'),
                                    QMessageBox::Close, this);
    gallery->setAttribute(Qt::WA_DeleteOnClose);
    gallery->open();
}
