// A test expert library that ends the IDE as soon as it is loaded, telling
// through the exit code in which language Qt's own texts reach the experts.
#include <QCoreApplication>
#include <QString>
#include <cstdlib>

#include "platform/hostapi/Expert.h"
#include "tests/platform/ide/experts/LanguageProbeExpert.h"

extern "C" __attribute__((visibility("default"))) bool INITEXPERT0016(HostServices*, ExpertRegistrar,
                                                                      ExpertDoneProcedure*)
{
    const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
    std::_Exit(cancel == QStringLiteral("Отмена") ? kQtSpeaksRussian : kQtSpeaksAnotherLanguage);
}
