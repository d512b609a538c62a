// The application's event filter for keys typed into a menu: a letter that no
// item's mnemonic takes, while its twin on the same key of the other layout
// does, is handed to the menu as that twin.
#include "platform/forms/MenuMnemonics.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QString>
#include <string_view>
#include <utility>

namespace {

// The letter keys of the US layout and what the Russian layout has on each.
constexpr char16_t kLatinKeys[] = u"qwertyuiop[]asdfghjkl;'zxcvbnm,.`";
constexpr char16_t kCyrillicKeys[] = u"йцукенгшщзхъфывапролджэячсмитьбюё";

bool HasMnemonic(const QWidget& menu, QChar letter)
{
    for (const QAction* action : menu.actions()) {
        const QKeySequence mnemonic = QKeySequence::mnemonic(action->text());
        if (action->isVisible() && action->isEnabled() && !mnemonic.isEmpty() &&
            (mnemonic[0].key() & ~Qt::KeyboardModifierMask) == letter.toUpper().unicode())
            return true;
    }
    return false;
}

class TMnemonicFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !(qobject_cast<QMenu*>(watched) || qobject_cast<QMenuBar*>(watched)))
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->text().size() != 1)
            return false;
        const QChar typed = key->text().front();
        const QChar twin = OtherLayoutLetter(typed);
        auto* menu = static_cast<QWidget*>(watched);
        if (twin.isNull() || HasMnemonic(*menu, typed) || !HasMnemonic(*menu, twin))
            return false;
        QKeyEvent asTwin(QEvent::KeyPress, twin.toUpper().unicode(), key->modifiers(), QString(twin));
        QCoreApplication::sendEvent(watched, &asTwin);
        return true;
    }
};

}  // namespace

QChar OtherLayoutLetter(QChar letter)
{
    const std::u16string_view latin(kLatinKeys), cyrillic(kCyrillicKeys);
    const char16_t lower = letter.toLower().unicode();
    std::size_t at = latin.find(lower);
    QChar twin;
    if (at != std::u16string_view::npos)
        twin = QChar(cyrillic[at]);
    else if (at = cyrillic.find(lower); at != std::u16string_view::npos)
        twin = QChar(latin[at]);
    if (twin.isNull() || !twin.isLetter())
        return {};
    return letter.isUpper() ? twin.toUpper() : twin;
}

void FollowMnemonicsInEitherLayout()
{
    static bool installed = false;
    if (std::exchange(installed, true))
        return;
    QCoreApplication::instance()->installEventFilter(new TMnemonicFilter(QCoreApplication::instance()));
}
