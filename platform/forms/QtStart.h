// Starting Qt in a program of our own (a plugin's host has started it already):
// the QApplication, one clear line and a failing exit code where Qt cannot
// start (no display, or Qt's own reason), and Qt's own translations for the
// user's language.
#pragma once

void StartQt();
