// The IDE stand-in's main window: a menu bar whose Tools menu holds the item
// named "ToolsGalleryItem" (experts insert their items after it), the editor
// area of open modules, and the messages pane where loading and module errors
// are reported. The caption names the current module.
#pragma once

#include <QMainWindow>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <string>

class ModuleTabs;
class QListWidget;

class IdeWindow : public QMainWindow {
public:
    IdeWindow();

    // Shown at its first size over the middle of the screen, or maximised where
    // that size does not fit the screen's free area (a small or scaled screen),
    // so that the window manager keeps its title bar and menu on the screen.
    void ShowOnScreen();

    // Opens the module, or reports in the messages pane why it cannot (false).
    bool OpenModule(const std::string& fileName);
    void ReportMessage(const QString& text);
    QStringList Messages() const;
    ModuleTabs* Editor() const { return editor_; }

    // What the gallery lists: one line for each expert the IDE knows.
    void SetGalleryLines(std::function<QStringList()> lines) { galleryLines_ = std::move(lines); }

private:
    void BuildMenus();
    void ShowGallery();
    void ShowCurrentModuleInCaption();

    ModuleTabs* editor_;
    QListWidget* messages_;
    QTimer scrollToLastMessage_;  // one scroll for the lines of one batch, not one each
    std::function<QStringList()> galleryLines_;
};
