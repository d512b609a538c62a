// The form's window over a top-level QWidget: the menu bar on top, the client
// area below it, the keys of the default and cancel buttons, and the close box.
#include "platform/forms/Form.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMoveEvent>
#include <QShowEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "platform/forms/Application.h"
#include "platform/forms/Button.h"
#include "platform/forms/QtText.h"
#include "platform/forms/FormFont.h"
#include "platform/forms/MainMenu.h"
#include "platform/forms/Presenter.h"
#include "platform/forms/WindowRole.h"

namespace {

constexpr int kLoopRefused = -1;  // what QEventLoop::exec gives once the application is ending

// The screen that holds the most of the frame; fallback when it stands on none.
const QScreen* ScreenUnder(const QRect& frame, const QScreen* fallback)
{
    const QScreen* under = fallback;
    long long most = 0;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect common = screen->geometry().intersected(frame);
        if (const long long area = 1LL * common.width() * common.height(); area > most) {
            most = area;
            under = screen;
        }
    }
    return under;
}

// Centred over the window when it is shown, else over the screen's free area.
QPoint CentredOver(const QWidget* window, QSize frame, const QRect& available)
{
    QRect placed({}, frame);
    placed.moveCenter(window && window->isVisible() ? window->frameGeometry().center() : available.center());
    return placed.topLeft();
}

}  // namespace

class TForm::TWindow : public QWidget {
public:
    explicit TWindow(TForm& form) : form_(form) {}

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        switch (event->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                form_.PressKey(true);
                break;
            case Qt::Key_Escape:
                form_.PressKey(false);
                break;
            default:
                QWidget::keyPressEvent(event);
        }
    }

    void closeEvent(QCloseEvent* event) override
    {
        form_.CloseRequested();
        event->accept();
    }

    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        form_.LayOut();
        form_.FitToFrame();
    }

    // The window manager's frame is known once it has framed the window, which moves
    // it, or at once when the window system frames it itself.
    void moveEvent(QMoveEvent* event) override
    {
        QWidget::moveEvent(event);
        form_.FitToFrame();
    }

    void showEvent(QShowEvent* event) override
    {
        QWidget::showEvent(event);
        form_.FitToFrame();
    }

private:
    TForm& form_;
};

TForm::TForm(TComponent* owner, const std::string& name)
    : TControl(owner, name, new TWindow(*this), TopLevel),
      window_(static_cast<TWindow*>(Widget())),
      client_(new QWidget(window_))
{
    client_->setObjectName(QStringLiteral("client"));
    window_->setFont(FormFont());
    SetOwnerWindow(static_cast<QWidget*>(Application->Handle()));
    ShowWindowRole();
    LayOut();
}

// Freed by one of its own handlers while shown modally: the showing ends.
TForm::~TForm()
{
    if (modalLoop_)
        modalLoop_->quit();
}

std::string TForm::Caption() const
{
    return ToCp1251(window_->windowTitle());
}

void TForm::SetCaption(const std::string& caption)
{
    window_->setWindowTitle(FromCp1251(caption));
}

int TForm::ClientWidth() const
{
    return client_->width();
}
int TForm::ClientHeight() const
{
    return client_->height();
}

void TForm::SetClientWidth(int width)
{
    outerWidth_.reset();
    SetInsideSize(width, window_->height());
}

void TForm::SetClientHeight(int height)
{
    outerHeight_.reset();
    SetInsideSize(window_->width(), height + MenuHeight());
}

int TForm::Width() const
{
    return outerWidth_.value_or(FrameSize().width());
}
int TForm::Height() const
{
    return outerHeight_.value_or(FrameSize().height());
}

void TForm::SetBounds(int left, int top, int width, int height)
{
    window_->move(left, top);
    outerWidth_ = width;
    outerHeight_ = height;
    ApplyOuterSize();
}

// Once the window is framed. A created window resized before that, as its events
// come, would have its inside put where its frame is to stand.
void TForm::FitToFrame()
{
    if (IsFramed())
        ownFrame_ = window_->frameGeometry().size() - window_->size();
    if (IsFramed() || !window_->testAttribute(Qt::WA_WState_Created))
        ApplyOuterSize();
}

bool TForm::IsFramed() const
{
    return window_->isVisible() && window_->frameGeometry().size() != window_->size();
}

// Sets the inside to the outer size asked for less the frame: the frame expected
// while the window is not framed, its own once it is, which ends the request.
void TForm::ApplyOuterSize()
{
    if (!outerWidth_ && !outerHeight_)
        return;
    QSize frame = FrameSize() - window_->size();
    int width = outerWidth_ ? std::max(0, *outerWidth_ - frame.width()) : window_->width();
    int height = outerHeight_ ? std::max(0, *outerHeight_ - frame.height()) : window_->height();
    if (IsFramed()) {
        outerWidth_.reset();
        outerHeight_.reset();
    }
    SetInsideSize(width, height);
}

// Qt places a shown window anew at each resize, by its inside (the same size
// too): a resize happens only for a new size, and the frame keeps its place.
void TForm::SetInsideSize(int width, int height)
{
    if (QSize(width, height) != window_->size()) {
        const QPoint framePlace = window_->frameGeometry().topLeft();
        if (borderStyle_ == bsDialog)
            window_->setFixedSize(width, height);
        else
            window_->resize(width, height);
        if (QWindow* handle = window_->windowHandle(); handle && window_->isVisible())
            handle->setFramePosition(framePlace);
    }
    LayOut();  // a hidden window gets its resize event only when shown
}

void TForm::SetBorderStyle(TFormBorderStyle borderStyle)
{
    borderStyle_ = borderStyle;
    ShowWindowRole();
    window_->setWindowFlags(WindowFlags(window_->parentWidget()));
    if (borderStyle_ == bsDialog) {
        window_->setFixedSize(window_->size());
    } else {
        window_->setMinimumSize(0, 0);
        window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

// A fixed dialog, or a form that another form owns (the wizard's small dialogs),
// is a dialog; any other is a program's frame.
void TForm::ShowWindowRole()
{
    const bool dialog = borderStyle_ == bsDialog || dynamic_cast<TForm*>(Owner());
    SetWindowRole(window_, dialog ? TWindowRole::Dialog : TWindowRole::Frame);
}

void TForm::SetMenu(TMainMenu* menu)
{
    if (menu_)
        menu_->MenuBar()->setParent(nullptr);
    menu_ = menu;
    if (menu_) {
        menu_->FreeNotification(this);
        menu_->MenuBar()->setParent(window_);
        menu_->MenuBar()->show();
    }
    LayOut();
}

void TForm::Notification(TComponent* component, TOperation operation)
{
    if (operation == opRemove && component == menu_) {
        menu_ = nullptr;  // its bar went with it
        LayOut();
    }
}

int TForm::MenuHeight() const
{
    return menu_ ? menu_->MenuBar()->sizeHint().height() : 0;
}

void TForm::LayOut()
{
    int menuHeight = MenuHeight();
    if (menu_)
        menu_->MenuBar()->setGeometry(0, 0, window_->width(), menuHeight);
    client_->setGeometry(0, menuHeight, window_->width(), std::max(0, window_->height() - menuHeight));
}

void TForm::DoCreate()
{
    window_->setFont(FormFontFitting(*window_));  // its labels are all in place now
    DispatchEvent(OnCreate, this);
}

void TForm::SetModalResult(int result)
{
    modalResult_ = result;
    if (modalResult_ != mrNone && modalLoop_)
        modalLoop_->quit();  // the loop returns after the handler and looks again
}

int TForm::ShowModal()
{
    modalResult_ = mrNone;
    FocusFirstControl();
    const std::weak_ptr<int> alive = lifetime_;
    int result = Presenter().ShowModal(*this);
    if (alive.expired())
        return mrCancel;  // nothing of the form is left to touch
    modalResult_ = result == mrNone ? mrCancel : result;
    return modalResult_;
}

int TForm::RunModalLoop()
{
    QEventLoop loop;
    modalLoop_ = &loop;
    const std::weak_ptr<int> alive = lifetime_;
    QWidget* owner = window_->parentWidget();
    SetOwnerWindow(ShownFrom());
    window_->setWindowModality(Qt::ApplicationModal);
    PlaceOnScreen();
    window_->show();
    while (modalResult_ == mrNone && !Application->Terminated()) {
        const int ended = loop.exec();
        if (alive.expired())
            return mrCancel;
        if (ended == kLoopRefused)
            break;  // the application is ending: no loop waits for the user any more
    }
    modalLoop_ = nullptr;
    window_->hide();
    window_->setWindowModality(Qt::NonModal);
    SetOwnerWindow(owner);
    return modalResult_ == mrNone ? mrCancel : modalResult_;
}

QWidget* TForm::ShownFrom() const
{
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != window_)
        return modal;
    if (auto* host = static_cast<QWidget*>(Application->Handle()))
        return host;
    return window_->parentWidget();  // the window it was made for, if any
}

// A window with an owner window is a dialog window, which X11 makes transient for
// the owner (never a plain window): the window manager keeps it above that one.
Qt::WindowFlags TForm::WindowFlags(const QWidget* owner) const
{
    if (borderStyle_ == bsDialog)
        return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
               Qt::MSWindowsFixedSizeDialogHint;
    return owner ? Qt::Dialog : Qt::Window;
}

void TForm::SetOwnerWindow(QWidget* owner)
{
    Qt::WindowFlags flags = WindowFlags(owner);
    if (window_->parentWidget() == owner && window_->windowFlags() == flags)
        return;
    QPoint place = window_->pos();
    window_->setParent(owner, flags);
    MoveFrameTo(place);  // a window made anew, which knows no frame yet
}

// Qt moves a created window by its inside, which stands where its frame was
// to stand while the window knows no frame: a title bar higher at each later
// showing. The window system is told to put the frame there instead.
void TForm::MoveFrameTo(const QPoint& place)
{
    window_->move(place);
    if (QWindow* handle = window_->windowHandle(); handle && !IsFramed())
        handle->setFramePosition(place);
}

void TForm::Show()
{
    FocusFirstControl();
    PlaceOnScreen();
    window_->show();
    window_->raise();
}

void TForm::Close()
{
    window_->close();
}

void TForm::CloseRequested()
{
    if (modalLoop_ && modalResult_ == mrNone)
        SetModalResult(mrCancel);
    else if (!modalLoop_ && Application->MainForm() == this)
        Application->Terminate();  // the main window's end is the program's, whatever else is open
}

void TForm::AssignRole(TButton*& role, TButton* button, bool takes)
{
    if (takes)
        role = button;
    else if (role == button)
        role = nullptr;
}

void TForm::PressKey(bool enter)
{
    // Enter presses the button that has the focus, as the platform's buttons take it; else the default one.
    if (auto* focused = qobject_cast<QPushButton*>(window_->focusWidget()); enter && focused) {
        focused->click();
        return;
    }
    TButton* button = enter ? defaultButton_ : cancelButton_;
    if (button)
        button->Click();
}

// A window not framed yet will get the frame it had when last framed (a window
// made anew forgets it, and a dialog that can be resized has a wider one than a
// fixed one); a window never framed, one like its owner's.
QSize TForm::FrameSize() const
{
    QSize frame = window_->frameGeometry().size();
    if (frame != window_->size())
        return frame;
    if (ownFrame_)
        return frame + *ownFrame_;
    if (const QWidget* owner = window_->parentWidget())
        frame += owner->frameGeometry().size() - owner->size();
    return frame;
}

void TForm::PlaceOnScreen()
{
    QWidget* owner = window_->parentWidget();
    QScreen* home = owner ? owner->screen() : window_->screen();
    if (!home)
        return;
    ApplyOuterSize();  // against the frame expected over the window it is now shown from
    QRect frame(window_->pos(), FrameSize());
    if (auto* ownerForm = dynamic_cast<TForm*>(Owner()); position_ == poOwnerFormCenter && ownerForm)
        frame.moveTopLeft(CentredOver(ownerForm->window_, frame.size(), home->availableGeometry()));
    else if (position_ != poDesigned)
        frame.moveTopLeft(
            CentredOver(static_cast<QWidget*>(Application->Handle()), frame.size(), home->availableGeometry()));

    const QRect available = ScreenUnder(frame, home)->availableGeometry();
    if (const QSize fitting = frame.size().boundedTo(available.size()); fitting != frame.size()) {
        outerWidth_ = fitting.width();
        outerHeight_ = fitting.height();
        ApplyOuterSize();
        frame.setSize(fitting);
    }
    frame.moveLeft(std::clamp(frame.left(), available.left(), available.right() + 1 - frame.width()));
    frame.moveTop(std::clamp(frame.top(), available.top(), available.bottom() + 1 - frame.height()));
    MoveFrameTo(frame.topLeft());
}

void TForm::FocusFirstControl()
{
    TControl* first = FirstTabStop();
    if (!first)
        return;
    first->Widget()->setFocus(Qt::TabFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(first->Widget()))
        edit->selectAll();  // as Tab leaves it, also in a window not yet shown
}
