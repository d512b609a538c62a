// Start-up and exit of the IDE stand-in. The host keeps the services'
// first reference for its whole run; experts keep theirs without counting.
#include "platform/ide/Ide.h"

#include <QApplication>
#include <cerrno>

#include "platform/forms/Application.h"
#include "platform/ide/IdeServices.h"
#include "platform/ide/IdeWindow.h"
#include "platform/ide/TerminationSignals.h"
#include "platform/text/SystemError.h"

namespace {

constexpr int kFailedStartExitCode = 1;

}  // namespace

// Members are made in declaration order, so experts_ exists before window_. The callback therefore
// captures this and looks up window_ only when a message comes; nothing may report before the
// window is made.
Ide::Ide()
    : experts_([this](const QString& message) { window_->ReportMessage(message); }),
      window_(std::make_unique<IdeWindow>()),
      services_(new IdeServices(objects_, window_.get()))
{
    window_->SetGalleryLines([this] { return experts_.GalleryLines(); });
}

Ide::~Ide()
{
    // FinishAll can still report through the window, so it goes first. The window takes with it
    // the menu items whose click handlers point into the libraries, so it has to go before
    // CloseAll unloads that code.
    experts_.FinishAll();
    window_.reset();
    experts_.CloseAll();
}

void Ide::Start()
{
    window_->ShowOnScreen();
    experts_.LoadRegistered(services_);
}

int RunIde(const std::function<void()>& prepare)
{
    Application->Initialize();
    try {
        prepare();
    } catch (...) {
        Application->HandleException();
        return kFailedStartExitCode;
    }
    Ide ide;
    // Connected before Start, so that the signals are handled before the first expert is loaded.
    if (!CloseOnTerminationSignals(&ide.Window()))
        ide.Window().ReportMessage(
            QStringLiteral("Termination signals will end the IDE without finishing its experts: ") +
            QString::fromLatin1(SystemErrorText(errno)));
    ide.Start();
    return QApplication::exec();
}
