// The wizard's own message boxes: a refusal, captioned "Error" with one OK
// button, and the question before a file is replaced. Serve the wizard dialog
// and its two small dialogs.
#pragma once

#include <string>

void ShowRefusal(const char* text);

// "Файл %s уже существует. Заменить?" with Yes and No; true for Yes.
bool AskToReplace(const std::string& fileName);
