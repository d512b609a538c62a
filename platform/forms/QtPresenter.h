// The presenter of the real programs: Qt's message boxes, file dialogs and a
// modal loop. Without a QApplication a message box goes to standard error, and
// a question is answered No.
#pragma once

#include "platform/forms/Presenter.h"

class TQtPresenter : public TPresenter {
public:
    void ShowBox(const std::string& text, const std::string& caption, TBoxIcon icon) override;
    bool AskYesNo(const std::string& text, const std::string& caption) override;
    std::optional<std::string> ChooseFile(TFileDialogKind kind, const std::string& fileName) override;
    int ShowModal(TForm& form) override;
};
