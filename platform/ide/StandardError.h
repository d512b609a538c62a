// The IDE's lines on the standard error, for a session without a display or
// a log: the messages pane's reports ("ide: " and the text) and what the IDE
// is about to do where that may end it.
#pragma once

#include <QString>

// One line, written whole in the locale's encoding, a line end added.
void WriteStandardErrorLine(const QString& line);
