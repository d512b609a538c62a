// The application object, one per program or plugin (`Application`): starts
// Qt, creates and owns the main windows, runs the message loop, and holds the
// general error report that every event handler's escaping exception reaches.
#pragma once

#include <exception>
#include <string>

#include "platform/forms/Component.h"
#include "platform/forms/Control.h"
#include "platform/forms/Form.h"

// A window of the host, opaque outside the layer: a plugin's forms are transient for it.
using HWND = void*;

class TApplication : public TComponent {
public:
    TApplication();

    // Starts Qt unless the process already has a QApplication (a plugin's host),
    // whose settings it then leaves as they are. Without a display it says so in
    // one line ("no display: ...") and ends the process with a failure code.
    void Initialize();

    // Creates a form owned by the application and runs its OnCreate; the first
    // one becomes the main form.
    template <class TFormClass>
    void CreateForm(TFormClass*& reference)
    {
        reference = NewForm<TFormClass>(this);
        if (!MainForm())  // none yet, or freed
            mainForm_ = reference;
    }

    // Shows the main form and runs the loop until Terminate or its window closes;
    // then frees the forms.
    void Run();
    void Terminate();
    bool Terminated() const { return terminated_; }

    TForm* MainForm() const;
    const std::string& Title() const { return title_; }
    void SetTitle(const std::string& title) { title_ = title; }
    HWND Handle() const { return handle_; }
    void SetHandle(HWND handle) { handle_ = handle; }

    // The general error report: the message with "." added, a stop icon, OK,
    // the title as caption. The program goes on.
    void ShowException(const std::exception& error);
    // Reports the exception being handled; call it only inside a catch block.
    void HandleException();

private:
    TForm* mainForm_ = nullptr;
    std::string title_;
    HWND handle_ = nullptr;
    bool terminated_ = false;
};

extern TApplication* Application;

// Runs an event handler; whatever it throws goes to the general error report.
void DispatchEvent(const TNotifyEvent& handler, TObject* sender);
