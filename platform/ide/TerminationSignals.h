// Ends the IDE as a desktop program ends on logout or Ctrl-C: SIGTERM, SIGINT
// and SIGHUP close the main window, so that the experts are finished and their
// libraries closed as at a normal exit.
#pragma once

class QWidget;

// False, with errno set, when the IDE cannot watch for them.
bool CloseOnTerminationSignals(QWidget* window);
