// The platform's messages in the user's language where they reach a window
// (the general error report, the system's message boxes). The layers below
// build their messages in English from the listed templates and know no Qt;
// here a message is matched against the templates and the translation filled
// with its parts. The system's own texts match no template and stay as they are.
#pragma once

#include <QLocale>
#include <QTranslator>
#include <memory>
#include <string>

// The suite's translations for the locale, from those built into the program;
// null when there are none for it.
std::unique_ptr<QTranslator> SuiteTranslator(const QLocale& locale);

// Installs the translations for the user's locale, when there are any.
void LoadSuiteTranslations();

// A message (Windows-1251) made from a listed template that has a translation:
// the translation, filled with the message's parts, each translated the same
// way, the C library's reasons in the user's language. Any other message is
// given as it is.
std::string TranslatedMessage(const std::string& message);
