// A window: a program's main window or a dialog shown modally. Left, Top,
// Width and Height are its frame's, the client area lies inside it below the
// menu. Each showing puts it on the screen's free area, whole, and the focus on
// its first control in tab order. Enter presses the focused button, else the
// default one, Esc the cancel one; the close box gives Cancel.
#pragma once

#include <QSize>
#include <Qt>
#include <memory>
#include <optional>
#include <string>

#include "platform/forms/Control.h"

class QEventLoop;
class QPoint;
class QWidget;
class TButton;
class TMainMenu;

constexpr int mrNone = 0;
constexpr int mrOk = 1;
constexpr int mrCancel = 2;

enum TFormBorderStyle { bsSizeable, bsDialog };
enum TPosition { poDesigned, poScreenCenter, poOwnerFormCenter };

class TForm : public TControl {
public:
    TForm(TComponent* owner, const std::string& name);
    ~TForm() override;

    std::string Caption() const;
    void SetCaption(const std::string& caption);
    int ClientWidth() const;
    int ClientHeight() const;
    void SetClientWidth(int width);
    void SetClientHeight(int height);
    // The frame is the window manager's, known only once it has framed the shown
    // window: until then the inside is the outer size less the frame expected
    // (its owner's), and the outer size is set again once the frame is known.
    int Width() const override;
    int Height() const override;
    void SetBounds(int left, int top, int width, int height) override;
    TFormBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TFormBorderStyle borderStyle);
    TPosition Position() const { return position_; }
    void SetPosition(TPosition position) { position_ = position; }
    TMainMenu* Menu() const { return menu_; }
    void SetMenu(TMainMenu* menu);

    // Runs once construction is complete (NewForm, Application->CreateForm), through
    // the general error report: a form whose handler fails is still made and can be shown.
    // Before it, the form takes the font in which its labels keep their room.
    TNotifyEvent OnCreate;
    void DoCreate();

    int ModalResult() const { return modalResult_; }
    // A result other than mrNone ends a modal showing once the running handler returns,
    // unless the handler has set it back to mrNone by then.
    void SetModalResult(int result);
    // mrOk or mrCancel or a button's result, never mrNone; mrCancel when a handler frees the form.
    int ShowModal();
    void Show();
    void Close();

    // Buttons register here as they take or give up being the default or the
    // cancel button; giving up clears the role only while this button holds it.
    void SetDefaultButton(TButton* button, bool isDefault) { AssignRole(defaultButton_, button, isDefault); }
    void SetCancelButton(TButton* button, bool isCancel) { AssignRole(cancelButton_, button, isCancel); }

    // The Qt presenter's modal showing: a local loop until a result is set. The
    // window is transient for the one it was shown from: the innermost modal
    // window, else Application->Handle, else the one it was made for.
    int RunModalLoop();

protected:
    QWidget* ClientWidget() const override { return client_; }
    void Notification(TComponent* component, TOperation operation) override;  // its menu freed

private:
    class TWindow;
    friend class TWindow;

    static void AssignRole(TButton*& role, TButton* button, bool takes);
    void PressKey(bool enter);
    // poScreenCenter: over Application->Handle's window when it is shown, else the
    // centre of the screen of the window shown from; poOwnerFormCenter: over the
    // form that owns it. Then shrunk and moved as far as it takes to stand whole
    // inside the screen's free area.
    void PlaceOnScreen();
    void FocusFirstControl();
    QSize FrameSize() const;
    void FitToFrame();
    bool IsFramed() const;
    void ApplyOuterSize();
    void SetInsideSize(int width, int height);
    QWidget* ShownFrom() const;
    Qt::WindowFlags WindowFlags(const QWidget* owner) const;
    void SetOwnerWindow(QWidget* owner);
    void MoveFrameTo(const QPoint& place);
    void CloseRequested();
    void ShowWindowRole();
    int MenuHeight() const;
    void LayOut();

    TWindow* window_;
    QWidget* client_;
    TMainMenu* menu_ = nullptr;
    TButton* defaultButton_ = nullptr;
    TButton* cancelButton_ = nullptr;
    QEventLoop* modalLoop_ = nullptr;
    // The outer size asked for while the window's frame is not yet known.
    std::optional<int> outerWidth_;
    std::optional<int> outerHeight_;
    std::optional<QSize> ownFrame_;  // what its frame added to its size when it was last framed
    TFormBorderStyle borderStyle_ = bsSizeable;
    TPosition position_ = poDesigned;
    int modalResult_ = mrNone;
    std::shared_ptr<int> lifetime_ =
        std::make_shared<int>();  // its weak references tell a modal loop that the form went
};

// Makes a form as the platform does: its constructor builds the controls and sets
// OnCreate, then OnCreate runs. Every form with a creation handler is made so.
template <class TFormClass>
TFormClass* NewForm(TComponent* owner)
{
    auto* form = new TFormClass(owner);
    form->DoCreate();
    return form;
}
