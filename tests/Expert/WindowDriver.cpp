// Watches poll the application's windows on a timer, since the modal loop that
// shows the window belongs to the library and gives the test no other hook.
#include "tests/Expert/WindowDriver.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <chrono>

namespace {

constexpr std::chrono::milliseconds kPollInterval{10};
constexpr std::chrono::seconds kGiveUpAfter{20};

void CloseEveryWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            window->close();
}

}  // namespace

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
    auto* timer = new QTimer(qApp);
    const auto deadline = std::chrono::steady_clock::now() + kGiveUpAfter;
    QObject::connect(timer, &QTimer::timeout, [=] {
        QWidget* window = ShownWindow(windowName);
        if (!window && std::chrono::steady_clock::now() < deadline)
            return;
        timer->stop();
        timer->deleteLater();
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
