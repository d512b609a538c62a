// Qt's start for our programs. Qt ends a process that it cannot give a display
// with a fatal message, which dumps core after lines of plugin details; the
// program says so in one line and exits with a failure code instead: "no
// display" where a window system found none, else Qt's own reason.
#include "platform/forms/QtStart.h"

#include "platform/forms/MessageTranslation.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QStringList>
#include <QTranslator>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/forms/MenuMnemonics.h"

namespace {

constexpr int kFailedStartExitCode = 1;
constexpr const char* kQtTranslations = "qtbase";
// A folder that no one can make, not even root: settings there are neither read nor written.
constexpr const char* kNowhere = "/dev/null";

// What Qt says while it starts, held back until it is known to have started.
struct THeldMessage {
    QtMsgType Type;
    std::string File, Function, Category;
    int Line;
    QString Text;
};

std::vector<THeldMessage>& HeldMessages()
{
    static std::vector<THeldMessage> held;
    return held;
}

// What the window system plugins say when they find no display to connect to.
bool FoundNoDisplay()
{
    return std::any_of(HeldMessages().begin(), HeldMessages().end(), [](const THeldMessage& message) {
        return (message.Category == "qt.qpa.xcb" &&
                message.Text.startsWith(QStringLiteral("could not connect to display"))) ||
               (message.Category == "qt.qpa.wayland" && message.Text.contains(QStringLiteral("wl_display")));
    });
}

// Qt's reason, its lines run together into one.
QString QtReason(const QString& fatalText)
{
    QStringList texts;
    for (const THeldMessage& message : HeldMessages())
        texts += message.Text;
    texts += fatalText;
    return texts.join(QStringLiteral("; ")).simplified();
}

[[noreturn]] void ExitForFailedStart(const QString& fatalText)
{
    const char* display = std::getenv("DISPLAY");
    if (FoundNoDisplay())
        std::fprintf(stderr, "no display: %s cannot open its windows (%s%s); start it from a desktop session\n",
                     program_invocation_short_name, display && *display ? "DISPLAY=" : "DISPLAY is not set",
                     display ? display : "");
    else
        std::fprintf(stderr, "%s: Qt cannot start: %s\n", program_invocation_short_name,
                     QtReason(fatalText).toLocal8Bit().constData());
    std::_Exit(kFailedStartExitCode);
}

void HoldStartMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg)
        ExitForFailedStart(text);
    auto textOf = [](const char* s) { return std::string(s ? s : ""); };
    HeldMessages().push_back(
        {type, textOf(context.file), textOf(context.function), textOf(context.category), context.line, text});
}

void ReplayHeldMessages()
{
    for (const THeldMessage& message : HeldMessages()) {
        QMessageLogContext context(message.File.c_str(), message.Line, message.Function.c_str(),
                                   message.Category.c_str());
        qt_message_output(message.Type, context, message.Text);
    }
    HeldMessages().clear();
}

void LoadQtTranslations()
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QLocale::system(), QString::fromLatin1(kQtTranslations), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
}

}  // namespace

void KeepNoQtSettings()
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromLatin1(kNowhere));
}

void StartQt()
{
    KeepNoQtSettings();
    // The program's own name, which names its windows' class on X11.
    static int argc = 1;
    static char* argv[] = {program_invocation_name, nullptr};
    QtMessageHandler previous = qInstallMessageHandler(HoldStartMessage);
    new QApplication(argc, argv);  // lives as long as the process
    qInstallMessageHandler(previous);
    ReplayHeldMessages();
    LoadQtTranslations();
    FollowMnemonicsInEitherLayout();
    LoadSuiteTranslations();
}
