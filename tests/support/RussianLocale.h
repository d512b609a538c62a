// The users' desktop locale, ru_RU.UTF-8, compiled once per test process into
// a folder of its own (localedef), for tests of what that locale changes: the
// C library's messages, Qt's texts.
#pragma once

#include <string>

// The folder to give as LOCPATH, or empty where the locale cannot be compiled.
std::string RussianLocaleFolder();

// Takes the locale for every category of this process (a forked child's, as a
// rule); false where it cannot. True only when the C library then speaks
// Russian, so that a test can tell a proof from a pass that proves nothing.
bool SpeakRussian();
