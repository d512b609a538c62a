// The editor area of the IDE stand-in: one read-only tab per open module,
// labelled with its file's name. A module already open is brought forward,
// showing what its file holds now, instead of being opened twice.
#pragma once

#include <QTabWidget>
#include <string>

class QPlainTextEdit;

class ModuleTabs : public QTabWidget {
public:
    explicit ModuleTabs(QWidget* parent);

    // Opens the file (a Windows-1251 name) as a module and makes its tab the
    // current one. Throws Exception naming the file when it cannot be read,
    // leaving the tabs as they were.
    void OpenModule(const std::string& fileName);
    void CloseCurrentModule();
    QPlainTextEdit* Module(int index) const;
    QString CurrentModuleName() const;  // as its tab shows it; empty when none is open

private:
    int FindModule(const QString& key) const;
};
