// Watches poll the application's windows on a timer, since the modal loop that
// shows the window belongs to the library and gives the test no other hook; a
// guard on the same kind of timer ends a modal loop that no watch will end.
#include "tests/Expert/WindowDriver.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <chrono>

namespace {

constexpr std::chrono::milliseconds kPollInterval{10};
constexpr std::chrono::milliseconds kGiveUpAfter{20000};

std::chrono::milliseconds giveUpAfter = kGiveUpAfter;
int pendingWatches = 0;
std::chrono::steady_clock::time_point lastAction;  // of the watches, registered or acting

void CloseEveryWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            window->close();
}

// A modal window that no watch is left to act on would hold the test in its
// loop until ctest's limit: it fails the test, naming the window, and closes.
void GuardAgainstStrandedWindows()
{
    static QTimer* guard = nullptr;
    if (guard)
        return;
    guard = new QTimer(qApp);
    QObject::connect(guard, &QTimer::timeout, [] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || pendingWatches > 0 || std::chrono::steady_clock::now() - lastAction < giveUpAfter)
            return;
        ADD_FAILURE() << modal->objectName().toStdString() << " stayed open " << giveUpAfter.count()
                      << " ms after the test's last action, with nothing left to close it";
        lastAction = std::chrono::steady_clock::now();
        CloseEveryWindow();
    });
    guard->start(kPollInterval);
}

}  // namespace

ScopedGiveUpAfter::ScopedGiveUpAfter(std::chrono::milliseconds limit) : previous_(giveUpAfter)
{
    giveUpAfter = limit;
}

ScopedGiveUpAfter::~ScopedGiveUpAfter()
{
    giveUpAfter = previous_;
}

QWidget* ShownWindow(const QString& windowName)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == windowName && window->isVisible())
            return window;
    return nullptr;
}

int VisibleWindowCount()
{
    int count = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        count += window->isVisible() ? 1 : 0;
    return count;
}

bool WindowExists(const QString& windowName)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == windowName)
            return true;
    return false;
}

void WhenShown(const QString& windowName, std::function<void(QWidget* window)> action)
{
    GuardAgainstStrandedWindows();
    ++pendingWatches;
    lastAction = std::chrono::steady_clock::now();
    auto* timer = new QTimer(qApp);
    const auto deadline = lastAction + giveUpAfter;
    QObject::connect(timer, &QTimer::timeout, [=] {
        QWidget* window = ShownWindow(windowName);
        if (!window && std::chrono::steady_clock::now() < deadline)
            return;
        timer->stop();
        timer->deleteLater();
        --pendingWatches;
        if (!window) {
            ADD_FAILURE() << windowName.toStdString() << " was never shown";
            CloseEveryWindow();
            return;
        }
        try {
            action(window);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
            CloseEveryWindow();
        }
        lastAction = std::chrono::steady_clock::now();
    });
    timer->start(kPollInterval);
}

void Type(QWidget* window, const QString& editName, const QString& text)
{
    Child<QLineEdit>(window, editName)->setText(text);
}

QString TextOf(QWidget* window, const QString& editName)
{
    return Child<QLineEdit>(window, editName)->text();
}

void Press(QWidget* window, const QString& buttonName)
{
    Child<QAbstractButton>(window, buttonName)->click();
}
