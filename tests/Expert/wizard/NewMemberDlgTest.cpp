// The new-method and new-property dialogs on their own: the grid that
// FormCreate prepares, the items composed from edits and cells, and what Ok
// refuses, as tables of cases.
#include <gtest/gtest.h>

#include <QTableWidget>
#include <memory>

#include "Expert/wizard/NewMethodDlg.h"
#include "Expert/wizard/NewPropertyDlg.h"
#include "platform/forms/ScriptedPresenter.h"

namespace {

struct TArgumentRow {
    int Row;
    const char* Type;
    const char* Name;
};

}  // namespace

TEST(NewMethodDialog, FormCreatePreparesTheArgumentGrid)
{
    const std::unique_ptr<TForm2> form(NewForm<TForm2>(nullptr));
    TStringGrid* grid = form->StringGrid1;
    EXPECT_EQ(grid->ColCount(), 3);
    EXPECT_EQ(grid->RowCount(), 5);
    EXPECT_EQ(grid->FixedCols(), 1);
    EXPECT_EQ(grid->FixedRows(), 1);
    EXPECT_EQ(grid->DefaultRowHeight(), 24);
    EXPECT_EQ(grid->Cells(1, 0), "Тип поля");
    EXPECT_EQ(grid->Cells(2, 0), "Имя аргумента");
    EXPECT_EQ(grid->Cells(0, 0), "");
    EXPECT_EQ((std::pair{grid->Col(), grid->Row()}), (std::pair{1, 1})) << "the cursor on the first argument's type";
    EXPECT_EQ((std::vector<int>{grid->ColWidths(0), grid->ColWidths(1), grid->ColWidths(2)}),
              (std::vector<int>{10, 100, 253}));
    auto* table = static_cast<QTableWidget*>(grid->Widget());
    EXPECT_TRUE(table->tabKeyNavigation());
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 3; ++col) {
            const bool editable = table->item(row, col)->flags() & Qt::ItemIsEditable;
            EXPECT_EQ(editable, row > 0 && col > 0) << "row " << row << ", column " << col;
        }
}

TEST(NewMethodDialog, ComposesTheReturnTypeTheNameAndTheRowsWithAType)
{
    struct Case {
        const char* Return;
        const char* Name;
        std::vector<TArgumentRow> Rows;
        const char* Item;
    };
    const Case cases[] = {
        {"int", "Foo", {}, "int Foo( );"},
        {"void", "SetSize", {{1, "int", "w"}, {2, "", "ignored"}, {3, "int", "h"}}, "void SetSize( int w, int h);"},
        {"int", "Foo", {{1, "int", ""}}, "int Foo( int );"},
        {"", "", {}, " ( );"},
        {"bool", "Put", {{2, "int", "a"}, {4, "char*", "b"}}, "bool Put( int a, char* b);"},
        {"Целое", "Счёт", {{1, "Строка", "имя"}}, "Целое Счёт( Строка имя);"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Item);
        const std::unique_ptr<TForm2> form(NewForm<TForm2>(nullptr));
        form->MethodReturn->SetText(c.Return);
        form->MethodName->SetText(c.Name);
        for (const TArgumentRow& row : c.Rows) {
            form->StringGrid1->SetCells(1, row.Row, row.Type);
            form->StringGrid1->SetCells(2, row.Row, row.Name);
        }
        EXPECT_EQ(form->ComposeMethodItem(), c.Item);
    }
}

TEST(NewPropertyDialog, ComposesTheTypeOneSpaceAndTheName)
{
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"int", "Count", "int Count"},
        {"", "", " "},
        {"", "Caption", " Caption"},
        {"TЖук*", "Жук", "TЖук* Жук"},
    };
    for (const auto& [type, name, item] : cases) {
        TForm1 form(nullptr);
        form.PropertyType->SetText(type);
        form.PropertyName->SetText(name);
        EXPECT_EQ(form.ComposePropertyItem(), item);
    }
}

// Ok refuses what cannot become a member, with a message, and the dialog stays
// open; Ok on what can closes it with OK.
TEST(NewMethodDialog, OkRefusesABlankNameOrReturnTypeAndAnArgumentWithoutAType)
{
    struct Case {
        const char* Return;
        const char* Name;
        std::vector<TArgumentRow> Rows;
        const char* Message;  // none: closed with OK
    };
    const Case cases[] = {
        {"int", "", {}, "Необходимо указать имя метода!"},
        {"", " ", {}, "Необходимо указать имя метода!"},
        {"", "Foo", {{1, "int", "a"}}, "Необходимо указать тип возврата!"},
        {"\t", "Foo", {}, "Необходимо указать тип возврата!"},
        {"void", "Foo", {{1, "int", "a"}, {3, "", "b"}}, "Необходимо указать тип аргумента!"},
        {"void", "Foo", {{2, " ", "b"}}, "Необходимо указать тип аргумента!"},
        {"void", "Foo", {{1, "int", "a"}, {2, "", ""}, {4, "int", ""}}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Return) + "|" + c.Name);
        TScriptedPresenter script;
        const std::unique_ptr<TForm2> form(NewForm<TForm2>(nullptr));
        script.OnModal([&](TForm&) {
            form->MethodReturn->SetText(c.Return);
            form->MethodName->SetText(c.Name);
            for (const TArgumentRow& row : c.Rows) {
                form->StringGrid1->SetCells(1, row.Row, row.Type);
                form->StringGrid1->SetCells(2, row.Row, row.Name);
            }
            form->Button1->Click();
        });
        const int result = form->ShowModal();
        if (!c.Message) {
            EXPECT_EQ(result, mrOk);
            EXPECT_TRUE(script.Boxes().empty());
            continue;
        }
        EXPECT_EQ(result, mrCancel) << "the close box ended the showing that Ok left open";
        ASSERT_EQ(script.Boxes().size(), 1u);
        EXPECT_EQ(script.Boxes()[0].Text, c.Message);
        EXPECT_EQ(script.Boxes()[0].Caption, "Error");
        EXPECT_EQ(script.Boxes()[0].Icon, TBoxIcon::None);
    }
}

TEST(NewPropertyDialog, OkRefusesABlankNameOrType)
{
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"int", "", "Необходимо указать имя свойства!"},
        {"", "  ", "Необходимо указать имя свойства!"},
        {"", "Count", "Необходимо указать тип свойства!"},
        {" ", "Count", "Необходимо указать тип свойства!"},
        {"int", "Count", nullptr},
    };
    for (const auto& [type, name, message] : cases) {
        SCOPED_TRACE(std::string(type) + "|" + name);
        TScriptedPresenter script;
        TForm1 form(nullptr);
        script.OnModal([&](TForm&) {
            form.PropertyType->SetText(type);
            form.PropertyName->SetText(name);
            form.Button1->Click();
        });
        EXPECT_EQ(form.ShowModal(), message ? mrCancel : mrOk);
        EXPECT_EQ(script.Boxes().size(), message ? 1u : 0u);
        if (message && !script.Boxes().empty()) {
            EXPECT_EQ(script.Boxes()[0].Text, message);
            EXPECT_EQ(script.Boxes()[0].Caption, "Error");
        }
    }
}

TEST(NewMemberDialogs, TheGlobalReferencesForgetADialogThatIsFreed)
{
    std::unique_ptr<TForm2> method(NewForm<TForm2>(nullptr));
    auto property = std::make_unique<TForm1>(nullptr);
    Form2 = method.get();
    Form1 = property.get();
    method.reset();
    property.reset();
    EXPECT_EQ(Form2, nullptr);
    EXPECT_EQ(Form1, nullptr);
}
