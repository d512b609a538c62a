// The new-method dialog's layout, its grid of argument types and names, its
// check of what was entered and its composition of a method item. Neither
// button is the default or the cancel one: Enter and Esc press nothing.
#include "Expert/wizard/NewMethodDlg.h"

#include "Expert/wizard/DialogLayout.h"
#include "Expert/wizard/WizardMessage.h"
#include "Expert/writer/Identifier.h"

#include <functional>

TForm2* Form2 = nullptr;

namespace {

// The window's place and outer size; the others are in its client area.
constexpr TPlace kFormPlace{364, 124, 435, 300};
constexpr TPlace kMethodNamePlace{88, 8, 169, 21};
constexpr TPlace kMethodReturnPlace{88, 40, 169, 21};
constexpr TPlace kStringGrid1Place{8, 96, 393, 113};
constexpr TPlace kButton1Place{32, 224, 121, 33};
constexpr TPlace kButton2Place{264, 224, 113, 33};

// Row 0 and column 0 are headers; rows 1-4 hold an argument each, its type in
// column 1 and its name in column 2.
constexpr int kGridCols = 3;
constexpr int kGridRows = 5;
constexpr int kFixedCount = 1;
constexpr int kHeaderRow = 0;
constexpr int kHeaderCol = 0;
constexpr int kTypeCol = 1;
constexpr int kNameCol = 2;
constexpr int kHeaderColWidth = 10;
constexpr int kTypeColWidth = 100;
constexpr int kWidthBesideNameCol = 140;  // the name column takes the rest of the grid

constexpr const char* kNoMethodName = "Необходимо указать имя метода!";
constexpr const char* kNoReturnType = "Необходимо указать тип возврата!";
constexpr const char* kNoArgumentType = "Необходимо указать тип аргумента!";

}  // namespace

TForm2::TForm2(TComponent* owner)
    : TForm(owner, "Form2"),
      Label1(new TLabel(this, "Label1")),
      Label2(new TLabel(this, "Label2")),
      Label3(new TLabel(this, "Label3")),
      MethodName(new TEdit(this, "MethodName")),
      MethodReturn(new TEdit(this, "MethodReturn")),
      StringGrid1(new TStringGrid(this, "StringGrid1")),
      Button1(new TButton(this, "Button1")),
      Button2(new TButton(this, "Button2"))
{
    SetCaption("Новый метод");
    Place(this, kFormPlace);
    SetPosition(poOwnerFormCenter);  // over the wizard, wherever that stands
    PlaceLabels(this,
                {{Label1, 8, 16, "Имя метода:"}, {Label2, 8, 40, "Тип возврата:"}, {Label3, 8, 72, "Аргументы:"}});
    PlaceInTabOrder(this, {{MethodName, kMethodNamePlace},
                           {MethodReturn, kMethodReturnPlace},
                           {StringGrid1, kStringGrid1Place},
                           {Button1, kButton1Place},
                           {Button2, kButton2Place}});
    Label1->SetFocusControl(MethodName);
    Label2->SetFocusControl(MethodReturn);
    Label3->SetFocusControl(StringGrid1);
    StringGrid1->SetColCount(kGridCols);
    StringGrid1->SetRowCount(kGridRows);
    StringGrid1->SetFixedCols(kFixedCount);
    StringGrid1->SetFixedRows(kFixedCount);
    SetUpCloseButtons(Button1, Button2);
    OnCreate = std::bind_front(&TForm2::FormCreate, this);
    Button1->OnClick = std::bind_front(&TForm2::Button1Click, this);
}

TForm2::~TForm2()
{
    if (Form2 == this)
        Form2 = nullptr;
}

void TForm2::FormCreate(TObject* /*Sender*/)
{
    StringGrid1->SetCells(kTypeCol, kHeaderRow, "Тип поля");
    StringGrid1->SetCells(kNameCol, kHeaderRow, "Имя аргумента");
    StringGrid1->SetColWidths(kHeaderCol, kHeaderColWidth);
    StringGrid1->SetColWidths(kTypeCol, kTypeColWidth);
    StringGrid1->SetColWidths(kNameCol, StringGrid1->Width() - kWidthBesideNameCol);
}

bool TForm2::HasArgumentWithoutType() const
{
    for (int row = kHeaderRow + 1; row < StringGrid1->RowCount(); ++row)
        if (!IsBlank(StringGrid1->Cells(kNameCol, row)) && IsBlank(StringGrid1->Cells(kTypeCol, row)))
            return true;
    return false;
}

void TForm2::Button1Click(TObject* /*Sender*/)
{
    if (IsBlank(MethodName->Text()))
        return ShowRefusal(kNoMethodName);
    if (IsBlank(MethodReturn->Text()))
        return ShowRefusal(kNoReturnType);
    if (HasArgumentWithoutType())
        return ShowRefusal(kNoArgumentType);
    SetModalResult(mrOk);
}

std::string TForm2::ComposeMethodItem() const
{
    std::string item = MethodReturn->Text() + " " + MethodName->Text() + "( ";
    bool firstArgument = true;
    for (int row = kHeaderRow + 1; row < StringGrid1->RowCount(); ++row) {
        const std::string type = StringGrid1->Cells(kTypeCol, row);
        if (type.empty())
            continue;  // its name cell goes with it
        if (!firstArgument)
            item += ", ";
        item += type + " " + StringGrid1->Cells(kNameCol, row);
        firstArgument = false;
    }
    return item + ");";
}
