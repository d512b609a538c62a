// Events made as the window system would hand them over: mouse presses and
// releases, key presses and releases, and QTest's accelerator pass for keys
// with modifiers.
#include "tests/platform/forms/UserInput.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/forms/Form.h"

void ClickAt(QWidget* widget, const QPoint& at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    const QPointF global = widget->mapToGlobal(QPointF(at));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), global, button, button, modifiers);
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, button, Qt::NoButton, modifiers);
    QApplication::sendEvent(widget, &release);
}

void Type(int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &release);
}

void TypeText(const QString& text)
{
    for (QChar character : text)
        Type(character.toUpper().unicode(), Qt::NoModifier, character);  // Qt's key codes are the upper-case letters
}

void TypeLetter(QChar letter, Qt::KeyboardModifiers modifiers)
{
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    QTest::sendKeyEvent(QTest::Click, target, Qt::Key(letter.toUpper().unicode()), QString(letter), modifiers);
}

void GiveFocus(TForm& form, TControl* control)
{
    form.Show();
    QApplication::setActiveWindow(form.Widget());
    control->Widget()->setFocus();
}
