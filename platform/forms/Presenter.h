// The one seam for everything that blocks: message boxes, file dialogs and the
// modal showing of a form. The programs present them with Qt; a test installs a
// script in their place, so that no form test needs a display or a timer.
#pragma once

#include <optional>
#include <string>

class TForm;

enum class TBoxIcon { None, Stop };
enum class TFileDialogKind { Open, Save };

class TPresenter {
public:
    virtual ~TPresenter() = default;

    // One OK button, no owner window; texts are Windows-1251 bytes.
    virtual void ShowBox(const std::string& text, const std::string& caption, TBoxIcon icon) = 0;
    // Yes and No buttons, no icon, no owner window; true for Yes.
    virtual bool AskYesNo(const std::string& text, const std::string& caption) = 0;
    // The chosen file's full path in Windows-1251, or nothing when the user cancels.
    virtual std::optional<std::string> ChooseFile(TFileDialogKind kind, const std::string& fileName) = 0;
    // Shows the form modally until it closes; gives its dialog result.
    virtual int ShowModal(TForm& form) = 0;
};

// The presenter in charge: the installed one, else the one over Qt.
TPresenter& Presenter();
// Puts a presenter in charge (nullptr: the one over Qt) and gives the previous one.
TPresenter* InstallPresenter(TPresenter* presenter);
