// Ends the IDE as a desktop program ends on logout or Ctrl-C: the first
// SIGTERM, SIGINT or SIGHUP closes every window, modal boxes and file dialogs
// over an expert's wizard included, and ends every loop, so that the experts
// are finished and their libraries closed as at a normal exit; a second one
// ends the process at once.
#pragma once

class QWidget;

// The watch lives as long as window. False, with errno set, when the IDE
// cannot watch for the signals.
bool CloseOnTerminationSignals(QWidget* window);
