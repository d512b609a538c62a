// The signal handler only writes one byte into a pipe (all that is safe in a
// handler) and gives the signals back their default action; the loop, modal
// or not, reads the byte and ends the IDE.
#include "platform/ide/TerminationSignals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QSocketNotifier>
#include <QWidget>
#include <csignal>

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};
int pipeEnds[2] = {-1, -1};  // read, write

void SetAction(void (*handler)(int))
{
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    for (int signal : kSignals)
        sigaddset(&action.sa_mask, signal);  // no second one while the first is handled
    action.sa_flags = SA_RESTART;
    for (int signal : kSignals)
        ::sigaction(signal, &action, nullptr);
}

// Only the first signal waits for the loop: a second one ends the process at
// once, also when the loop never comes to read the first (a start-up that blocks).
void WakeLoop(int)
{
    SetAction(SIG_DFL);
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(pipeEnds[1], &byte, 1);
}

// Every window, the modal ones first and the innermost of them first, so that
// each modal loop ends as if its window's close box was pressed; then every
// loop still running, so that none waits for an answer.
void EndIde()
{
    QApplication::closeAllWindows();
    QCoreApplication::exit(0);
}

}  // namespace

bool CloseOnTerminationSignals(QWidget* window)
{
    if (::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0)
        return false;
    auto* notifier = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, window);
    QObject::connect(notifier, &QSocketNotifier::activated, window, [notifier] {
        notifier->setEnabled(false);
        EndIde();
    });
    SetAction(WakeLoop);
    return true;
}
