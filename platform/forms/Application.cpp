// The application object: Qt's start, the message loop, and the general
// error report that keeps exceptions of event handlers out of Qt.
#include "platform/forms/Application.h"

#include <QApplication>
#include <algorithm>
#include <cerrno>

#include "platform/forms/Form.h"
#include "platform/forms/MessageTranslation.h"
#include "platform/forms/Presenter.h"
#include "platform/forms/QtStart.h"

namespace {

constexpr const char* kUnknownError = "Unknown error";
constexpr int kExitCode = 0;

// The process name, as the platform's default title is the program's name.
std::string ProgramName()
{
    return program_invocation_short_name;
}

TApplication theApplication;

}  // namespace

TApplication* Application = &theApplication;

TApplication::TApplication() : TComponent(nullptr, "Application"), title_(ProgramName()) {}

void TApplication::Initialize()
{
    if (!QApplication::instance())
        StartQt();
}

void TApplication::Run()
{
    TForm* mainForm = MainForm();
    if (mainForm && !terminated_) {
        mainForm->Show();
        QApplication::exec();
    }
    terminated_ = false;
    mainForm_ = nullptr;
    DestroyComponents();
}

void TApplication::Terminate()
{
    terminated_ = true;
    QCoreApplication::exit(kExitCode);
}

TForm* TApplication::MainForm() const
{
    for (int i = 0; i < ComponentCount(); ++i)
        if (Components(i) == mainForm_)
            return mainForm_;
    return nullptr;  // freed on its own
}

void TApplication::ShowException(const std::exception& error)
{
    Presenter().ShowBox(TranslatedMessage(error.what()) + ".", title_, TBoxIcon::Stop);
}

void TApplication::HandleException()
{
    try {
        throw;
    } catch (const std::exception& error) {
        ShowException(error);
    } catch (...) {
        ShowException(std::runtime_error(kUnknownError));
    }
}

void DispatchEvent(const TNotifyEvent& handler, TObject* sender)
{
    if (!handler)
        return;
    try {
        handler(sender);
    } catch (...) {
        try {
            Application->HandleException();
        } catch (...) {
            // The report itself failed (out of memory): still nothing may reach Qt.
        }
    }
}
