// A test expert library that stands for a wizard with a box open over it, as a
// termination signal may find the IDE: from the IDE's loop it shows a modal
// dialog and over it a message box or a file dialog, and says on the standard
// error when both stand and when each has ended; its done procedure says so too.
// SIGNAL_PROBE chooses "box", "file", or "block": an entry that never returns.
#include <unistd.h>

#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/hostapi/Expert.h"

namespace {

void Say(const char* line)
{
    std::fprintf(stderr, "probe: %s\n", line);
}

void ShowDialogs(bool fileDialog)
{
    QDialog wizard;
    QTimer::singleShot(0, &wizard, [&] {
        QTimer::singleShot(0, [] { Say("both shown"); });  // runs in the inner dialog's loop
        if (fileDialog) {
            QFileDialog::getOpenFileName(&wizard);
        } else {
            QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Error"), QStringLiteral("Over the wizard"),
                            QMessageBox::Ok, &wizard);
            box.exec();
        }
        Say("inner dialog ended");
    });
    wizard.exec();
    Say("wizard ended");
}

}  // namespace

extern "C" __attribute__((visibility("default"))) bool INITEXPERT0016(HostServices*, ExpertRegistrar,
                                                                      ExpertDoneProcedure* done)
{
    const char* probe = std::getenv("SIGNAL_PROBE");
    const std::string_view mode = probe ? probe : "";
    if (mode == "block") {
        for (;;) {
            ::pause();
            Say("woken");
        }
    }
    *done = [] { Say("done"); };
    QTimer::singleShot(0, [fileDialog = mode == "file"] { ShowDialogs(fileDialog); });
    return true;
}
