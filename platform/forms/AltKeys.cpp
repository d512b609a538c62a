// The filter of Alt with a letter: Qt offers a key to the accelerators before
// the focused widget, so what reaches the widget is a key that none took.
#include "platform/forms/AltKeys.h"

#include <QKeyEvent>
#include <QWidget>

namespace {

// Ctrl+Alt is how Windows keyboards send AltGr; X11 sends no Alt with it, or a group switch.
bool IsAltLetter(const QKeyEvent& key)
{
    const Qt::KeyboardModifiers modifiers = key.modifiers();
    if (!(modifiers & Qt::AltModifier) || modifiers & (Qt::ControlModifier | Qt::GroupSwitchModifier))
        return false;
    return !key.text().isEmpty() && key.text().front().isPrint();
}

class TAltLetterFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && IsAltLetter(*static_cast<QKeyEvent*>(event)))
            return true;
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

void RefuseAltLetters(QWidget* widget)
{
    widget->installEventFilter(new TAltLetterFilter(widget));
}
