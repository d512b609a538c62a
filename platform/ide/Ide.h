// The IDE stand-in as a whole, for the program and for tests that run it
// in-process: its window, the host objects it hands to experts, and the
// experts themselves, started and ended in the order that keeps each safe.
#pragma once

#include <functional>
#include <memory>

#include "platform/ide/ExpertLoader.h"
#include "platform/ide/HostObjects.h"

class IdeServices;
class IdeWindow;

class Ide {
public:
    Ide();  // needs a QApplication; loads nothing yet
    // The experts' done procedures and references while the window stands, then
    // the window, then the libraries, then what experts left undropped.
    ~Ide();
    Ide(const Ide&) = delete;
    Ide& operator=(const Ide&) = delete;

    void Start();  // shows the window and loads the registered experts

    IdeWindow& Window() const { return *window_; }
    const ExpertLoader& Experts() const { return experts_; }
    const HostObjects& Objects() const { return objects_; }

private:
    HostObjects objects_;  // first made, last freed
    ExpertLoader experts_;
    std::unique_ptr<IdeWindow> window_;
    IdeServices* services_;
};

// The program: Qt started as for our other programs (one line and a failing
// exit code without a display, Qt's own texts in the user's language, also in
// the experts' dialogs), then prepare (the program's start folder), the IDE,
// its loop. Gives the loop's exit code; when prepare throws, the error is shown
// in the general error report and the exit code is a failure.
int RunIde(const std::function<void()>& prepare = [] {});
