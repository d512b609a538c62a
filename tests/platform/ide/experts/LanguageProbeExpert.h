// The exit codes with which the language probe expert ends the IDE that loads
// it: which language Qt's own texts, those of the standard dialogs that an
// expert shows, speak in the IDE's process.
#pragma once

inline constexpr int kQtSpeaksRussian = 3;
inline constexpr int kQtSpeaksAnotherLanguage = 4;
