// The system's file-open and file-save dialogs: no filter, no title of their
// own, no default extension. Execute shows the dialog and, when the user
// confirms, puts the chosen file's full path into FileName, a Windows-1251 text
// like every other; a file whose name the code page cannot hold is refused there.
#pragma once

#include <string>

#include "platform/forms/Component.h"
#include "platform/forms/Presenter.h"

class TFileDialog : public TComponent {
public:
    const std::string& FileName() const { return fileName_; }
    void SetFileName(const std::string& fileName) { fileName_ = fileName; }
    bool Execute();  // false when the user cancels; FileName then stays

protected:
    TFileDialog(TComponent* owner, const std::string& name, TFileDialogKind kind);

private:
    TFileDialogKind kind_;
    std::string fileName_;
};

class TOpenDialog : public TFileDialog {
public:
    TOpenDialog(TComponent* owner, const std::string& name);
};

class TSaveDialog : public TFileDialog {
public:
    TSaveDialog(TComponent* owner, const std::string& name);
};
