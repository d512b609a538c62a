// The message boxes that the system shows itself: no owner window, no icon, one
// OK button or a question's Yes and No. Serve the class import, the wizard and
// the installer.
#pragma once

#include <string>

void MessageBox(const std::string& text, const std::string& caption);
bool MessageBoxYesNo(const std::string& text, const std::string& caption);  // true for Yes
