// The form layer without any QApplication: the scripted presenter's message
// boxes (tests of code that only shows them, the class import, run without Qt's
// GUI), and the start of Qt in a child process that has no display.
#include <QCoreApplication>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "platform/forms/Application.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/ScriptedPresenter.h"

namespace {

struct TChildEnd {
    int Status;
    std::string Errors;
};

// Runs body in a child process, with what it writes to standard error caught;
// body's result is the child's exit code.
TChildEnd RunInChild(const std::function<int()>& body)
{
    int errors[2];
    if (pipe(errors) != 0)
        return {-1, "pipe failed"};
    pid_t child = fork();
    if (child == 0) {
        dup2(errors[1], STDERR_FILENO);
        close(errors[0]);
        _exit(body());
    }
    close(errors[1]);
    std::string text;
    char buffer[256];
    for (ssize_t got; (got = read(errors[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, size_t(got));
    close(errors[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return {status, text};
}

}  // namespace

TEST(StartingQt, WithoutADisplayAProgramSaysSoInOneLineAndExitsWithAFailureCode)
{
    TChildEnd end = RunInChild([] {
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        Application->Initialize();
        return 0;
    });
    ASSERT_TRUE(WIFEXITED(end.Status)) << "ended by signal " << WTERMSIG(end.Status) << ": " << end.Errors;
    EXPECT_NE(WEXITSTATUS(end.Status), 0);
    EXPECT_EQ(end.Errors.rfind("no display: ", 0), 0u) << end.Errors;
    EXPECT_EQ(end.Errors.find('\n'), end.Errors.size() - 1) << end.Errors;
}

TEST(ScriptedPresenterWithoutGui, RecordsMessageBoxesAndRestoresThePreviousPresenter)
{
    ASSERT_EQ(QCoreApplication::instance(), nullptr);
    TScriptedPresenter outer;
    {
        TScriptedPresenter inner;
        MessageBox("Key violation", "Error");
        ASSERT_EQ(inner.Boxes().size(), 1u);
        EXPECT_EQ(inner.Boxes()[0].Text, "Key violation");
        EXPECT_EQ(inner.Boxes()[0].Caption, "Error");
        EXPECT_EQ(inner.Boxes()[0].Icon, TBoxIcon::None);
    }
    MessageBox("second", "Error");
    ASSERT_EQ(outer.Boxes().size(), 1u);
    EXPECT_EQ(outer.Boxes()[0].Text, "second");
}

TEST(StartingQt, QtsOwnTextsSpeakTheLanguageOfTheSystemLocale)
{
    auto cancelText = [](const char* locale) {
        return RunInChild([locale] {
            setenv("LC_ALL", locale, 1);
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
            Application->Initialize();
            QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
            return cancel == QStringLiteral("Отмена") ? 1 : cancel == QStringLiteral("Cancel") ? 2 : 3;
        });
    };
    TChildEnd russian = cancelText("ru_RU.UTF-8");
    ASSERT_TRUE(WIFEXITED(russian.Status)) << russian.Errors;
    EXPECT_EQ(WEXITSTATUS(russian.Status), 1) << "1: Russian, 2: English, 3: other";
    TChildEnd plain = cancelText("C");
    ASSERT_TRUE(WIFEXITED(plain.Status)) << plain.Errors;
    EXPECT_EQ(WEXITSTATUS(plain.Status), 2);
}
