// Qt's start for our programs. Qt ends a process that it cannot give a display
// with a fatal message, which dumps core after lines of plugin details; the
// program says so in one line and exits with a failure code instead.
#include "platform/forms/QtStart.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kNoDisplayExitCode = 1;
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

[[noreturn]] void ExitForNoDisplay()
{
    const char* display = std::getenv("DISPLAY");
    std::fprintf(stderr, "no display: %s cannot open its windows (%s%s); start it from a desktop session\n",
                 program_invocation_short_name, display && *display ? "DISPLAY=" : "DISPLAY is not set",
                 display ? display : "");
    std::_Exit(kNoDisplayExitCode);
}

void HoldStartMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg)
        ExitForNoDisplay();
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
}
