// The three dialogs as designed, each as one table: every control's name,
// kind, parent, place, size, caption and tab order, and the forms' own
// captions, borders, sizes and buttons' roles.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFont>
#include <QListView>
#include <QWidget>
#include <memory>
#include <optional>
#include <typeinfo>

#include "Expert/wizard/NewMethodDlg.h"
#include "Expert/wizard/NewPropertyDlg.h"
#include "Expert/wizard/PagesDlg.h"
#include "platform/forms/ScriptedPresenter.h"
#include "tests/support/LabelRoom.h"
#include "tests/support/TempDir.h"

namespace {

constexpr int kAutoSized = -1;  // a label takes its caption's size in the font at hand

struct TDesigned {
    TControl* Control;
    const char* Name;
    const std::type_info& Kind;
    TControl* Parent;
    TPlace Place;  // width and height kAutoSized for labels
    std::optional<std::string> Caption;
    int TabOrder;  // -1: none
};

std::optional<std::string> CaptionOf(TControl* control)
{
    if (auto* label = dynamic_cast<TLabel*>(control))
        return label->Caption();
    if (auto* button = dynamic_cast<TButton*>(control))
        return button->Caption();
    if (auto* sheet = dynamic_cast<TTabSheet*>(control))
        return sheet->Caption();
    return std::nullopt;
}

void ExpectLaidOut(const std::vector<TDesigned>& table)
{
    for (const TDesigned& d : table) {
        SCOPED_TRACE(d.Name);
        EXPECT_EQ(d.Control->Name(), d.Name);
        EXPECT_EQ(typeid(*d.Control), d.Kind);
        EXPECT_EQ(d.Control->Parent(), d.Parent);
        EXPECT_EQ(d.Control->Left(), d.Place.Left);
        EXPECT_EQ(d.Control->Top(), d.Place.Top);
        if (d.Place.Width != kAutoSized) {
            EXPECT_EQ(d.Control->Width(), d.Place.Width);
            EXPECT_EQ(d.Control->Height(), d.Place.Height);
        } else {
            EXPECT_EQ(d.Control->Widget()->size(), d.Control->Widget()->sizeHint());
        }
        EXPECT_EQ(CaptionOf(d.Control), d.Caption);
        EXPECT_EQ(d.Control->TabOrder(), d.TabOrder);
    }
}

// MS Sans Serif, or a face that keeps within its widths: every label ends before the next control.
void ExpectDesignedFont(TForm& form)
{
    EXPECT_EQ(form.Widget()->font().pixelSize(), 11);
    EXPECT_THAT(LabelsWithoutRoom(*form.Widget()), testing::IsEmpty());
}

// Enter and Esc press neither.
void ExpectCloseButtonsOnly(TButton* ok, TButton* cancel)
{
    for (TButton* button : {ok, cancel})
        EXPECT_FALSE(button->Default() || button->Cancel());
    EXPECT_EQ(ok->ModalResult(), mrNone) << "its handler closes the dialog once the texts pass";
    EXPECT_EQ(cancel->ModalResult(), mrCancel);
}

constexpr TPlace Label(int left, int top)
{
    return {left, top, kAutoSized, kAutoSized};
}

class WizardLayout : public testing::Test {
protected:
    WizardLayout() : inDir_(dir_.Root()), dialog_(NewForm<TPagesDlg>(nullptr)) {}

    TempDir dir_;
    ScopedCurrentDirectory inDir_;  // no catalogue here: its error is the script's
    TScriptedPresenter script_;
    std::unique_ptr<TPagesDlg> dialog_;
};

}  // namespace

TEST_F(WizardLayout, TheWizardDialogIsLaidOutAsDesigned)
{
    TPagesDlg& d = *dialog_;
    EXPECT_EQ(d.Name(), "PagesDlg");
    EXPECT_EQ(d.Caption(), "Brimvex++");
    EXPECT_EQ(d.BorderStyle(), bsDialog);
    EXPECT_EQ(d.Position(), poScreenCenter);
    EXPECT_EQ(d.ClientWidth(), 445);
    EXPECT_EQ(d.ClientHeight(), 335);
    ExpectDesignedFont(d);
    EXPECT_EQ(d.Panel1->BevelOuter(), bvNone);
    EXPECT_EQ(d.Panel1->BorderWidth(), 5);
    EXPECT_EQ(d.Panel2->BevelOuter(), bvNone);

    ExpectLaidOut({
        {d.Panel1, "Panel1", typeid(TPanel), &d, {0, 0, 445, 301}, {}, 0},
        {d.Panel2, "Panel2", typeid(TPanel), &d, {0, 301, 445, 34}, {}, 1},
        {d.PageControl1, "PageControl1", typeid(TPageControl), d.Panel1, {5, 5, 435, 291}, {}, 0},
        {d.OKBtn, "OKBtn", typeid(TButton), d.Panel2, {187, 2, 75, 25}, "OK", 0},
        {d.CancelBtn, "CancelBtn", typeid(TButton), d.Panel2, {267, 2, 75, 25}, "Отмена", 1},
        {d.HelpBtn, "HelpBtn", typeid(TButton), d.Panel2, {347, 2, 75, 25}, "&Справка", 2},
    });
    EXPECT_TRUE(d.OKBtn->Default());
    EXPECT_EQ(d.OKBtn->ModalResult(), mrNone) << "its handler closes the dialog once both files are written";
    EXPECT_TRUE(d.CancelBtn->Cancel());
    EXPECT_EQ(d.CancelBtn->ModalResult(), mrCancel);
    EXPECT_FALSE(d.HelpBtn->Default() || d.HelpBtn->Cancel());
    EXPECT_EQ(d.HelpBtn->ModalResult(), mrNone);

    ASSERT_EQ(d.PageControl1->PageCount(), 3);
    const TTabSheet* pages[] = {d.TabSheet1, d.TabSheet2, d.TabSheet3};
    const char* captions[] = {"Общие", "Методы", "Свойства"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(d.PageControl1->Pages(i), pages[i]);
        EXPECT_EQ(d.PageControl1->Pages(i)->Caption(), captions[i]);
    }
    EXPECT_EQ(d.PageControl1->ActivePage(), d.TabSheet1);
}

TEST_F(WizardLayout, TheGeneralPageIsLaidOutAsDesigned)
{
    TPagesDlg& d = *dialog_;
    TTabSheet* page = d.TabSheet1;
    ExpectLaidOut({
        {d.Label1, "Label1", typeid(TLabel), page, Label(8, 24), "Имя класса:", -1},
        {d.Label2, "Label2", typeid(TLabel), page, Label(8, 56), "Исходный файл:", -1},
        {d.Label3, "Label3", typeid(TLabel), page, Label(8, 88), "Заголовочный файл:", -1},
        {d.Label4, "Label4", typeid(TLabel), page, Label(8, 120), "Базовый класс:", -1},
        {d.ClassName, "ClassName", typeid(TEdit), page, {128, 16, 193, 21}, {}, 0},
        {d.SourceFile, "SourceFile", typeid(TEdit), page, {128, 48, 193, 21}, {}, 1},
        {d.HeaderFile, "HeaderFile", typeid(TEdit), page, {128, 80, 193, 21}, {}, 2},
        {d.ComboBox1, "ComboBox1", typeid(TComboBox), page, {128, 112, 193, 21}, {}, 3},
        {d.Button1, "Button1", typeid(TButton), page, {328, 48, 25, 25}, "...", 4},
        {d.Button2, "Button2", typeid(TButton), page, {328, 80, 25, 25}, "...", 5},
    });
    EXPECT_EQ(d.FindComponent("SaveDialog1"), d.SaveDialog1);
    EXPECT_EQ(d.SaveDialog1->FileName(), "");
    for (auto [table, name] :
         {std::pair{&d.Table1, "Names.dbf"}, {&d.Table2, "Methods.dbf"}, {&d.Table3, "Props.dbf"}}) {
        EXPECT_EQ(table->DatabaseName, ".\\");
        EXPECT_EQ(table->TableName, name);
        EXPECT_EQ(table->TableType, ttDefault);
    }
}

TEST_F(WizardLayout, TheMembersPagesAreLaidOutAlike)
{
    TPagesDlg& d = *dialog_;
    TTabSheet* methods = d.TabSheet2;
    TTabSheet* properties = d.TabSheet3;
    ExpectLaidOut({
        {d.Label5, "Label5", typeid(TLabel), methods, Label(8, 0), "Доступные методы:", -1},
        {d.Label6, "Label6", typeid(TLabel), methods, Label(240, 0), "Генерируемые методы:", -1},
        {d.ListBox1, "ListBox1", typeid(TListBox), methods, {8, 24, 153, 201}, {}, 0},
        {d.Button3, "Button3", typeid(TButton), methods, {176, 40, 49, 25}, ">", 1},
        {d.Button4, "Button4", typeid(TButton), methods, {176, 80, 49, 25}, "<", 2},
        {d.Button5, "Button5", typeid(TButton), methods, {176, 120, 49, 25}, "&Новый", 3},
        {d.ListBox2, "ListBox2", typeid(TListBox), methods, {240, 24, 153, 201}, {}, 4},
        {d.Label7, "Label7", typeid(TLabel), properties, Label(8, 0), "Доступные свойства:", -1},
        {d.Label8, "Label8", typeid(TLabel), properties, Label(240, 0), "Генерируемые свойства:", -1},
        {d.ListBox3, "ListBox3", typeid(TListBox), properties, {8, 24, 153, 201}, {}, 0},
        {d.Button6, "Button6", typeid(TButton), properties, {176, 40, 49, 25}, ">", 1},
        {d.Button7, "Button7", typeid(TButton), properties, {176, 80, 49, 25}, "<", 2},
        {d.Button8, "Button8", typeid(TButton), properties, {176, 120, 49, 25}, "&Новое", 3},
        {d.ListBox4, "ListBox4", typeid(TListBox), properties, {240, 24, 153, 201}, {}, 4},
    });
    for (TListBox* list : {d.ListBox1, d.ListBox2, d.ListBox3, d.ListBox4}) {
        auto* widget = static_cast<QListView*>(list->Widget());
        EXPECT_EQ(widget->selectionMode(), QAbstractItemView::SingleSelection);
        list->Items->Add("b");
        list->Items->Add("a");
        EXPECT_EQ(widget->model()->index(0, 0).data().toString(), QStringLiteral("b"));
        EXPECT_EQ(widget->sizeHintForRow(0), 13);
    }
}

TEST_F(WizardLayout, TheNewPropertyDialogIsLaidOutAsDesigned)
{
    TForm1& f = *NewForm<TForm1>(dialog_.get());
    EXPECT_EQ(f.Name(), "Form1");
    EXPECT_EQ(f.Caption(), "Новое свойство");
    EXPECT_EQ(f.BorderStyle(), bsSizeable);
    EXPECT_EQ((std::vector<int>{f.Left(), f.Top(), f.Width(), f.Height()}), (std::vector<int>{200, 108, 315, 175}));
    ExpectDesignedFont(f);
    ExpectLaidOut({
        {f.Label1, "Label1", typeid(TLabel), &f, Label(8, 16), "Имя свойства:", -1},
        {f.Label2, "Label2", typeid(TLabel), &f, Label(8, 48), "Тип свойства:", -1},
        {f.PropertyName, "PropertyName", typeid(TEdit), &f, {88, 16, 193, 21}, {}, 0},
        {f.PropertyType, "PropertyType", typeid(TEdit), &f, {88, 48, 193, 21}, {}, 1},
        {f.Button1, "Button1", typeid(TButton), &f, {40, 96, 81, 25}, "&Ok", 2},
        {f.Button2, "Button2", typeid(TButton), &f, {184, 96, 81, 25}, "Отмена", 3},
    });
    ExpectCloseButtonsOnly(f.Button1, f.Button2);
}

TEST_F(WizardLayout, TheNewMethodDialogIsLaidOutAsDesigned)
{
    TForm2& f = *NewForm<TForm2>(dialog_.get());
    EXPECT_EQ(f.Name(), "Form2");
    EXPECT_EQ(f.Caption(), "Новый метод");
    EXPECT_EQ(f.BorderStyle(), bsSizeable);
    EXPECT_EQ((std::vector<int>{f.Left(), f.Top(), f.Width(), f.Height()}), (std::vector<int>{364, 124, 435, 300}));
    ExpectDesignedFont(f);
    ExpectLaidOut({
        {f.Label1, "Label1", typeid(TLabel), &f, Label(8, 16), "Имя метода:", -1},
        {f.Label2, "Label2", typeid(TLabel), &f, Label(8, 40), "Тип возврата:", -1},
        {f.Label3, "Label3", typeid(TLabel), &f, Label(8, 72), "Аргументы:", -1},
        {f.MethodName, "MethodName", typeid(TEdit), &f, {88, 8, 169, 21}, {}, 0},
        {f.MethodReturn, "MethodReturn", typeid(TEdit), &f, {88, 40, 169, 21}, {}, 1},
        {f.StringGrid1, "StringGrid1", typeid(TStringGrid), &f, {8, 96, 393, 113}, {}, 2},
        {f.Button1, "Button1", typeid(TButton), &f, {32, 224, 121, 33}, "&Ok", 3},
        {f.Button2, "Button2", typeid(TButton), &f, {264, 224, 113, 33}, "Отмена", 4},
    });
    ExpectCloseButtonsOnly(f.Button1, f.Button2);
}
