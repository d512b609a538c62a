// The presenter that tests install in place of Qt's: it records every message
// box and question, answers file dialogs and questions from queues and plays a
// queued action on every modal form. Constructing it puts it in charge;
// destroying it restores the previous presenter. Message boxes work without a
// QApplication.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/forms/Presenter.h"

struct TShownBox {
    std::string Text;
    std::string Caption;
    TBoxIcon Icon;
};

struct TShownFileDialog {
    TFileDialogKind Kind;
    std::string FileName;  // the dialog's file name when it was shown
};

class TScriptedPresenter : public TPresenter {
public:
    using TModalAction = std::function<void(TForm&)>;

    TScriptedPresenter();
    ~TScriptedPresenter() override;
    TScriptedPresenter(const TScriptedPresenter&) = delete;
    TScriptedPresenter& operator=(const TScriptedPresenter&) = delete;

    // Answers for the next file dialogs, in order; with none left a dialog is cancelled.
    void AnswerFile(const std::string& path);
    void CancelFile();

    // Answers for the next questions, in order; with none left a question is answered No.
    void AnswerQuestion(bool yes);

    // Acts on the next modal form, then closes it with result; without a
    // result the form closes with what the action left in ModalResult (the
    // close box, Cancel, when it left none). With none left a form is closed at once.
    void OnModal(TModalAction action, int result);
    void OnModal(TModalAction action);

    const std::vector<TShownBox>& Boxes() const { return boxes_; }
    const std::vector<TShownBox>& Questions() const { return questions_; }
    const std::vector<TShownFileDialog>& FileDialogs() const { return fileDialogs_; }
    const std::vector<std::string>& ModalForms() const { return modalForms_; }  // their names
    void ClearBoxes() { boxes_.clear(); }

    void ShowBox(const std::string& text, const std::string& caption, TBoxIcon icon) override;
    bool AskYesNo(const std::string& text, const std::string& caption) override;
    std::optional<std::string> ChooseFile(TFileDialogKind kind, const std::string& fileName) override;
    int ShowModal(TForm& form) override;

private:
    struct TModalStep {
        TModalAction Action;
        std::optional<int> Result;
    };

    TPresenter* previous_;
    std::vector<TShownBox> boxes_;
    std::vector<TShownBox> questions_;
    std::deque<bool> questionAnswers_;
    std::vector<TShownFileDialog> fileDialogs_;
    std::vector<std::string> modalForms_;
    std::deque<std::optional<std::string>> fileAnswers_;
    std::deque<TModalStep> modalSteps_;
};
