// Keys and clicks as a user gives them to the form layer's real widgets, for
// the tests of controls: to the focused widget, through Qt's accelerators where
// a key may be one.
#pragma once

#include <QPoint>
#include <QString>
#include <Qt>

class QWidget;
class TControl;
class TForm;

// A click at a point of the widget (an item view's viewport).
void ClickAt(QWidget* widget, const QPoint& at, Qt::MouseButton button = Qt::LeftButton,
             Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// A key press and release to the focused widget, past the accelerators.
void Type(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {});
// Each character typed in turn.
void TypeText(const QString& text);
// A letter with modifiers, offered to the window's accelerators first as Qt does.
void TypeLetter(QChar letter, Qt::KeyboardModifiers modifiers);
// The form shown and active, the control focused, so that typed keys reach it as they would.
void GiveFocus(TForm& form, TControl* control);
