// The controls as the system's forms use them: geometry and font, tab order,
// list boxes whose picks by the user (every click, and only those) run
// OnClick, combo boxes with a text of their own, pages, and string grids with
// fixed headers.
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QFont>
#include <QColor>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QMenuBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolTip>
#include <QHelpEvent>
#include <functional>
#include <gtest/gtest.h>

#include "platform/forms/Button.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/QtText.h"
#include "platform/forms/Edit.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/MainMenu.h"
#include "platform/forms/PageControl.h"
#include "platform/forms/Panel.h"
#include "platform/forms/StringGrid.h"
#include "platform/text/Exception.h"
#include "tests/platform/forms/UserInput.h"
#include "tests/support/LabelRoom.h"

TEST(Form, GeometryIsTheOuterSizeAndTheClientAreaLiesBelowTheMenu)
{
    TForm form(nullptr, "Form1");
    auto* menu = new TMainMenu(&form, "MainMenu1");
    auto* file = new TMenuItem(&form, "File1");
    file->SetCaption("&Файл");
    menu->Add(file);
    form.SetMenu(menu);
    form.SetBounds(256, 140, 608, 407);
    form.SetCaption("Lorrim");

    EXPECT_EQ(form.Left(), 256);
    EXPECT_EQ(form.Top(), 140);
    EXPECT_EQ(form.Width(), 608);
    EXPECT_EQ(form.Height(), 407);
    EXPECT_EQ(form.ClientWidth(), 608);
    int menuHeight = menu->MenuBar()->height();
    EXPECT_GT(menuHeight, 0);
    EXPECT_EQ(form.ClientHeight(), 407 - menuHeight);
    EXPECT_EQ(form.Caption(), "Lorrim");

    form.SetWidth(184);
    EXPECT_EQ(form.Width(), 184);
    EXPECT_EQ(menu->MenuBar()->width(), 184);
}

TEST(MainMenu, APopupTakesTheFormsFontAsTheBarDoes)
{
    TForm form(nullptr, "Form1");
    auto* menu = new TMainMenu(&form, "MainMenu1");
    auto* file = new TMenuItem(&form, "File1");
    menu->Add(file);
    form.SetMenu(menu);
    file->Add(new TMenuItem(&form, "Open1"));
    EXPECT_EQ(file->Action()->menu()->font(), menu->MenuBar()->font());
    EXPECT_EQ(menu->MenuBar()->font(), form.Widget()->font());
}

TEST(Form, ADialogBorderFixesTheSizeAndClientSizeCanBeSet)
{
    TForm form(nullptr, "PagesDlg");
    form.SetBorderStyle(bsDialog);
    form.SetClientWidth(445);
    form.SetClientHeight(335);
    EXPECT_EQ(form.ClientWidth(), 445);
    EXPECT_EQ(form.ClientHeight(), 335);
    EXPECT_EQ(form.Widget()->minimumSize(), form.Widget()->maximumSize());
}

// A form of no program of the suite: its own label and the edit beside it set the face.
class TCaptionedForm : public TForm {
public:
    explicit TCaptionedForm(int editLeft) : TForm(nullptr, "Form1")
    {
        Label1->SetCaption("Каталог компонентов:");
        Place(Label1, {8, 16, 0, 0});
        Place(new TEdit(this, "Edit1"), {editLeft, 12, 150, 21});
    }

    TLabel* Label1 = new TLabel(this, "Label1");
};

TEST(Form, ControlsHaveAFontOfHeightElevenInWhichTheFormsLabelsKeepClearOfTheirNeighbours)
{
    const QFont asked = TForm(nullptr, "Form1").Widget()->font();
    const int desktopWidth = QFontMetrics(asked).horizontalAdvance(QStringLiteral("Каталог компонентов:"));
    constexpr int kClearance = 4;
    for (int room : {desktopWidth + 50, desktopWidth - 2}) {
        SCOPED_TRACE(room);
        TCaptionedForm form(8 + room);
        form.DoCreate();  // construction complete, as NewForm has it
        QFont font = form.Label1->Widget()->font();
        EXPECT_EQ(font.pixelSize(), 11);
        EXPECT_EQ(form.Label1->Widget()->size(), form.Label1->Widget()->sizeHint());  // sized in the face chosen
        EXPECT_LE(form.Label1->Width() + kClearance, room) << font.family().toStdString();
        if (room > desktopWidth + kClearance) {
            EXPECT_EQ(font.family(), asked.family());  // the font asked for, where it leaves room
        }
    }
}

TEST(Label, TakesTheSizeOfItsCaptionUnlessToldOtherwise)
{
    TForm form(nullptr, "Form1");
    auto* label = new TLabel(&form, "Label1");
    label->SetCaption("Классы:");
    EXPECT_EQ(label->Widget()->objectName(), QStringLiteral("Label1"));
    EXPECT_EQ(label->Caption(), "Классы:");
    EXPECT_EQ(static_cast<QLabel*>(label->Widget())->textFormat(), Qt::PlainText);  // never read as markup
    label->SetBounds(8, 8, 2, 2);
    EXPECT_EQ(label->Left(), 8);
    EXPECT_EQ(label->Widget()->size(), label->Widget()->sizeHint());  // sized to its caption, never cut
    EXPECT_GT(label->Width(), 2);
    label->SetAutoSize(false);
    label->SetBounds(8, 8, 42, 13);
    EXPECT_EQ(label->Width(), 42);
}

TEST(Form, TabOrderFollowsTheControlsTabOrderNotTheirCreation)
{
    TForm form(nullptr, "Form1");
    auto* second = new TEdit(&form, "Second");
    auto* first = new TEdit(&form, "First");
    auto* third = new TButton(&form, "Third");
    second->SetBounds(10, 20, 30, 21);
    third->SetTabOrder(2);
    second->SetTabOrder(1);
    first->SetTabOrder(0);
    EXPECT_EQ(first->Widget()->nextInFocusChain(), second->Widget());
    EXPECT_EQ(second->Widget()->nextInFocusChain(), third->Widget());
    EXPECT_EQ(second->Widget()->geometry(), QRect(10, 20, 30, 21));  // reordering keeps the place
    EXPECT_TRUE(second->Visible());
}

namespace {

// A form's controls: an edit, a panel holding two edits, a button and a label
// that takes no part in the tab order; each case places and numbers them its
// own way, ending at A 0, P 1 (P1 1, P2 0 inside it), B 2.
struct TTabbedForm {
    TForm Form{nullptr, "Form1"};
    TEdit* A = new TEdit(&Form, "A");
    TEdit* P1 = new TEdit(&Form, "P1");  // made before its panel, so it stands before it in Qt's chain
    TPanel* P = new TPanel(&Form, "P");
    TEdit* P2 = new TEdit(&Form, "P2");
    TButton* B = new TButton(&Form, "B");
    TLabel* L = nullptr;

    void NumberAll()
    {
        P1->SetTabOrder(1);
        P2->SetTabOrder(0);
        A->SetTabOrder(0);
        P->SetTabOrder(1);
        B->SetTabOrder(2);
    }
};

// The named widgets that Tab visits, from the window's first on.
std::vector<std::string> TabStops(QWidget* window)
{
    std::vector<std::string> stops;
    for (QWidget* widget = window->nextInFocusChain(); widget != window; widget = widget->nextInFocusChain())
        if (widget->focusPolicy() & Qt::TabFocus && !widget->objectName().isEmpty())
            stops.push_back(widget->objectName().toStdString());
    return stops;
}

// The widgets in a parent, from the bottom of the stack to its top.
std::vector<std::string> Stacked(const QWidget* parent)
{
    std::vector<std::string> names;
    for (const QObject* child : parent->children())
        if (child->isWidgetType())
            names.push_back(child->objectName().toStdString());
    return names;
}

}  // namespace

TEST(Form, TabOrderAndStackingFollowTheTabOrderHoweverTheControlsArePlacedAndNumbered)
{
    const std::pair<const char*, std::function<void(TTabbedForm&)>> cases[] = {
        {"placed, then numbered",
         [](TTabbedForm& f) {
             f.L = new TLabel(&f.Form, "L");
             f.P1->SetParent(f.P);
             f.P2->SetParent(f.P);
             f.NumberAll();
         }},
        {"placed, then numbered backwards",
         [](TTabbedForm& f) {
             f.L = new TLabel(&f.Form, "L");
             f.P2->SetParent(f.P);
             f.P1->SetParent(f.P);
             f.P1->SetTabOrder(1);
             f.P2->SetTabOrder(0);
             f.B->SetTabOrder(2);
             f.P->SetTabOrder(1);
             f.A->SetTabOrder(0);
         }},
        {"numbered, then placed, the label last",
         [](TTabbedForm& f) {
             f.NumberAll();
             f.P2->SetParent(f.P);
             f.P1->SetParent(f.P);
             f.L = new TLabel(&f.Form, "L");
         }},
        {"renumbered",
         [](TTabbedForm& f) {
             f.L = new TLabel(&f.Form, "L");
             f.P1->SetParent(f.P);
             f.P2->SetParent(f.P);
             f.B->SetTabOrder(0);
             f.A->SetTabOrder(1);
             f.P->SetTabOrder(2);
             f.P1->SetTabOrder(0);
             f.P2->SetTabOrder(1);
             f.NumberAll();
         }},
        {"one numbered between two",
         [](TTabbedForm& f) {
             f.P1->SetParent(f.P);
             f.P2->SetParent(f.P);
             f.P2->SetTabOrder(0);
             f.P1->SetTabOrder(1);
             f.A->SetTabOrder(0);
             f.B->SetTabOrder(1);
             f.L = new TLabel(&f.Form, "L");
             f.P->SetTabOrder(1);
             f.B->SetTabOrder(2);
         }},
        {"moved out and back",
         [](TTabbedForm& f) {
             f.L = new TLabel(&f.Form, "L");
             f.P1->SetParent(f.P);
             f.P2->SetParent(f.P);
             f.NumberAll();
             for (TControl* control : std::initializer_list<TControl*>{f.A, f.L}) {
                 control->SetParent(f.P);
                 control->SetParent(f.P->Parent());
             }
         }},
    };
    for (const auto& [name, build] : cases) {
        SCOPED_TRACE(name);
        TTabbedForm f;
        build(f);
        EXPECT_EQ(TabStops(f.Form.Widget()), (std::vector<std::string>{"A", "P2", "P1", "B"}));
        EXPECT_EQ(Stacked(f.A->Widget()->parentWidget()), (std::vector<std::string>{"L", "A", "P", "B"}));
        EXPECT_EQ(Stacked(f.P->Widget()), (std::vector<std::string>{"P2", "P1"}));
    }
}

TEST(Button, CaptionKeepsTheAcceleratorAndADisabledButtonRunsNothing)
{
    TForm form(nullptr, "Form1");
    auto* button = new TButton(&form, "Button1");
    button->SetCaption("&Импорт");
    int clicks = 0;
    button->OnClick = [&](TObject* sender) {
        EXPECT_EQ(sender, button);
        ++clicks;
    };
    EXPECT_EQ(static_cast<QPushButton*>(button->Widget())->text(), QStringLiteral("&Импорт"));
    button->SetEnabled(false);
    button->Click();
    EXPECT_EQ(clicks, 0);
    button->SetEnabled(true);
    button->Click();
    EXPECT_EQ(clicks, 1);
}

TEST(ListBox, OnlyAPickByTheUserRunsOnClick)
{
    TForm form(nullptr, "Form1");
    auto* list = new TListBox(&form, "ListBox1");
    int clicks = 0;
    list->OnClick = [&](TObject*) { ++clicks; };
    auto* widget = static_cast<QListView*>(list->Widget());

    list->Items->Add("TFirst");
    list->Items->Add("TSecond");
    EXPECT_EQ(list->ItemIndex(), -1);
    list->SetItemIndex(1);
    EXPECT_EQ(list->ItemIndex(), 1);
    EXPECT_EQ(clicks, 0);

    widget->setCurrentIndex(widget->model()->index(0, 0));  // what a mouse click or an arrow key does
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(list->ItemIndex(), 0);

    list->Items->Delete(0);  // the selected one, as the wizard's arrow buttons do
    EXPECT_EQ(list->Items->Strings(0), "TSecond");
    EXPECT_EQ(list->ItemIndex(), -1);
    list->Items->Add("TThird");
    list->SetItemIndex(1);
    list->Items->Delete(0);
    EXPECT_EQ(list->ItemIndex(), 0);  // the selected item stays selected
    list->Items->Clear();
    EXPECT_EQ(list->ItemIndex(), -1);
    EXPECT_EQ(list->Items->Count(), 0);
    EXPECT_EQ(clicks, 1);
    EXPECT_THROW(list->Items->Strings(0), Exception);
}

TEST(ListBox, EveryMouseClickIsAPickAlsoOnTheSelectedItem)
{
    TForm form(nullptr, "Form1");
    auto* list = new TListBox(&form, "ListBox1");
    list->SetBounds(8, 40, 169, 273);
    list->Items->Add("TFirst");
    list->Items->Add("TSecond");
    std::vector<int> picks;
    list->OnClick = [&](TObject*) { picks.push_back(list->ItemIndex()); };
    auto* widget = static_cast<QListView*>(list->Widget());
    auto click = [&](int row) {
        ClickAt(widget->viewport(), widget->visualRect(widget->model()->index(row, 0)).center());
    };

    click(1);
    click(1);  // the selection stays as it was, and still the user picked
    click(0);
    EXPECT_EQ(picks, (std::vector<int>{1, 1, 0}));
}

namespace {

// The rows of rect (counted from its top) where the picture holds a pixel unlike the colour of its first pixel.
std::vector<int> RowsMarked(const QImage& picture, const QRect& rect)
{
    std::vector<int> rows;
    const QRgb blank = picture.pixel(rect.topLeft());
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (picture.pixel(x, y) != blank) {
                rows.push_back(y - rect.top());
                break;
            }
    return rows;
}

}  // namespace

TEST(ListBox, ASelectedItemOfTheDesignedHeightHoldsItsWholeTextInsideTheHighlight)
{
    TForm form(nullptr, "Form1");
    auto* list = new TListBox(&form, "ListBox2");
    list->SetBounds(184, 40, 249, 273);
    list->SetItemHeight(13);
    for (int i = 0; i < 2; ++i)
        list->Items->Add("virtual void __fastcall Paint(void);");
    list->SetItemIndex(0);
    GiveFocus(form, list);  // the focused item's frame runs along the highlight's edges
    auto* widget = static_cast<QListView*>(list->Widget());
    const QImage picture = widget->grab().toImage();
    const QPoint inside = widget->viewport()->pos();
    const QRect selected = widget->visualRect(widget->model()->index(0, 0)).translated(inside);
    const QRect plain = widget->visualRect(widget->model()->index(1, 0)).translated(inside);
    ASSERT_EQ(selected.height(), 13);

    // The text's rows, dark on the plain item; the highlight's fill (a gradient
    // within its darker outline), away from the text, on the selected one.
    const std::vector<int> ink = RowsMarked(picture, plain);
    ASSERT_FALSE(ink.empty());
    const int blankX = selected.right() - 4;
    const QColor middle = picture.pixel(blankX, selected.center().y());
    constexpr int kGradientStep = 20;  // the outline differs from the middle by more
    for (int row : ink) {
        const QColor at = picture.pixel(blankX, selected.top() + row);
        const int difference = std::abs(at.red() - middle.red()) + std::abs(at.green() - middle.green()) +
                               std::abs(at.blue() - middle.blue());
        EXPECT_LE(difference, kGradientStep) << "text in row " << row << " of the item, outside the highlight's fill";
    }
}

// Qt sizes every item by the first one's text: a long first item would give
// one list a scroll bar while a long later item is cut in the next.
TEST(ListBox, EveryItemIsAsWideAsTheListWhateverItsText)
{
    const struct {
        const char* first;
        const char* second;
    } cases[] = {
        {"__fastcall virtual TGauge(Classes::TComponent* AOwner);", "void __fastcall Reset(void);"},
        {"void __fastcall Reset(void);", "__fastcall virtual TGauge(Classes::TComponent* AOwner);"},
    };
    for (const auto& texts : cases) {
        SCOPED_TRACE(texts.first);
        TForm form(nullptr, "Form1");
        auto* list = new TListBox(&form, "ListBox1");
        list->SetBounds(8, 24, 153, 201);
        list->SetItemHeight(13);
        list->Items->Add(texts.first);
        list->Items->Add(texts.second);
        form.Show();
        auto* widget = static_cast<QListView*>(list->Widget());
        QApplication::processEvents();
        EXPECT_FALSE(widget->horizontalScrollBar()->isVisible());
        for (int i = 0; i < 2; ++i)
            EXPECT_LE(widget->visualRect(widget->model()->index(i, 0)).width(), widget->viewport()->width()) << i;
    }
}

// A text cut at the list's edge shows whole as a tooltip; one that fits shows none.
TEST(ListBox, AnItemLongerThanItsListShowsItsWholeTextAsATooltip)
{
    TForm form(nullptr, "Form1");
    auto* list = new TListBox(&form, "ListBox1");
    list->SetBounds(8, 24, 153, 201);
    list->SetItemHeight(13);
    const char* longText = "__fastcall virtual TGauge(Classes::TComponent* AOwner);";
    list->Items->Add(longText);
    list->Items->Add("Caption");
    form.Show();
    QApplication::processEvents();
    auto* view = static_cast<QAbstractItemView*>(list->Widget());
    auto tooltipAt = [&](int row) {
        const QPoint at = view->visualRect(view->model()->index(row, 0)).center();
        QHelpEvent help(QEvent::ToolTip, at, view->viewport()->mapToGlobal(at));
        QApplication::sendEvent(view->viewport(), &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    EXPECT_EQ(tooltipAt(1), QString());
    EXPECT_EQ(tooltipAt(0), FromCp1251(longText));
    form.Close();
}

TEST(ComboBox, ItemsLeaveTheTextAloneAndTheUsersChangesRunOnChange)
{
    TForm form(nullptr, "Form1");
    auto* combo = new TComboBox(&form, "ComboBox1");
    std::vector<std::string> seen;
    combo->OnChange = [&](TObject*) { seen.push_back(combo->Text()); };
    auto* widget = static_cast<QComboBox*>(combo->Widget());

    combo->Items->Add("TButton");
    combo->Items->Add("TЖук");
    EXPECT_EQ(combo->Text(), "");
    combo->SetText("TLabel");
    EXPECT_TRUE(seen.empty());

    widget->setCurrentIndex(1);
    emit widget->activated(1);  // the user picks from the drop-down list
    widget->lineEdit()->clear();
    widget->lineEdit()->insert(QStringLiteral("T"));  // as typing does

    EXPECT_EQ(seen, (std::vector<std::string>{"TЖук", "T"}));
    ASSERT_EQ(combo->Items->Count(), 2);
    EXPECT_EQ(combo->Items->Strings(1), "TЖук");
}

namespace {

// What Qt's list of the control shows, in Windows-1251 as the items hold it.
std::vector<std::string> Shown(QWidget* widget)
{
    std::vector<std::string> shown;
    QAbstractItemModel* model = qobject_cast<QListView*>(widget) ? static_cast<QListView*>(widget)->model()
                                                                 : static_cast<QComboBox*>(widget)->model();
    for (int row = 0; row < model->rowCount(); ++row)
        shown.push_back(ToCp1251(model->index(row, 0).data().toString()));
    return shown;
}

}  // namespace

TEST(ItemStrings, AnUpdateShowsWhatWasAddedAtItsLastEndAlsoWhenTheFillingFails)
{
    TForm form(nullptr, "Form1");
    auto* list = new TListBox(&form, "ListBox1");
    auto* combo = new TComboBox(&form, "ComboBox1");
    const std::pair<TItemStrings*, QWidget*> controls[] = {{list->Items, list->Widget()},
                                                           {combo->Items, combo->Widget()}};
    for (auto [items, widget] : controls) {
        SCOPED_TRACE(widget->objectName().toStdString());
        items->Add("TShown");
        items->BeginUpdate();
        items->BeginUpdate();
        EXPECT_EQ(items->Add("TЖук"), 1);
        EXPECT_EQ(items->Count(), 2);  // the list reads as always
        EXPECT_EQ(items->Strings(1), "TЖук");
        items->EndUpdate();
        EXPECT_EQ(Shown(widget), std::vector<std::string>{"TShown"});
        items->EndUpdate();
        EXPECT_EQ(Shown(widget), (std::vector<std::string>{"TShown", "TЖук"}));

        items->BeginUpdate();
        items->Add("TDropped");
        items->Clear();
        items->Add("TAfter");
        items->EndUpdate();
        EXPECT_EQ(Shown(widget), std::vector<std::string>{"TAfter"});

        try {
            const TStringsUpdate filling(*items);
            items->Add("TRead");
            throw Exception("Invalid variant type conversion");
        } catch (const Exception&) {
        }
        EXPECT_EQ(Shown(widget), (std::vector<std::string>{"TAfter", "TRead"}));
        EXPECT_EQ(items->Count(), 2);

        items->Add("TLast");
        items->Delete(1);
        EXPECT_EQ(Shown(widget), (std::vector<std::string>{"TAfter", "TLast"}));
    }
    EXPECT_EQ(combo->Text(), "");  // the bulk insertion picks no item either
    EXPECT_EQ(list->ItemIndex(), -1);
}

TEST(PageControl, PagesAreTabsAndTheFirstIsShown)
{
    TForm form(nullptr, "PagesDlg");
    auto* panel = new TPanel(&form, "Panel1");
    panel->SetBevelOuter(bvNone);
    panel->SetBorderWidth(5);
    auto* pages = new TPageControl(&form, "PageControl1");
    pages->SetParent(panel);
    auto* general = new TTabSheet(&form, "TabSheet1");
    general->SetCaption("Общие");
    general->SetPageControl(pages);
    auto* methods = new TTabSheet(&form, "TabSheet2");
    methods->SetPageControl(pages);
    methods->SetCaption("Методы");
    auto* button = new TButton(&form, "Button3");
    button->SetParent(methods);

    auto* tabs = static_cast<QTabWidget*>(pages->Widget());
    ASSERT_EQ(pages->PageCount(), 2);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("Общие"));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("Методы"));
    EXPECT_EQ(pages->ActivePage(), general);
    EXPECT_EQ(pages->Pages(1), methods);
    EXPECT_EQ(button->Widget()->parentWidget(), methods->Widget());
    EXPECT_EQ(pages->Widget()->parentWidget(), panel->Widget());
    pages->SetActivePage(methods);
    EXPECT_EQ(tabs->currentIndex(), 1);

    methods->SetTabOrder(0);  // pages take part in a tab order and stay pages
    general->SetTabOrder(1);
    ASSERT_EQ(pages->PageCount(), 2);
    EXPECT_EQ(pages->Pages(0), general);
    EXPECT_EQ(pages->Pages(1), methods);
    EXPECT_EQ(pages->ActivePage(), methods);
}

TEST(StringGrid, FixedHeadersAreNotEditableAndCellsHoldBytes)
{
    TForm form(nullptr, "Form2");
    auto* grid = new TStringGrid(&form, "StringGrid1");
    grid->SetColCount(3);
    grid->SetRowCount(5);
    grid->SetCells(1, 0, "Тип поля");
    grid->SetCells(1, 2, "int");
    grid->SetColWidths(0, 10);

    auto* table = static_cast<QTableWidget*>(grid->Widget());
    EXPECT_EQ(grid->Cells(1, 0), "Тип поля");
    EXPECT_EQ(grid->Cells(1, 2), "int");
    EXPECT_EQ(grid->Cells(2, 4), "");
    EXPECT_EQ(grid->ColWidths(0), 10);
    EXPECT_EQ(grid->DefaultRowHeight(), 24);
    EXPECT_FALSE(table->item(0, 1)->flags() & Qt::ItemIsEditable);
    EXPECT_FALSE(table->item(3, 0)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(table->item(1, 1)->flags() & Qt::ItemIsEditable);

    table->item(4, 2)->setText(QStringLiteral("имя"));  // what an edit in place leaves
    EXPECT_EQ(grid->Cells(2, 4), "имя");
    EXPECT_THROW(grid->Cells(3, 0), Exception);
    EXPECT_THROW(grid->SetCells(0, 5, "x"), Exception);
}

namespace {

// The new-method dialog's argument grid: 3 columns, 5 rows, one fixed of each, focused in a shown window.
struct ArgumentGrid {
    ArgumentGrid()
    {
        Before->SetBounds(88, 40, 169, 21);
        Grid->SetBounds(8, 96, 393, 113);
        After->SetBounds(32, 224, 121, 33);
        for (TControl* control :
             {static_cast<TControl*>(Before), static_cast<TControl*>(Grid), static_cast<TControl*>(After)})
            control->SetTabOrder(tabOrder++);
        Grid->SetColCount(3);
        Grid->SetRowCount(5);
        GiveFocus(Form, Grid);
    }

    std::pair<int, int> Cursor() const { return {Grid->Col(), Grid->Row()}; }
    bool GridHasFocus() const { return Grid->Widget()->hasFocus(); }

    TForm Form{nullptr, "Form2"};
    TEdit* Before = new TEdit(&Form, "MethodReturn");
    TStringGrid* Grid = new TStringGrid(&Form, "StringGrid1");
    TButton* After = new TButton(&Form, "Button1");
    int tabOrder = 0;
};

}  // namespace

TEST(StringGrid, TheCursorStartsOnTheFirstEditableCellAndTabStepsThroughEditableCellsOnly)
{
    ArgumentGrid grid;
    EXPECT_EQ(grid.Cursor(), std::make_pair(1, 1));

    std::vector<std::pair<int, int>> tabbed;
    for (int i = 0; i < 7; ++i) {
        Type(Qt::Key_Tab);
        tabbed.push_back(grid.Cursor());
    }
    EXPECT_EQ(tabbed, (std::vector<std::pair<int, int>>{{2, 1}, {1, 2}, {2, 2}, {1, 3}, {2, 3}, {1, 4}, {2, 4}}));
    Type(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(grid.Cursor(), std::make_pair(1, 4));
    EXPECT_TRUE(grid.GridHasFocus());
}

// Past the last cell Tab goes on to the next control, before the first Shift+Tab
// to the previous one, typed on a cell or in its editor; Ctrl+Tab leaves from any cell.
TEST(StringGrid, TabLeavesTheGridPastItsEndsAndCtrlTabFromAnyCell)
{
    struct Case {
        const char* Name;
        std::pair<int, int> From;
        bool Editing;
        int Key;
        Qt::KeyboardModifiers Modifiers;
        bool ToNext;
    };
    const Case cases[] = {
        {"Tab on the last cell", {2, 4}, false, Qt::Key_Tab, Qt::NoModifier, true},
        {"Tab in the last cell's editor", {2, 4}, true, Qt::Key_Tab, Qt::NoModifier, true},
        {"Shift+Tab on the first cell", {1, 1}, false, Qt::Key_Backtab, Qt::ShiftModifier, false},
        {"Shift+Tab in the first cell's editor", {1, 1}, true, Qt::Key_Backtab, Qt::ShiftModifier, false},
        {"Ctrl+Tab on a middle cell", {1, 2}, false, Qt::Key_Tab, Qt::ControlModifier, true},
        {"Ctrl+Tab in a middle cell's editor", {1, 2}, true, Qt::Key_Tab, Qt::ControlModifier, true},
        {"Ctrl+Shift+Tab in a middle cell's editor",
         {2, 2},
         true,
         Qt::Key_Backtab,
         Qt::ControlModifier | Qt::ShiftModifier,
         false},
        {"Ctrl+Shift+Tab on a middle cell",
         {2, 3},
         false,
         Qt::Key_Backtab,
         Qt::ControlModifier | Qt::ShiftModifier,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ArgumentGrid grid;
        auto* table = static_cast<QTableWidget*>(grid.Grid->Widget());
        table->setCurrentCell(c.From.second, c.From.first);
        if (c.Editing)
            TypeText(QStringLiteral("int"));
        Type(c.Key, c.Modifiers);
        EXPECT_EQ(QApplication::focusWidget(), c.ToNext ? grid.After->Widget() : grid.Before->Widget());
        if (c.Editing) {
            EXPECT_EQ(grid.Grid->Cells(c.From.first, c.From.second), "int");  // what was typed is kept
        }
    }
}

TEST(StringGrid, ArrowKeysStopAtTheHeadersAndAClickOnAHeaderSelectsNothing)
{
    ArgumentGrid grid;
    const struct {
        int Key;
        std::pair<int, int> Cursor;
    } steps[] = {
        {Qt::Key_Left, {1, 1}},  {Qt::Key_Up, {1, 1}},   {Qt::Key_Down, {1, 2}}, {Qt::Key_Right, {2, 2}},
        {Qt::Key_Right, {2, 2}}, {Qt::Key_Home, {1, 2}}, {Qt::Key_End, {2, 2}},  {Qt::Key_PageUp, {2, 1}},
    };
    for (const auto& step : steps) {
        Type(step.Key);
        EXPECT_EQ(grid.Cursor(), step.Cursor) << "after key " << step.Key;
    }

    auto* table = static_cast<QTableWidget*>(grid.Grid->Widget());
    for (auto [row, col] : {std::pair{0, 2}, std::pair{3, 0}}) {
        const QPoint at = table->visualRect(table->model()->index(row, col)).center();
        ClickAt(table->viewport(), at);
        EXPECT_EQ(grid.Cursor(), std::make_pair(2, 1));
        EXPECT_TRUE(table->item(1, 2)->isSelected());
    }
}

TEST(StringGrid, TheFixedRowStaysInPlaceWhileTheCursorScrollsTheRowsBelowIt)
{
    ArgumentGrid grid;
    grid.Grid->SetCells(1, 0, "Тип поля");
    grid.Grid->SetCells(2, 0, "Имя аргумента");
    for (int row = 1; row <= 4; ++row)
        grid.Grid->SetCells(1, row, "int" + std::to_string(row));
    auto* table = static_cast<QTableWidget*>(grid.Grid->Widget());
    const QRect viewport = table->viewport()->geometry();
    const QRect fixedStrip(viewport.topLeft(), QSize(viewport.width(), grid.Grid->DefaultRowHeight()));
    const QImage header = table->grab(fixedStrip).toImage();

    for (int i = 0; i < 3; ++i)
        Type(Qt::Key_Down);
    ASSERT_EQ(grid.Cursor(), std::make_pair(1, 4));
    EXPECT_GT(table->verticalScrollBar()->value(), 0);  // the rows are taller than the grid
    EXPECT_EQ(table->grab(fixedStrip).toImage(), header);
    EXPECT_LE(table->visualRect(table->currentIndex()).bottom(), table->viewport()->height());

    for (int i = 0; i < 3; ++i)
        Type(Qt::Key_Up);
    ASSERT_EQ(grid.Cursor(), std::make_pair(1, 1));
    EXPECT_EQ(table->grab(fixedStrip).toImage(), header);
    EXPECT_GE(table->visualRect(table->currentIndex()).top(), fixedStrip.height());  // whole, below the header
}

TEST(StringGrid, KeysTypedOnTheCurrentCellEditItAndTabKeepsWhatWasTyped)
{
    ArgumentGrid grid;
    TypeText(QStringLiteral("int"));
    Type(Qt::Key_Tab);
    TypeText(QStringLiteral("ширина"));
    Type(Qt::Key_Tab);
    TypeText(QStringLiteral("char*"));
    Type(Qt::Key_Down);  // leaving the cell any way keeps its text
    EXPECT_EQ(grid.Grid->Cells(1, 1), "int");
    EXPECT_EQ(grid.Grid->Cells(2, 1), "ширина");
    EXPECT_EQ(grid.Grid->Cells(1, 2), "char*");
    EXPECT_EQ(grid.Cursor(), std::make_pair(1, 3));
}

namespace {

// A list of three classes in a shown window, with the focus, recording its picks.
struct ClassList {
    ClassList()
    {
        List->SetBounds(8, 40, 169, 273);
        for (const char* name : {"TFirst", "TSecond", "TThird"})
            List->Items->Add(name);
        List->OnClick = [this](TObject*) { Picks.push_back(List->ItemIndex()); };
        GiveFocus(Form, List);
    }

    TForm Form{nullptr, "Form1"};
    TListBox* List = new TListBox(&Form, "ListBox1");
    std::vector<int> Picks;
};

}  // namespace

TEST(ListBox, TheFirstKeyWithNothingSelectedPicksTheFirstItemAndTheKeysMoveFromThere)
{
    for (int first : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Home}) {
        ClassList list;
        Type(first);
        EXPECT_EQ(list.List->ItemIndex(), 0) << "first key " << first;
        EXPECT_EQ(list.Picks, std::vector<int>{0});
    }
    ClassList list;
    for (int key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_End, Qt::Key_Home})
        Type(key);
    EXPECT_EQ(list.Picks, (std::vector<int>{0, 1, 0, 2, 0}));
}

TEST(ListBox, AClickBelowTheLastItemKeepsTheSelectionAndIsNoPick)
{
    ClassList list;
    list.List->SetItemIndex(1);
    auto* widget = static_cast<QListView*>(list.List->Widget());
    QRect last = widget->visualRect(widget->model()->index(2, 0));
    ClickAt(widget->viewport(), QPoint(last.center().x(), last.bottom() + 20));
    EXPECT_EQ(list.List->ItemIndex(), 1);
    EXPECT_TRUE(list.Picks.empty());
}

TEST(ComboBox, AddingItemsLeavesTextAndItemIndexAndEnterOnAMatchingTextChangesNothing)
{
    TForm form(nullptr, "PagesDlg");
    auto* combo = new TComboBox(&form, "ComboBox1");
    int changes = 0;
    combo->OnChange = [&](TObject*) { ++changes; };
    combo->Items->Add("TButton");
    EXPECT_EQ(combo->ItemIndex(), -1);
    EXPECT_EQ(combo->Text(), "");
    combo->SetText("TLabel");
    combo->Items->Add("TLabel");
    EXPECT_EQ(combo->Text(), "TLabel");
    combo->SetItemIndex(0);
    EXPECT_EQ(combo->Text(), "TButton");
    combo->Items->Add("TEdit");
    EXPECT_EQ(combo->ItemIndex(), 0);
    EXPECT_EQ(combo->Text(), "TButton");
    combo->SetItemIndex(-1);
    EXPECT_EQ(combo->Text(), "");
    EXPECT_EQ(changes, 0);

    auto* ok = new TButton(&form, "OKBtn");
    ok->SetDefault(true);
    int okClicks = 0;
    ok->OnClick = [&](TObject*) { ++okClicks; };
    GiveFocus(form, combo);
    TypeText(QStringLiteral("T"));
    EXPECT_EQ(combo->Text(), "T");  // as typed, not completed to an item behind OnChange's back
    TypeText(QStringLiteral("Edit"));
    EXPECT_EQ(combo->Text(), "TEdit");
    EXPECT_EQ(combo->ItemIndex(), -1);  // typed, not picked
    int typed = changes;
    Type(Qt::Key_Return);
    EXPECT_EQ(changes, typed);
    EXPECT_EQ(combo->Text(), "TEdit");
    EXPECT_EQ(okClicks, 1);  // Enter is the form's
}

TEST(LabelRoom, ALabelThatRunsIntoTheNextControlOrOverTheEdgeIsReported)
{
    TForm form(nullptr, "Form2");
    form.SetBounds(364, 124, 435, 300);
    auto* fits = new TLabel(&form, "Label2");
    fits->SetCaption("Тип возврата:");
    Place(fits, {8, 40, 67, 13});
    Place(new TEdit(&form, "MethodReturn"), {100, 40, 169, 21});  // room in any face
    auto* crowded = new TLabel(&form, "Label1");
    crowded->SetCaption("Расположение DLL:");
    Place(crowded, {8, 8, 101, 13});
    Place(new TEdit(&form, "MethodName"), {40, 4, 169, 21});
    auto* overTheEdge = new TLabel(&form, "Label3");
    overTheEdge->SetCaption("Аргументы:");
    Place(overTheEdge, {420, 72, 57, 13});
    Place(new TEdit(&form, "Below"), {8, 86, 169, 21});  // on the next line: no limit

    std::vector<std::string> faults = LabelsWithoutRoom(*form.Widget());
    ASSERT_EQ(faults.size(), 2u);
    EXPECT_EQ(faults[0].rfind("Label1 \"", 0), 0u) << faults[0];  // the caption follows, in UTF-8
    EXPECT_NE(faults[0].find("has 32 before MethodName"), std::string::npos) << faults[0];
    EXPECT_NE(faults[1].find("has 15 before the edge of client"), std::string::npos) << faults[1];
}

TEST(Accessibility, ALabelNamesItsFocusControlForAScreenReaderAndForgetsItWhenItIsFreed)
{
    TForm form(nullptr, "Form1");
    auto* label = new TLabel(&form, "Label1");
    auto* edit = new TEdit(&form, "Edit1");
    auto* list = new TListBox(&form, "ListBox1");
    label->SetCaption("Классы:");
    label->SetFocusControl(list);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(list->Widget())->text(QAccessible::Name), FromCp1251("Классы:"));
    EXPECT_EQ(static_cast<QLabel*>(label->Widget())->buddy(), list->Widget());

    label->SetFocusControl(edit);
    label->SetCaption("Имя:");  // a caption set afterwards names it too
    EXPECT_EQ(QAccessible::queryAccessibleInterface(edit->Widget())->text(QAccessible::Name), FromCp1251("Имя:"));
    EXPECT_EQ(edit->AccessibleName(), "Имя:");

    delete edit;
    EXPECT_EQ(label->FocusControl(), nullptr);
    label->SetCaption("Другое:");  // nothing left to name
}

TEST(Accessibility, AWindowIsAFrameAndADialogOrAFormOwnedByAFormIsADialog)
{
    auto roleOf = [](TForm& form) { return QAccessible::queryAccessibleInterface(form.Widget())->role(); };
    TForm main(nullptr, "Form1");
    main.SetCaption("Lorrim");
    EXPECT_EQ(roleOf(main), QAccessible::Window);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(main.Widget())->text(QAccessible::Name), QStringLiteral("Lorrim"));

    TForm owned(&main, "Form2");
    EXPECT_EQ(roleOf(owned), QAccessible::Dialog);

    TForm fixed(nullptr, "PagesDlg");
    EXPECT_EQ(roleOf(fixed), QAccessible::Window);
    fixed.SetBorderStyle(bsDialog);  // after Qt made its interface
    EXPECT_EQ(roleOf(fixed), QAccessible::Dialog);
}
