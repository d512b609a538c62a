// The new-method and new-property dialogs on their own: the grid that
// FormCreate prepares, and the items composed from edits and cells, as a
// table of cases.
#include <gtest/gtest.h>

#include <QTableWidget>
#include <memory>

#include "Expert/wizard/NewMethodDlg.h"
#include "Expert/wizard/NewPropertyDlg.h"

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
