// Forms, the application object and the general error report: the owner tree
// frees what it owns, modal showing gives 1, 2 or a button's result (never 0),
// Enter and Esc press the default and cancel buttons, and what any handler
// throws is shown as the general error report and never reaches Qt.
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>
#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/forms/Application.h"
#include "platform/forms/Button.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/Edit.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/FileDialog.h"
#include "platform/forms/Form.h"
#include "platform/forms/MainMenu.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/PageControl.h"
#include "platform/forms/Panel.h"
#include "platform/forms/ScriptedPresenter.h"
#include "platform/text/Exception.h"
#include "tests/support/ForkedChild.h"
#include "tests/support/Watchdog.h"

namespace {

// Counts its own destruction, to see what an owner frees.
class TTracked : public TComponent {
public:
    TTracked(TComponent* owner, const std::string& name, int& freed) : TComponent(owner, name), freed_(freed) {}
    ~TTracked() override { ++freed_; }

private:
    int& freed_;
};

// A dialog as the system's forms build one: OK carries 1, Cancel 2.
class TDialog : public TForm {
public:
    explicit TDialog(TComponent* owner) : TForm(owner, "Dialog")
    {
        OKBtn->SetCaption("OK");
        OKBtn->SetModalResult(mrOk);
        OKBtn->SetDefault(true);
        CancelBtn->SetCaption("Отмена");
        CancelBtn->SetModalResult(mrCancel);
        CancelBtn->SetCancel(true);
        OKBtn->OnClick = [this](TObject*) { ++okClicks; };
    }

    TButton* OKBtn = new TButton(this, "OKBtn");
    TButton* CancelBtn = new TButton(this, "CancelBtn");
    int okClicks = 0;
};

void Press(QWidget* widget, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
}

// Runs a call once the loop that is about to start handles events.
template <class Call>
void WhenLoopRuns(Call call)
{
    QMetaObject::invokeMethod(qApp, call, Qt::QueuedConnection);
}

}  // namespace

TEST(OwnerTree, AnOwnerFreesWhatItOwnsAndAFreedComponentLeavesItsOwner)
{
    int freed = 0;
    auto* owner = new TTracked(nullptr, "Owner", freed);
    auto* child = new TTracked(owner, "Child", freed);
    new TTracked(child, "Grandchild", freed);
    auto* alone = new TTracked(owner, "Alone", freed);

    EXPECT_EQ(owner->FindComponent("Alone"), alone);
    delete alone;
    EXPECT_EQ(freed, 1);
    EXPECT_EQ(owner->ComponentCount(), 1);
    EXPECT_EQ(owner->FindComponent("Alone"), nullptr);

    delete owner;
    EXPECT_EQ(freed, 4);
}

TEST(OwnerTree, AFormFreesItsControlsAndWidgets)
{
    auto* form = new TDialog(nullptr);
    QPointer<QWidget> okWidget = form->OKBtn->Widget();
    ASSERT_EQ(okWidget->objectName(), QStringLiteral("OKBtn"));
    ASSERT_EQ(form->Widget()->objectName(), QStringLiteral("Dialog"));
    delete form;
    EXPECT_TRUE(okWidget.isNull());
}

TEST(OwnerTree, AControlIsFreedWithTheControlItWasPlacedInAndTheFormForgetsIt)
{
    int freed = 0;
    TDialog dialog(nullptr);
    auto* panel = new TPanel(&dialog, "Panel2");
    dialog.OKBtn->SetParent(panel);
    dialog.CancelBtn->SetParent(panel);
    new TTracked(dialog.OKBtn, "Tracker", freed);

    delete panel;
    EXPECT_EQ(freed, 1);
    EXPECT_EQ(dialog.FindComponent("OKBtn"), nullptr);
    Press(dialog.Widget(), Qt::Key_Return);  // the default and cancel buttons are gone, not dangling
    Press(dialog.Widget(), Qt::Key_Escape);
    EXPECT_EQ(dialog.okClicks, 0);
    EXPECT_EQ(dialog.ModalResult(), mrNone);
}

TEST(OwnerTree, AButtonInsideALaterPanelIsFreedOnceAfterItsWidgetWentWithThePanel)
{
    int freed = 0;
    auto* form = new TForm(nullptr, "Form1");
    auto* button = new TButton(form, "OKBtn");
    button->SetDefault(true);
    button->SetCancel(true);
    new TTracked(button, "Tracker", freed);
    auto* panel = new TPanel(form, "Panel1");  // freed first, and Qt frees the button's widget with it
    button->SetParent(panel);
    QPointer<QWidget> buttonWidget = button->Widget();

    delete form;
    EXPECT_TRUE(buttonWidget.isNull());
    EXPECT_EQ(freed, 1);
}

TEST(OwnerTree, AMenuFreedAloneLeavesItsFormAndAFreedFormLeavesItsMenu)
{
    TForm form(nullptr, "Form1");
    auto* menu = new TMainMenu(&form, "MainMenu1");
    menu->Add(new TMenuItem(&form, "File1"));
    form.SetMenu(menu);
    ASSERT_LT(form.ClientHeight(), form.Height());

    delete menu;
    EXPECT_EQ(form.Menu(), nullptr);
    form.SetBounds(256, 140, 608, 407);  // laid out again, without the menu
    EXPECT_EQ(form.ClientHeight(), form.Height());

    auto* shared = new TMainMenu(nullptr, "MainMenu2");
    {
        TForm other(nullptr, "Form2");
        other.SetMenu(shared);
        form.SetMenu(shared);
    }  // a form that went first is not told of the menu's freeing later
    delete shared;
    EXPECT_EQ(form.Menu(), nullptr);
}

// A dialog whose storage outlives it, filled with a pattern when it is freed:
// whatever touches the form after that reads the pattern (a loop ended at once,
// a wild pointer followed) or writes over it, without a sanitizer to see it.
class TPoisonedDialog : public TDialog {
public:
    static constexpr unsigned char kPoison = 0xA5;

    using TDialog::TDialog;

    static void* operator new(std::size_t size)
    {
        storage_.assign(size, 0);
        return storage_.data();
    }
    static void operator delete(void* block, std::size_t size) { std::memset(block, kPoison, size); }

    static bool Untouched()
    {
        return std::all_of(storage_.begin(), storage_.end(), [](unsigned char byte) { return byte == kPoison; });
    }

private:
    static inline std::vector<unsigned char> storage_;
};

TEST(ModalShowing, AFormFreedByItsOwnHandlerEndsItsShowingWithCancelAndIsNotTouchedAgain)
{
    const Watchdog watchdog;  // the loop would run on for good
    auto* dialog = new TPoisonedDialog(nullptr);
    dialog->OKBtn->OnClick = [dialog](TObject*) { delete dialog; };
    WhenLoopRuns([dialog] { dialog->OKBtn->Click(); });
    EXPECT_EQ(dialog->ShowModal(), mrCancel);
    EXPECT_TRUE(TPoisonedDialog::Untouched());
}

TEST(ModalShowing, ScriptedFormsCloseWithTheResultOfTheirButtonsOrCancel)
{
    TScriptedPresenter script;
    TDialog dialog(nullptr);

    script.OnModal([](TForm& form) { static_cast<TDialog&>(form).OKBtn->Click(); });
    EXPECT_EQ(dialog.ShowModal(), mrOk);
    EXPECT_EQ(dialog.okClicks, 1);

    script.OnModal([](TForm&) {});  // closed with the close box
    EXPECT_EQ(dialog.ShowModal(), mrCancel);

    script.OnModal([](TForm&) {}, 7);
    EXPECT_EQ(dialog.ShowModal(), 7);

    EXPECT_EQ(dialog.ShowModal(), mrCancel);  // nothing scripted
    EXPECT_EQ(script.ModalForms(), (std::vector<std::string>{"Dialog", "Dialog", "Dialog", "Dialog"}));
}

// Once the application is ending, its loops return at once: a form shown then
// (a wizard whose construction reported an error while the IDE was told to
// end) neither waits for the user nor spins on a loop that will not run.
TEST(ModalShowing, AFormShownWhileTheApplicationEndsClosesWithCancelAtOnce)
{
    auto [code, report] = RunInChild([] {
        Watchdog watchdog;
        int result = mrNone;
        QTimer::singleShot(0, [&] {
            QCoreApplication::exit(0);
            TDialog dialog(nullptr);
            result = dialog.ShowModal();
        });
        QApplication::exec();
        return std::to_string(result);
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(report, std::to_string(mrCancel));
}

TEST(ModalShowing, TheQtLoopEndsWithAButtonsResultOrCancelForTheCloseBox)
{
    TDialog dialog(nullptr);

    WhenLoopRuns([&] { dialog.OKBtn->Click(); });
    EXPECT_EQ(dialog.ShowModal(), mrOk);
    EXPECT_FALSE(dialog.Widget()->isVisible());

    WhenLoopRuns([&] { dialog.Close(); });
    EXPECT_EQ(dialog.ShowModal(), mrCancel);

    WhenLoopRuns([&] { Press(dialog.Widget(), Qt::Key_Escape); });
    EXPECT_EQ(dialog.ShowModal(), mrCancel);
    EXPECT_EQ(dialog.okClicks, 1);
}

TEST(ModalShowing, AButtonsResultIsSetBeforeItsHandlerWhichMayKeepTheDialogOpen)
{
    TDialog dialog(nullptr);
    std::vector<int> seenInHandler;
    bool keepOpen = true;
    dialog.OKBtn->OnClick = [&](TObject*) {
        seenInHandler.push_back(dialog.ModalResult());
        if (std::exchange(keepOpen, false))
            dialog.SetModalResult(mrNone);
    };
    bool openAfterFirstPress = false;
    WhenLoopRuns([&] {
        dialog.OKBtn->Click();
        WhenLoopRuns([&] {
            openAfterFirstPress = dialog.Widget()->isVisible();
            Press(dialog.Widget(), Qt::Key_Return);  // the default button, the same way
        });
    });
    EXPECT_EQ(dialog.ShowModal(), mrOk);
    EXPECT_TRUE(openAfterFirstPress);
    EXPECT_EQ(seenInHandler, (std::vector<int>{mrOk, mrOk}));
}

TEST(ModalShowing, EnterPressesTheDefaultButtonAndEscTheCancelButton)
{
    TDialog dialog(nullptr);
    Press(dialog.Widget(), Qt::Key_Return);
    EXPECT_EQ(dialog.okClicks, 1);
    EXPECT_EQ(dialog.ModalResult(), mrOk);
    Press(dialog.Widget(), Qt::Key_Escape);
    EXPECT_EQ(dialog.ModalResult(), mrCancel);

    dialog.OKBtn->SetEnabled(false);
    Press(dialog.Widget(), Qt::Key_Enter);
    EXPECT_EQ(dialog.okClicks, 1);  // a disabled button cannot be pressed
}

TEST(ModalShowing, EnterPressesTheFocusedButtonRatherThanTheDefaultOne)
{
    TDialog dialog(nullptr);
    auto* browse = new TButton(&dialog, "Button1");
    int browseClicks = 0;
    browse->OnClick = [&](TObject*) { ++browseClicks; };
    auto* edit = new TEdit(&dialog, "Edit1");

    browse->Widget()->setFocus();
    Press(dialog.Widget(), Qt::Key_Return);
    EXPECT_EQ(browseClicks, 1);
    EXPECT_EQ(dialog.okClicks, 0);
    EXPECT_EQ(dialog.ModalResult(), mrNone);

    edit->Widget()->setFocus();
    Press(dialog.Widget(), Qt::Key_Return);
    EXPECT_EQ(dialog.okClicks, 1);
    EXPECT_EQ(browseClicks, 1);
}

TEST(ModalShowing, AButtonGivingUpARoleLeavesItToTheButtonThatTookItSince)
{
    TDialog dialog(nullptr);
    auto* other = new TButton(&dialog, "Other");
    int otherClicks = 0;
    other->OnClick = [&](TObject*) { ++otherClicks; };
    other->SetDefault(true);
    other->SetCancel(true);
    dialog.OKBtn->SetDefault(false);
    delete std::exchange(dialog.CancelBtn, nullptr);  // still marked Cancel when freed

    Press(dialog.Widget(), Qt::Key_Return);
    Press(dialog.Widget(), Qt::Key_Escape);
    EXPECT_EQ(otherClicks, 2);
    EXPECT_EQ(dialog.okClicks, 0);
}

TEST(GeneralErrorReport, WhatAHandlerThrowsIsShownAndTheProgramGoesOn)
{
    struct Case {
        std::function<void()> Throw;
        std::string Text;
    };
    const Case cases[] = {
        {[] { throw Exception("Table Names.dbf not found"); }, "Table Names.dbf not found."},
        {[] { throw std::runtime_error("bad thing"); }, "bad thing."},
        {[] { throw 42; }, "Unknown error."},
    };
    TScriptedPresenter script;
    Application->SetTitle("Lorrim");
    TDialog dialog(nullptr);
    TMainMenu menu(&dialog, "MainMenu1");
    TMenuItem item(&dialog, "Open1");
    menu.Add(&item);
    dialog.SetMenu(&menu);
    TListBox list(&dialog, "ListBox1");
    list.Items->Add("TAlpha");
    list.Items->Add("TBeta");
    TComboBox combo(&dialog, "ComboBox1");
    auto* listWidget = static_cast<QListView*>(list.Widget());
    auto* comboEdit = static_cast<QComboBox*>(combo.Widget())->lineEdit();
    int row = 0;

    for (const Case& c : cases) {
        script.ClearBoxes();
        dialog.OKBtn->OnClick = [&](TObject*) { c.Throw(); };
        item.OnClick = [&](TObject*) { c.Throw(); };
        list.OnClick = [&](TObject*) { c.Throw(); };
        combo.OnChange = [&](TObject*) { c.Throw(); };
        EXPECT_NO_THROW(dialog.OKBtn->Click());
        EXPECT_NO_THROW(item.Click());
        EXPECT_NO_THROW(listWidget->setCurrentIndex(listWidget->model()->index(row++ % 2, 0)));  // a pick by the user
        EXPECT_NO_THROW(comboEdit->insert(QStringLiteral("T")));  // typing
        ASSERT_EQ(script.Boxes().size(), 4u) << c.Text;
        for (const TShownBox& box : script.Boxes()) {
            EXPECT_EQ(box.Text, c.Text);
            EXPECT_EQ(box.Caption, "Lorrim");
            EXPECT_EQ(box.Icon, TBoxIcon::Stop);
        }
    }
    int clicks = 0;
    dialog.OKBtn->OnClick = [&](TObject*) { ++clicks; };
    dialog.OKBtn->Click();
    EXPECT_EQ(clicks, 1);
}

// A form whose creation handler needs the controls its constructor builds after setting it.
class TCreatedForm : public TForm {
public:
    explicit TCreatedForm(TComponent* owner) : TForm(owner, "Form2")
    {
        OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
        Edit1 = new TEdit(this, "Edit1");
    }

    void FormCreate(TObject* Sender)
    {
        EXPECT_EQ(Sender, this);
        Edit1->SetText("made");
        throw Exception("Table Names.dbf not found");
    }

    TEdit* Edit1;
};

TEST(Application, ACreationHandlerRunsAfterConstructionAndItsErrorIsReported)
{
    TScriptedPresenter script;
    Application->SetTitle("Brimvex");
    TCreatedForm* owned = nullptr;
    Application->CreateForm(owned);
    std::unique_ptr<TCreatedForm> made(NewForm<TCreatedForm>(nullptr));

    for (TCreatedForm* form : {owned, made.get()})
        EXPECT_EQ(form->Edit1->Text(), "made");
    ASSERT_EQ(script.Boxes().size(), 2u);
    EXPECT_EQ(script.Boxes()[0].Text, "Table Names.dbf not found.");
    EXPECT_EQ(script.Boxes()[0].Caption, "Brimvex");
    script.OnModal([](TForm&) {}, mrOk);
    EXPECT_EQ(made->ShowModal(), mrOk);
    delete owned;
}

TEST(Application, InitializingInAHostLeavesTheHostsSettingsAsTheyAre)
{
    QApplication::setQuitOnLastWindowClosed(false);
    Application->Initialize();
    EXPECT_FALSE(QApplication::quitOnLastWindowClosed());
    QApplication::setQuitOnLastWindowClosed(true);
}

TEST(Application, RunEndsAtTerminateAndFreesTheForms)
{
    int freed = 0;
    TDialog* form = nullptr;
    Application->Initialize();
    Application->CreateForm(form);
    new TTracked(form, "Tracker", freed);
    ASSERT_EQ(Application->MainForm(), form);

    WhenLoopRuns([&] {
        EXPECT_TRUE(form->Widget()->isVisible());
        Application->Terminate();
    });
    Application->Run();

    EXPECT_EQ(freed, 1);
    EXPECT_EQ(Application->MainForm(), nullptr);
    EXPECT_EQ(Application->ComponentCount(), 0);
}

TEST(Application, ClosingTheMainWindowEndsTheLoopWhileOtherWindowsAreOpen)
{
    TDialog other(nullptr);
    other.Show();
    TDialog* form = nullptr;
    Application->Initialize();
    Application->CreateForm(form);
    WhenLoopRuns([&] { form->Close(); });
    Application->Run();
    EXPECT_EQ(Application->ComponentCount(), 0);
    EXPECT_TRUE(other.Widget()->isVisible());
}

TEST(Dialogs, MessageBoxesAndFileDialogsGoThroughThePresenter)
{
    TScriptedPresenter script;
    MessageBox("Инсталляция невозможна!", "Ошибка");
    ASSERT_EQ(script.Boxes().size(), 1u);
    EXPECT_EQ(script.Boxes()[0].Text, "Инсталляция невозможна!");
    EXPECT_EQ(script.Boxes()[0].Caption, "Ошибка");
    EXPECT_EQ(script.Boxes()[0].Icon, TBoxIcon::None);

    TSaveDialog save(nullptr, "SaveDialog1");
    script.AnswerFile("/somewhere/Unit1.cpp");
    script.CancelFile();
    EXPECT_TRUE(save.Execute());
    EXPECT_EQ(save.FileName(), "/somewhere/Unit1.cpp");
    EXPECT_FALSE(save.Execute());
    EXPECT_EQ(save.FileName(), "/somewhere/Unit1.cpp");  // a cancel keeps the name
    EXPECT_FALSE(save.Execute());  // nothing queued: cancelled

    ASSERT_EQ(script.FileDialogs().size(), 3u);
    EXPECT_EQ(script.FileDialogs()[0].Kind, TFileDialogKind::Save);
    EXPECT_EQ(script.FileDialogs()[0].FileName, "");
    EXPECT_EQ(script.FileDialogs()[1].FileName, "/somewhere/Unit1.cpp");
}

TEST(Dialogs, QtMessageBoxesHaveNoOwnerOneOkButtonAndShowTheirTextAsItIs)
{
    struct Shown {
        bool Found = false;
        QWidget* Owner = nullptr;
        QString Text, Title;
        Qt::TextFormat Format = Qt::AutoText;
        QMessageBox::Icon Icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons Buttons;
    };
    auto showAndRecord = [](const std::function<void()>& show) {
        Shown shown;
        WhenLoopRuns([&] {
            for (QWidget* window : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible()) {
                    shown = {true,        box->parentWidget(),   box->text(), box->windowTitle(), box->textFormat(),
                             box->icon(), box->standardButtons()};
                    box->accept();
                }
        });
        show();
        return shown;
    };
    Application->SetTitle("Lorrim");

    Shown own = showAndRecord([] { MessageBox("<b>Key</b> violation in <i>TList<int></i>", "Error"); });
    ASSERT_TRUE(own.Found);
    EXPECT_EQ(own.Owner, nullptr);
    EXPECT_EQ(own.Text, QStringLiteral("<b>Key</b> violation in <i>TList<int></i>"));
    EXPECT_EQ(own.Format, Qt::PlainText);
    EXPECT_EQ(own.Title, QStringLiteral("Error"));
    EXPECT_EQ(own.Icon, QMessageBox::NoIcon);
    EXPECT_EQ(own.Buttons, QMessageBox::Ok);

    Shown report = showAndRecord([] { Application->ShowException(Exception("Table <b>Names</b> not found")); });
    ASSERT_TRUE(report.Found);
    EXPECT_EQ(report.Text, QStringLiteral("Table <b>Names</b> not found."));
    EXPECT_EQ(report.Format, Qt::PlainText);
    EXPECT_EQ(report.Title, QStringLiteral("Lorrim"));
    EXPECT_EQ(report.Icon, QMessageBox::Critical);
    EXPECT_EQ(report.Buttons, QMessageBox::Ok);
}

TEST(Form, FormsOfAPluginAreWindowsTransientForTheHostsWindow)
{
    QWidget host;
    Application->SetHandle(&host);
    TDialog dialog(nullptr);
    Application->SetHandle(nullptr);

    EXPECT_EQ(dialog.Widget()->parentWidget(), &host);
    EXPECT_TRUE(dialog.Widget()->isWindow());
}

TEST(Form, ANestedModalFormIsTransientForTheModalFormItWasShownFrom)
{
    QWidget host;
    Application->SetHandle(&host);
    TDialog wizard(nullptr);
    TDialog newMethod(&wizard);
    Application->SetHandle(nullptr);
    QWidget* wizardOwner = nullptr;
    QWidget* newMethodOwner = nullptr;

    WhenLoopRuns([&] {
        wizardOwner = wizard.Widget()->parentWidget();
        WhenLoopRuns([&] {
            newMethodOwner = newMethod.Widget()->parentWidget();
            EXPECT_TRUE(newMethod.Widget()->isWindow());
            // X11 makes only a dialog window transient for its owner, a sizeable one too.
            EXPECT_EQ(newMethod.BorderStyle(), bsSizeable);
            EXPECT_EQ(newMethod.Widget()->windowType(), Qt::Dialog);
            EXPECT_EQ(newMethod.Widget()->windowHandle()->transientParent(), wizard.Widget()->windowHandle());
            newMethod.OKBtn->Click();
        });
        EXPECT_EQ(newMethod.ShowModal(), mrOk);
        wizard.CancelBtn->Click();
    });
    EXPECT_EQ(wizard.ShowModal(), mrCancel);

    EXPECT_EQ(wizardOwner, &host);
    EXPECT_EQ(newMethodOwner, wizard.Widget());
    EXPECT_EQ(newMethod.Widget()->parentWidget(), &host);  // only while it is shown from there
}

TEST(Form, AScreenCentredFormOfAPluginIsCentredOverTheHostsWindow)
{
    QWidget host;
    QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    host.setGeometry(screen.left() + 10, screen.top() + 20, screen.width() / 2, screen.height() / 2);
    host.show();
    Application->SetHandle(&host);
    TDialog wizard(nullptr);
    Application->SetHandle(nullptr);
    wizard.SetBounds(0, 0, 200, 100);
    wizard.SetPosition(poScreenCenter);
    QPoint centre;
    WhenLoopRuns([&] {
        centre = wizard.Widget()->frameGeometry().center();
        wizard.CancelBtn->Click();
    });

    Application->SetHandle(&host);
    EXPECT_EQ(wizard.ShowModal(), mrCancel);
    Application->SetHandle(nullptr);
    EXPECT_EQ(centre, host.frameGeometry().center());
}

TEST(Form, AScreenCentredFormIsCentredWhenShown)
{
    TDialog dialog(nullptr);
    dialog.SetBounds(0, 0, 445, 335);
    dialog.SetPosition(poScreenCenter);
    dialog.Show();
    constexpr int kFrameAllowance = 8;  // the window system's frame is not known before the first showing
    QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE((dialog.Widget()->geometry().center() - screen.center()).manhattanLength(), kFrameAllowance);
    EXPECT_GT(dialog.Left(), 0);
    dialog.Close();
    EXPECT_FALSE(dialog.Widget()->isVisible());
}

// Designed too far right and down, or larger than the screen's free area: shown
// whole inside it, at each showing.
TEST(Form, AWindowIsShownWholeInsideTheScreensFreeArea)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect designs[] = {
        {screen.right() - 100, screen.bottom() - 50, 300, 200},
        {screen.left() - 159, screen.top() - 68, screen.width() * 2, screen.height() * 2},
    };
    for (const QRect& design : designs) {
        TDialog dialog(nullptr);
        dialog.SetBounds(design.left(), design.top(), design.width(), design.height());
        for (int showing = 0; showing < 2; ++showing) {
            WhenLoopRuns([&] {
                QCoreApplication::processEvents();
                EXPECT_TRUE(screen.contains(dialog.Widget()->frameGeometry()))
                    << "showing " << showing << " of a window designed at " << design.x() << "," << design.y();
                dialog.CancelBtn->Click();
            });
            dialog.ShowModal();
            dialog.SetBounds(design.left(), design.top(), design.width(), design.height());
        }
    }
}

TEST(Form, AFormPlacedOverItsOwnerFormIsCentredOverItWhenShown)
{
    TDialog wizard(nullptr);
    wizard.SetBounds(40, 30, 445, 335);
    TDialog newMethod(&wizard);
    newMethod.SetBounds(364, 124, 200, 100);
    newMethod.SetPosition(poOwnerFormCenter);
    QPoint centre;
    QPoint wizardCentre;
    WhenLoopRuns([&] {
        WhenLoopRuns([&] {
            centre = newMethod.Widget()->frameGeometry().center();
            wizardCentre = wizard.Widget()->frameGeometry().center();
            newMethod.CancelBtn->Click();
        });
        newMethod.ShowModal();
        wizard.CancelBtn->Click();
    });
    wizard.ShowModal();
    EXPECT_EQ(centre, wizardCentre);
}

// Its frame is estimated from its owner window's until it is framed, and the
// window made for the host (a maximised IDE's, without a frame) is made anew
// for the wizard it is shown from, and again at each later showing.
TEST(Form, ADialogOverTheWizardStandsWhereItStoodAtEachShowing)
{
    QWidget host(nullptr, Qt::FramelessWindowHint);
    host.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    host.show();
    for (const TPosition position : {poDesigned, poOwnerFormCenter}) {
        Application->SetHandle(&host);
        TDialog wizard(nullptr);
        wizard.SetBounds(40, 30, 445, 335);
        TDialog property(&wizard);
        property.SetBounds(200, 108, 315, 175);
        property.SetPosition(position);
        std::vector<QRect> shown;
        auto showProperty = [&] {
            WhenLoopRuns([&] {
                shown.push_back(property.Widget()->frameGeometry());
                property.CancelBtn->Click();
            });
            property.ShowModal();
        };
        WhenLoopRuns([&] {
            showProperty();
            showProperty();
            showProperty();
            wizard.CancelBtn->Click();
        });
        wizard.ShowModal();
        Application->SetHandle(nullptr);

        ASSERT_EQ(shown.size(), 3u);
        EXPECT_EQ(shown[0].size(), QSize(315, 175)) << "position " << position;
        EXPECT_EQ(shown[1], shown[0]) << "position " << position;
        EXPECT_EQ(shown[2], shown[0]) << "position " << position;
    }
}

// Whatever had the focus when it was last closed: the first control in tab
// order, into panels and the page shown, past a disabled one and the page tabs.
TEST(Form, EachShowingFocusesTheFirstControlInTabOrderAndSelectsAnEditsText)
{
    TScriptedPresenter script;
    TDialog dialog(nullptr);
    auto* panel = new TPanel(&dialog, "Panel1");
    auto* pages = new TPageControl(panel, "PageControl1");
    auto* general = new TTabSheet(&dialog, "TabSheet1");
    auto* methods = new TTabSheet(&dialog, "TabSheet2");
    general->SetPageControl(pages);
    methods->SetPageControl(pages);
    auto* disabled = new TEdit(general, "Disabled");
    auto* className = new TEdit(general, "ClassName");
    auto* onHiddenPage = new TEdit(methods, "OnHiddenPage");
    panel->SetTabOrder(0);
    dialog.OKBtn->SetTabOrder(1);
    dialog.CancelBtn->SetTabOrder(2);
    pages->SetTabOrder(0);
    for (TEdit* edit : {disabled, className, onHiddenPage})
        edit->SetTabOrder(edit == className ? 1 : 0);
    disabled->SetEnabled(false);
    className->SetText("TNew");

    for (int showing = 0; showing < 2; ++showing) {
        script.OnModal([&](TForm& form) {
            EXPECT_EQ(form.Widget()->focusWidget(), className->Widget()) << "showing " << showing;
            EXPECT_EQ(static_cast<QLineEdit*>(className->Widget())->selectedText(), QStringLiteral("TNew"));
            static_cast<QLineEdit*>(className->Widget())->deselect();
            dialog.CancelBtn->Widget()->setFocus();
        });
        dialog.ShowModal();
    }
}

// The offscreen platform frames a shown window as a window manager does.
TEST(Form, AFramedWindowHasItsOuterSizeAtEachShowingAndAClientSizedDialogItsClientArea)
{
    TForm viewer(nullptr, "Form1");
    viewer.SetBounds(96, 140, 608, 407);  // whole on the offscreen screen of 800 by 600
    viewer.Show();
    QCoreApplication::processEvents();
    ASSERT_NE(viewer.Widget()->frameGeometry().size(), viewer.Widget()->size()) << "no frame to measure";
    EXPECT_EQ(viewer.Widget()->frameGeometry(), QRect(96, 140, 608, 407));
    EXPECT_EQ(viewer.Width(), 608);
    EXPECT_LT(viewer.ClientWidth(), 608);
    viewer.SetWidth(184);
    QCoreApplication::processEvents();
    EXPECT_EQ(viewer.Widget()->frameGeometry().size(), QSize(184, 407));
    EXPECT_EQ(viewer.Height(), 407);
    viewer.Close();

    TDialog wizard(nullptr);
    wizard.SetBorderStyle(bsDialog);
    wizard.SetClientWidth(445);
    wizard.SetClientHeight(335);
    TDialog property(&wizard);
    property.SetBounds(200, 108, 315, 175);
    std::vector<QSize> shownOuter;
    std::vector<QSize> shownClient;
    auto showProperty = [&] {
        WhenLoopRuns([&] {
            shownOuter.push_back(property.Widget()->frameGeometry().size());
            property.CancelBtn->Click();
        });
        property.ShowModal();
    };
    WhenLoopRuns([&] {
        shownClient.push_back(QSize(wizard.ClientWidth(), wizard.ClientHeight()));
        showProperty();
        showProperty();
        wizard.CancelBtn->Click();
    });
    wizard.ShowModal();

    EXPECT_EQ(shownClient, std::vector<QSize>{QSize(445, 335)});
    EXPECT_EQ(shownOuter, std::vector<QSize>(2, QSize(315, 175)));
    EXPECT_EQ(property.Width(), 315);
}
