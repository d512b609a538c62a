// Mnemonic letters of an open menu, or of the menu bar in keyboard mode, in
// either keyboard layout: Qt matches a letter typed there only against the
// letter it types, so "&Открыть" would take no letter with the us layout. A
// letter whose key stands where the other layout (Russian ЙЦУКЕН or US
// QWERTY) has an item's mnemonic chooses that item, as Alt shortcuts already do.
#pragma once

#include <QChar>

// The letter on the same key in the other layout, in the same case; a null
// QChar for a key that holds no letter in one of them.
QChar OtherLayoutLetter(QChar letter);

// Installs the filter over the whole application, once; StartQt does it for the programs.
void FollowMnemonicsInEitherLayout();
