// The scripted presenter: records and answers instead of blocking, so that
// form tests run without a display, a timer or a user.
#include "platform/forms/ScriptedPresenter.h"

#include "platform/forms/Form.h"

TScriptedPresenter::TScriptedPresenter() : previous_(InstallPresenter(this)) {}

TScriptedPresenter::~TScriptedPresenter()
{
    InstallPresenter(previous_);
}

void TScriptedPresenter::AnswerFile(const std::string& path)
{
    fileAnswers_.emplace_back(path);
}

void TScriptedPresenter::CancelFile()
{
    fileAnswers_.emplace_back(std::nullopt);
}

void TScriptedPresenter::AnswerQuestion(bool yes)
{
    questionAnswers_.push_back(yes);
}

void TScriptedPresenter::OnModal(TModalAction action, int result)
{
    modalSteps_.push_back({std::move(action), result});
}

void TScriptedPresenter::OnModal(TModalAction action)
{
    modalSteps_.push_back({std::move(action), std::nullopt});
}

void TScriptedPresenter::ShowBox(const std::string& text, const std::string& caption, TBoxIcon icon)
{
    boxes_.push_back({text, caption, icon});
}

bool TScriptedPresenter::AskYesNo(const std::string& text, const std::string& caption)
{
    questions_.push_back({text, caption, TBoxIcon::None});
    if (questionAnswers_.empty())
        return false;
    const bool yes = questionAnswers_.front();
    questionAnswers_.pop_front();
    return yes;
}

std::optional<std::string> TScriptedPresenter::ChooseFile(TFileDialogKind kind, const std::string& fileName)
{
    fileDialogs_.push_back({kind, fileName});
    if (fileAnswers_.empty())
        return std::nullopt;
    std::optional<std::string> answer = std::move(fileAnswers_.front());
    fileAnswers_.pop_front();
    return answer;
}

int TScriptedPresenter::ShowModal(TForm& form)
{
    modalForms_.push_back(form.Name());
    if (modalSteps_.empty())
        return mrCancel;
    TModalStep step = std::move(modalSteps_.front());
    modalSteps_.pop_front();
    step.Action(form);
    if (step.Result)
        return *step.Result;
    return form.ModalResult() == mrNone ? mrCancel : form.ModalResult();
}
