// Starting Qt in a program of our own (a plugin's host has started it already):
// the QApplication, one clear line and a failing exit code where Qt cannot
// start (no display, or Qt's own reason), Qt's own translations and the suite's
// for the user's language, menu mnemonics in either keyboard layout, and no
// settings of Qt's kept between runs.
#pragma once

void StartQt();

// Qt's file dialogs keep their history, last folder and view in the user's
// QtProject.conf and open where the last run left them; the programs keep
// nothing between runs but the registry, so Qt's user settings go nowhere.
void KeepNoQtSettings();
