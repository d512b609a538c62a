// Drives the expert's windows through their real widgets while its modal loop
// runs: the library has its own copy of the form layer, so a scripted
// presenter in the test would never see them. A watch waits for a window of
// the given object name to be shown and then acts on it; a window that never
// comes, or a modal one that nothing closes, fails the test and closes every
// window, so the loop ends.
#pragma once

#include <QString>
#include <QWidget>
#include <chrono>
#include <functional>

void WhenShown(const QString& windowName, std::function<void(QWidget* window)> action);

// How long a watch waits for its window, and a modal window stands with no
// watch left to act on it, before the test fails naming it (20 s unless a
// test that tests the driver itself sets less).
class ScopedGiveUpAfter {
public:
    explicit ScopedGiveUpAfter(std::chrono::milliseconds limit);
    ~ScopedGiveUpAfter();
    ScopedGiveUpAfter(const ScopedGiveUpAfter&) = delete;
    ScopedGiveUpAfter& operator=(const ScopedGiveUpAfter&) = delete;

private:
    std::chrono::milliseconds previous_;
};

// A child of the window found by object name; fails the test if there is none.
template <class Widget>
Widget* Child(QWidget* window, const QString& name)
{
    auto* child = window->findChild<Widget*>(name);
    if (!child)
        throw std::runtime_error("no widget " + name.toStdString() + " in " + window->objectName().toStdString());
    return child;
}

void Type(QWidget* window, const QString& editName, const QString& text);
QString TextOf(QWidget* window, const QString& editName);
void Press(QWidget* window, const QString& buttonName);

// A visible window of that name, or null.
QWidget* ShownWindow(const QString& windowName);
int VisibleWindowCount();
// Whether any window of that name still exists, shown or not.
bool WindowExists(const QString& windowName);
