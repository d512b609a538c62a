// The form layer without any QApplication: the scripted presenter's message
// boxes (tests of code that only shows them, the class import, run without Qt's
// GUI), and the start of Qt in a child process that has no display.
#include <QCoreApplication>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/forms/Application.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/ScriptedPresenter.h"

namespace {

struct TChildEnd {
    int Status;
    std::string Errors;
};

// Runs Application->Initialize() in a child on Qt's X11 platform with no display.
TChildEnd InitializeWithoutDisplay()
{
    int errors[2];
    if (pipe(errors) != 0)
        return {-1, "pipe failed"};
    pid_t child = fork();
    if (child == 0) {
        dup2(errors[1], STDERR_FILENO);
        close(errors[0]);
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        Application->Initialize();
        _exit(0);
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

TEST(StartWithoutDisplay, SaysSoInOneLineAndExitsWithAFailureCode)
{
    TChildEnd end = InitializeWithoutDisplay();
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
