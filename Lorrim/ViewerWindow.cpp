// The viewer window: its layout, and the handlers that wire the header scanner
// and the class import to the user's picks and menu choices.
#include "Lorrim/ViewerWindow.h"

#include "catalogue/ClassImport.h"
#include "platform/forms/Application.h"
#include "platform/forms/MessageBox.h"
#include "platform/text/Exception.h"
#include "platform/text/TextFile.h"
#include "scanner/ClassScanner.h"

#include <functional>

namespace {

// Positions in the client area; the window's own are its screen place and outer size.
constexpr TPlace kFormPlace{256, 140, 608, 407};
constexpr TPlace kLabel1Place{8, 8, 42, 13};
constexpr TPlace kMethodsPlace{184, 8, 43, 13};
constexpr TPlace kPropertiesPlace{440, 8, 51, 13};
constexpr TPlace kListBox1Place{8, 40, 169, 273};
constexpr TPlace kListBox2Place{184, 40, 249, 273};
constexpr TPlace kListBox3Place{440, 40, 153, 273};
constexpr TPlace kButton1Place{496, 320, 97, 17};
constexpr int kItemHeight = 13;

constexpr const char* kCurrentDirectory = ".\\";
constexpr const char* kImportErrorCaption = "Error";
constexpr const char* kUnreadableHeader = "Не могу прочитать заголовочный файл ";

void SetUpTable(TTable& table, const char* name)
{
    table.DatabaseName = kCurrentDirectory;
    table.TableName = name;
    table.TableType = ttDBase;
}

}  // namespace

TForm1* Form1 = nullptr;

TForm1::TForm1(TComponent* owner)
    : TForm(owner, "Form1"),
      Label1(new TLabel(this, "Label1")),
      Methods(new TLabel(this, "Methods")),
      Properties(new TLabel(this, "Properties")),
      ListBox1(new TListBox(this, "ListBox1")),
      ListBox2(new TListBox(this, "ListBox2")),
      ListBox3(new TListBox(this, "ListBox3")),
      Button1(new TButton(this, "Button1")),
      MainMenu1(new TMainMenu(this, "MainMenu1")),
      File1(new TMenuItem(this, "File1")),
      Open1(new TMenuItem(this, "Open1")),
      Import1(new TMenuItem(this, "Import1")),
      Exit1(new TMenuItem(this, "Exit1")),
      OpenDialog1(new TOpenDialog(this, "OpenDialog1"))
{
    SetCaption("Lorrim");
    BuildMenu();
    PlaceControls();
    OpenTables();
}

TForm1::~TForm1()
{
    if (Form1 == this)
        Form1 = nullptr;
}

void TForm1::BuildMenu()
{
    File1->SetCaption("&Файл");
    Open1->SetCaption("&Открыть");
    Import1->SetCaption("&Импорт");
    Exit1->SetCaption("Вы&ход");
    MainMenu1->Add(File1);
    File1->Add(Open1);
    File1->Add(Import1);
    File1->Add(Exit1);
    Open1->OnClick = std::bind_front(&TForm1::Open1Click, this);
    Import1->OnClick = std::bind_front(&TForm1::Import1Click, this);
    Exit1->OnClick = std::bind_front(&TForm1::Exit1Click, this);
    SetMenu(MainMenu1);
}

void TForm1::PlaceControls()
{
    Place(this, kFormPlace);
    Label1->SetCaption("Классы:");
    Place(Label1, kLabel1Place);
    Methods->SetCaption("Методы:");
    Place(Methods, kMethodsPlace);
    Properties->SetCaption("Свойства:");
    Place(Properties, kPropertiesPlace);
    Label1->SetFocusControl(ListBox1);
    Methods->SetFocusControl(ListBox2);
    Properties->SetFocusControl(ListBox3);

    int tabOrder = 0;
    for (auto [list, place] :
         {std::pair{ListBox1, kListBox1Place}, {ListBox2, kListBox2Place}, {ListBox3, kListBox3Place}}) {
        Place(list, place);
        list->SetItemHeight(kItemHeight);
        list->SetTabOrder(tabOrder++);
    }
    ListBox1->OnClick = std::bind_front(&TForm1::ListBox1Click, this);

    Button1->SetCaption("&Импорт");
    Place(Button1, kButton1Place);
    Button1->SetEnabled(false);
    Button1->SetTabOrder(tabOrder);
    Button1->OnClick = std::bind_front(&TForm1::Button1Click, this);
}

void TForm1::OpenTables()
{
    SetUpTable(NameTable, "Names");
    SetUpTable(PropertyTable, "Props.dbf");
    SetUpTable(MethodTable, "Methods");
    OpenCatalogue({&NameTable, &PropertyTable, &MethodTable});
}

TCatalogue TForm1::Catalogue()
{
    return {&NameTable, &MethodTable, &PropertyTable};
}

// A header that cannot be opened leaves no list showing what it no longer
// holds, and the user is told which file failed and why.
void TForm1::AddHeaderClasses()
{
    if (const TextModeReader header(HeaderPath); !header.IsOpen()) {
        for (TListBox* list : {ListBox1, ListBox2, ListBox3})
            list->Items->Clear();
        throw Exception(kUnreadableHeader + HeaderPath + ": " + header.OpenFailure());
    }
    const TStringsUpdate adding(*ListBox1->Items);
    ListHeaderClasses(HeaderPath.c_str(), *ListBox1->Items);
}

void TForm1::ListBox1Click(TObject*)
{
    int selected = ListBox1->ItemIndex();
    std::string className = selected >= 0 ? ListBox1->Items->Strings(selected) : std::string();
    ListBox2->Items->Clear();
    ListBox3->Items->Clear();
    ReadClassMembers(HeaderPath.c_str(), className.c_str(), *ListBox3->Items, *ListBox2->Items);
    if (selected >= 0)
        Button1->SetEnabled(true);
}

void TForm1::Open1Click(TObject*)
{
    ListBox1->Items->Clear();
    if (!OpenDialog1->Execute())
        return;
    HeaderPath = OpenDialog1->FileName();
    AddHeaderClasses();
}

void TForm1::Import1Click(TObject*)
{
    if (!OpenDialog1->Execute())
        return;
    HeaderPath = OpenDialog1->FileName();
    AddHeaderClasses();
    SetWidth(ListBox2->Left());
}

void TForm1::Button1Click(TObject*)
{
    ImportClass(Catalogue(), *ListBox1->Items, ListBox1->ItemIndex(), *ListBox3->Items, *ListBox2->Items,
                [](const std::string& reason) { MessageBox(reason, kImportErrorCaption); });
}

void TForm1::Exit1Click(TObject*)
{
    Application->Terminate();
}
