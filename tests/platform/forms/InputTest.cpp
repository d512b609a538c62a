// Keys and clicks over an edit, the combo box's text, a grid cell and a list
// box, as the platform's controls take them: Alt with a letter that no
// accelerator takes types nothing; a list's selection goes only where the left
// button or a key moves it, never away; a typed letter finds the first match.
#include <QListView>
#include <QPushButton>
#include <QTableWidget>
#include <functional>
#include <gtest/gtest.h>

#include "platform/forms/Button.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/Edit.h"
#include "platform/forms/Form.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/StringGrid.h"
#include "tests/platform/forms/UserInput.h"

namespace {

// A form with one control of each kind and a button whose accelerator is Alt+Н,
// counting the change events of the combo box and the list box.
struct FormOfControls {
    // The members below are built before this body runs, so it only places, fills and wires
    // controls that already exist.
    FormOfControls()
    {
        Place(Edit, {8, 8, 193, 21});
        Place(Combo, {8, 40, 193, 21});
        Place(Grid, {8, 72, 393, 113});
        Place(List, {8, 192, 169, 273});
        Place(NewButton, {208, 8, 49, 25});
        NewButton->SetCaption("&Новый");
        Grid->SetColCount(3);
        Grid->SetRowCount(5);
        // The order matters to the typed-letter cases. All three start with T, so a "t" typed with
        // nothing selected must stop at row 0, and with TGauge (row 1) selected it must go on to
        // row 2 rather than back to row 0.
        for (const char* name : {"TWidget", "TGauge", "TWidgetPanel"}) {
            Combo->Items->Add(name);
            List->Items->Add(name);
        }
        // Both handlers are set after the items are added, so nothing raised by the filling is
        // counted. They share one counter, which works because each case acts on a single control.
        Combo->OnChange = [this](TObject*) { ++Changes; };
        List->OnClick = [this](TObject*) { ++Changes; };
        Form.SetBounds(100, 100, 420, 480);
    }

    // Pressed by its accelerator: Qt shows it down and clicks it once its animation ends.
    bool ButtonDown() const { return static_cast<QPushButton*>(NewButton->Widget())->isDown(); }
    // The cast is unchecked: it holds only while TListBox shows itself through a QListView.
    QListView* ListWidget() const { return static_cast<QListView*>(List->Widget()); }
    // visualRect answers in the viewport's coordinates, so a click at this point must be sent to
    // viewport(), not to the list widget itself. The row has to exist: 0 to 2 here.
    QPoint ItemCentre(int row) const { return ListWidget()->visualRect(ListWidget()->model()->index(row, 0)).center(); }
    // A negative index means no selection and gives an empty text, which no item of this list has.
    std::string Selected() const { return List->ItemIndex() < 0 ? "" : List->Items->Strings(List->ItemIndex()); }

    // Declared first because the controls below take its address while the members are initialised
    // in order. This struct deletes none of them itself.
    TForm Form{nullptr, "Form1"};
    TEdit* Edit = new TEdit(&Form, "Edit1");
    TComboBox* Combo = new TComboBox(&Form, "ComboBox1");
    TStringGrid* Grid = new TStringGrid(&Form, "StringGrid1");
    TListBox* List = new TListBox(&Form, "ListBox1");
    TButton* NewButton = new TButton(&Form, "Button5");
    int Changes = 0;
};

// What an event left: the control's text (the list's selected item), its change events, the button pressed.
struct Outcome {
    std::string Text;
    int Changes;
    bool ButtonDown;
    // All three members take part, so a case with the right text still fails on an extra change
    // event or a button left down.
    bool operator==(const Outcome&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Outcome.
// A failure then reads like "ф" changes 1.
void PrintTo(const Outcome& outcome, std::ostream* out)
{
    *out << '"' << outcome.Text << "\" changes " << outcome.Changes << (outcome.ButtonDown ? " button down" : "");
}

}  // namespace

TEST(UserInput, KeysAndClicksLeaveTheTextSelectionAndEventsOfThePlatformsControls)
{
    using Act = std::function<std::string(FormOfControls&)>;
    // Run acts on a fresh form and returns the text it left; the loop below adds the counter and
    // the button's state to make the Outcome compared with Left.
    const struct {
        const char* Event;
        Act Run;
        Outcome Left;
    } cases[] = {
        {"edit: Alt and a letter that no accelerator takes",
         [](FormOfControls& f) {
             // TypeLetter names no control, so the focus has to be set first.
             GiveFocus(f.Form, f.Edit);
             TypeLetter(u'ф', Qt::AltModifier);
             return f.Edit->Text();
         },
         {"", 0, false}},
        {"edit: Alt and the button's accelerator letter",
         [](FormOfControls& f) {
             GiveFocus(f.Form, f.Edit);
             // The small н must match the capital Н of "&Новый": the button goes down and the edit
             // stays empty.
             TypeLetter(u'н', Qt::AltModifier);
             return f.Edit->Text();
         },
         {"", 0, true}},
        {"edit: a letter",
         [](FormOfControls& f) {
             GiveFocus(f.Form, f.Edit);
             TypeLetter(u'ф', Qt::NoModifier);
             return f.Edit->Text();
         },
         {"ф", 0, false}},
        {"combo box: Alt and a letter",
         [](FormOfControls& f) {
             GiveFocus(f.Form, f.Combo);
             TypeLetter(u'ф', Qt::AltModifier);
             return f.Combo->Text();
         },
         {"", 0, false}},
        {"combo box: a letter",
         [](FormOfControls& f) {
             GiveFocus(f.Form, f.Combo);
             // The same letter in the edit counts 0 because only the combo box and the list box
             // have counting handlers.
             TypeLetter(u'ф', Qt::NoModifier);
             return f.Combo->Text();
         },
         {"ф", 1, false}},
        {"grid cell being edited: int, Alt and a letter, Tab",
         [](FormOfControls& f) {
             GiveFocus(f.Form, f.Grid);
             TypeText(QStringLiteral("int"));
             TypeLetter(u'ф', Qt::AltModifier);
             // Tab leaves the cell, so the text is read from Cells after the editor has given it
             // up. The ф typed with Alt must not have joined "int".
             Type(Qt::Key_Tab);
             return f.Grid->Cells(1, 1);
         },
         {"int", 0, false}},
        {"grid cell: Alt and a letter, Tab",
         [](FormOfControls& f) {
             GiveFocus(f.Form, f.Grid);
             // No editor is open yet here, and Alt with a letter must not open one holding that
             // letter.
             TypeLetter(u'ф', Qt::AltModifier);
             Type(Qt::Key_Tab);
             return f.Grid->Cells(1, 1);
         },
         {"", 0, false}},
        {"list box: Ctrl+click on the selected item",
         [](FormOfControls& f) {
             // Setting the index raises no counted event: the next case starts the same way and
             // expects 0, so the 1 expected here is the click's own.
             f.List->SetItemIndex(1);
             // In a plain QListView, Ctrl+click on the selected item deselects it; here it must
             // stay selected and still count as a click.
             ClickAt(f.ListWidget()->viewport(), f.ItemCentre(1), Qt::LeftButton, Qt::ControlModifier);
             return f.Selected();
         },
         {"TGauge", 1, false}},
        {"list box: Ctrl+Space",
         [](FormOfControls& f) {
             f.List->SetItemIndex(1);
             GiveFocus(f.Form, f.List);
             // The text is passed along because a real Space press carries one, and Qt's views
             // look at both key and text.
             Type(Qt::Key_Space, Qt::ControlModifier, QStringLiteral(" "));
             return f.Selected();
         },
         {"TGauge", 0, false}},
        {"list box: right click on another item",
         [](FormOfControls& f) {
             f.List->SetItemIndex(1);
             ClickAt(f.ListWidget()->viewport(), f.ItemCentre(0), Qt::RightButton);
             return f.Selected();
         },
         {"TGauge", 0, false}},
        {"list box: middle click on another item",
         [](FormOfControls& f) {
             f.List->SetItemIndex(1);
             ClickAt(f.ListWidget()->viewport(), f.ItemCentre(2), Qt::MiddleButton);
             return f.Selected();
         },
         {"TGauge", 0, false}},
        {"list box, nothing selected: t",
         [](FormOfControls& f) {
             GiveFocus(f.Form, f.List);
             TypeText(QStringLiteral("t"));
             return f.Selected();
         },
         {"TWidget", 1, false}},
        {"list box, TGauge selected: t",
         [](FormOfControls& f) {
             f.List->SetItemIndex(1);
             GiveFocus(f.Form, f.List);
             // The search starts after the selected row and ignores case: from row 1 it reaches
             // TWidgetPanel at row 2, though TWidget at row 0 matches too.
             TypeText(QStringLiteral("t"));
             return f.Selected();
         },
         {"TWidgetPanel", 1, false}},
    };
    for (const auto& c : cases) {
        // A new form for each case, so no selection, text or count carries over.
        FormOfControls form;
        const std::string text = c.Run(form);
        // The button is read straight after the act, while it is still down; once its animation
        // ended it would be up again.
        EXPECT_EQ((Outcome{text, form.Changes, form.ButtonDown()}), c.Left) << c.Event;
    }
}
