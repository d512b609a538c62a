// A check of a form's layout in the font it is drawn with: every label's text
// must end before the control that follows it on its line and inside its
// parent. Works on the real widgets, so it serves the plugin's dialogs too.
#pragma once

#include <string>
#include <vector>

class QWidget;

// One line per label that lacks room, in UTF-8 ("Label2 \"Расположение DLL:\" needs
// 113 px, has 112 before Edit2"); empty when every label fits.
std::vector<std::string> LabelsWithoutRoom(const QWidget& window);
