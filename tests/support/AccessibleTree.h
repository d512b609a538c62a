// A check of what a screen reader finds in a window: walks the window's tree
// of accessible interfaces as Qt hands it to the desktop's accessibility bus
// and lists every control that it could not name. Serves every program's windows.
#pragma once

#include <string>
#include <vector>

class QWidget;

// One line per fault, in UTF-8: a window whose role is neither a dialog nor a
// frame, a control (edit, combo box, list, grid, button, page tab, menu item)
// whose name holds no letter ("PushButton Button1 \"...\""). Parts of a combo
// box, a list's items and a grid's cells are the control's own and not walked.
std::vector<std::string> UnnamedControls(QWidget& window);
