// The wizard dialog's layout and handlers: the catalogue fills the base-class
// list and, on a pick, the lists of available members; the arrow buttons move
// members between the lists; OK gathers a ComponentDescription from the
// controls and hands it to the unit writers.
#include "Expert/wizard/PagesDlg.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Expert/wizard/DialogLayout.h"
#include "Expert/wizard/OfferedMembers.h"
#include "Expert/wizard/NewMethodDlg.h"
#include "Expert/wizard/NewPropertyDlg.h"
#include "Expert/wizard/WizardMessage.h"
#include "Expert/writer/HeaderWriter.h"
#include "Expert/writer/Identifier.h"
#include "Expert/writer/SourceWriter.h"
#include "catalogue/CatalogueTables.h"

TPagesDlg* PagesDlg = nullptr;

namespace {

constexpr int kClientWidth = 445;
constexpr int kClientHeight = 335;
constexpr TPlace kPanel1Place{0, 0, 445, 301};
constexpr TPlace kPageControl1Place{5, 5, 435, 291};
constexpr int kPanel1Border = 5;
constexpr TPlace kPanel2Place{0, 301, 445, 34};
constexpr TPlace kOKBtnPlace{187, 2, 75, 25};
constexpr TPlace kCancelBtnPlace{267, 2, 75, 25};
constexpr TPlace kHelpBtnPlace{347, 2, 75, 25};

constexpr TPlace kClassNamePlace{128, 16, 193, 21};
constexpr TPlace kSourceFilePlace{128, 48, 193, 21};
constexpr TPlace kHeaderFilePlace{128, 80, 193, 21};
constexpr TPlace kComboBox1Place{128, 112, 193, 21};
constexpr TPlace kButton1Place{328, 48, 25, 25};
constexpr TPlace kButton2Place{328, 80, 25, 25};

// The methods page and the properties page share one layout.
constexpr int kAvailableLabelLeft = 8;
constexpr int kGeneratedLabelLeft = 240;
constexpr int kMemberLabelTop = 0;
constexpr TPlace kAvailablePlace{8, 24, 153, 201};
constexpr TPlace kGeneratedPlace{240, 24, 153, 201};
constexpr TPlace kToGeneratedPlace{176, 40, 49, 25};
constexpr TPlace kToAvailablePlace{176, 80, 49, 25};
constexpr TPlace kNewMemberPlace{176, 120, 49, 25};
constexpr int kItemHeight = 13;

constexpr const char* kCurrentDirectory = ".\\";

constexpr const char* kNoClassName = "Необходимо указать имя класса! ";
constexpr const char* kClassNameNotIdentifier = "Имя класса должно быть идентификатором!";
constexpr const char* kNoSourceFile = "Необходимо задать имя\tисходного файла !";
constexpr const char* kNoHeaderFile = " Необходимо задать имя заголовочного файла!";
constexpr const char* kNoBaseClass = "Необходимо указать базовый класс!";
constexpr const char* kSameFiles = "Исходный и заголовочный файлы должны различаться!";
constexpr const char* kHeaderNotOpened = " Не могу открыть заголовочный файл! ";
constexpr const char* kSourceNotOpened = " Не могу открыть исходный файл!";

void NameTable(TTable& table, const char* fileName)
{
    table.DatabaseName = kCurrentDirectory;
    table.TableName = fileName;  // the extension gives the type
}

std::vector<std::string> ItemTexts(const TStrings& items)
{
    std::vector<std::string> texts;
    for (int i = 0; i < items.Count(); ++i)
        texts.push_back(items.Strings(i));
    return texts;
}

bool Holds(const TStrings& items, const std::string& text)
{
    const std::vector<std::string> texts = ItemTexts(items);
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The arrow buttons: the selected item goes to the end of the other list, or
// only leaves its list when the other holds it already, so that no member is
// generated twice.
void MoveSelectedItem(TListBox* from, TListBox* to)
{
    const int selected = from->ItemIndex();
    if (selected < 0)
        return;
    const std::string item = from->Items->Strings(selected);
    if (!Holds(*to->Items, item))
        to->Items->Add(item);
    from->Items->Delete(selected);
}

}  // namespace

// The controls of one members page, in the places its table gives them.
struct TPagesDlg::TMembersPage {
    TTabSheet* Sheet;
    TLabel* AvailableLabel;
    const char* AvailableCaption;
    TLabel* GeneratedLabel;
    const char* GeneratedCaption;
    TListBox* Available;
    TListBox* Generated;
    TButton* ToGenerated;
    TButton* ToAvailable;
    TButton* NewMember;
    const char* NewMemberCaption;
};

TPagesDlg::TPagesDlg(TComponent* owner)
    : TForm(owner, "PagesDlg"),
      Panel1(new TPanel(this, "Panel1")),
      PageControl1(new TPageControl(this, "PageControl1")),
      TabSheet1(new TTabSheet(this, "TabSheet1")),
      TabSheet2(new TTabSheet(this, "TabSheet2")),
      TabSheet3(new TTabSheet(this, "TabSheet3")),
      Label1(new TLabel(this, "Label1")),
      Label2(new TLabel(this, "Label2")),
      Label3(new TLabel(this, "Label3")),
      Label4(new TLabel(this, "Label4")),
      ClassName(new TEdit(this, "ClassName")),
      SourceFile(new TEdit(this, "SourceFile")),
      HeaderFile(new TEdit(this, "HeaderFile")),
      ComboBox1(new TComboBox(this, "ComboBox1")),
      Button1(new TButton(this, "Button1")),
      Button2(new TButton(this, "Button2")),
      Label5(new TLabel(this, "Label5")),
      Label6(new TLabel(this, "Label6")),
      ListBox1(new TListBox(this, "ListBox1")),
      ListBox2(new TListBox(this, "ListBox2")),
      Button3(new TButton(this, "Button3")),
      Button4(new TButton(this, "Button4")),
      Button5(new TButton(this, "Button5")),
      Label7(new TLabel(this, "Label7")),
      Label8(new TLabel(this, "Label8")),
      ListBox3(new TListBox(this, "ListBox3")),
      ListBox4(new TListBox(this, "ListBox4")),
      Button6(new TButton(this, "Button6")),
      Button7(new TButton(this, "Button7")),
      Button8(new TButton(this, "Button8")),
      Panel2(new TPanel(this, "Panel2")),
      OKBtn(new TButton(this, "OKBtn")),
      CancelBtn(new TButton(this, "CancelBtn")),
      HelpBtn(new TButton(this, "HelpBtn")),
      SaveDialog1(new TSaveDialog(this, "SaveDialog1"))
{
    SetCaption("Brimvex++");
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetClientWidth(kClientWidth);
    SetClientHeight(kClientHeight);
    PlacePanels();
    PlaceGeneralPage();
    PlaceMembersPage({TabSheet2, Label5, "Доступные методы:", Label6, "Генерируемые методы:", ListBox1, ListBox2,
                      Button3, Button4, Button5, "&Новый"});
    PlaceMembersPage({TabSheet3, Label7, "Доступные свойства:", Label8, "Генерируемые свойства:", ListBox3, ListBox4,
                      Button6, Button7, Button8, "&Новое"});
    for (auto [label, control] : {std::pair<TLabel*, TControl*>{Label1, ClassName},
                                  {Label2, SourceFile},
                                  {Label3, HeaderFile},
                                  {Label4, ComboBox1},
                                  {Label5, ListBox1},
                                  {Label6, ListBox2},
                                  {Label7, ListBox3},
                                  {Label8, ListBox4}})
        label->SetFocusControl(control);
    for (auto [button, name] : {std::pair{Button1, "Выбрать исходный файл"},
                                {Button2, "Выбрать заголовочный файл"},
                                {Button3, "Перенести в генерируемые методы"},
                                {Button4, "Вернуть в доступные методы"},
                                {Button6, "Перенести в генерируемые свойства"},
                                {Button7, "Вернуть в доступные свойства"}})
        button->SetAccessibleName(name);
    PageControl1->SetActivePage(TabSheet1);
    PlaceButtonStrip();
    WireHandlers();
    NameTables();
}

TPagesDlg::~TPagesDlg()
{
    if (PagesDlg == this)
        PagesDlg = nullptr;
}

void TPagesDlg::PlacePanels()
{
    PlaceInTabOrder(this, {{Panel1, kPanel1Place}, {Panel2, kPanel2Place}});
    for (TPanel* panel : {Panel1, Panel2})
        panel->SetBevelOuter(bvNone);
    Panel1->SetBorderWidth(kPanel1Border);
    PlaceInTabOrder(Panel1, {{PageControl1, kPageControl1Place}});
    for (auto [sheet, caption] : {std::pair{TabSheet1, "Общие"}, {TabSheet2, "Методы"}, {TabSheet3, "Свойства"}}) {
        sheet->SetPageControl(PageControl1);
        sheet->SetCaption(caption);
    }
}

void TPagesDlg::PlaceGeneralPage()
{
    PlaceLabels(TabSheet1, {{Label1, 8, 24, "Имя класса:"},
                            {Label2, 8, 56, "Исходный файл:"},
                            {Label3, 8, 88, "Заголовочный файл:"},
                            {Label4, 8, 120, "Базовый класс:"}});
    PlaceInTabOrder(TabSheet1, {{ClassName, kClassNamePlace},
                                {SourceFile, kSourceFilePlace},
                                {HeaderFile, kHeaderFilePlace},
                                {ComboBox1, kComboBox1Place},
                                {Button1, kButton1Place},
                                {Button2, kButton2Place}});
    Button1->SetCaption("...");
    Button2->SetCaption("...");
}

void TPagesDlg::PlaceMembersPage(const TMembersPage& page)
{
    PlaceLabels(page.Sheet, {{page.AvailableLabel, kAvailableLabelLeft, kMemberLabelTop, page.AvailableCaption},
                             {page.GeneratedLabel, kGeneratedLabelLeft, kMemberLabelTop, page.GeneratedCaption}});
    PlaceInTabOrder(page.Sheet, {{page.Available, kAvailablePlace},
                                 {page.ToGenerated, kToGeneratedPlace},
                                 {page.ToAvailable, kToAvailablePlace},
                                 {page.NewMember, kNewMemberPlace},
                                 {page.Generated, kGeneratedPlace}});
    for (TListBox* list : {page.Available, page.Generated})
        list->SetItemHeight(kItemHeight);
    page.ToGenerated->SetCaption(">");
    page.ToAvailable->SetCaption("<");
    page.NewMember->SetCaption(page.NewMemberCaption);
}

void TPagesDlg::PlaceButtonStrip()
{
    PlaceInTabOrder(Panel2, {{OKBtn, kOKBtnPlace}, {CancelBtn, kCancelBtnPlace}, {HelpBtn, kHelpBtnPlace}});
    OKBtn->SetCaption("OK");
    OKBtn->SetDefault(true);  // it closes the dialog itself, once both files are written
    CancelBtn->SetCaption("Отмена");
    CancelBtn->SetCancel(true);
    CancelBtn->SetModalResult(mrCancel);
    HelpBtn->SetCaption("&Справка");
}

void TPagesDlg::WireHandlers()
{
    OnCreate = std::bind_front(&TPagesDlg::FormCreate, this);
    ComboBox1->OnChange = std::bind_front(&TPagesDlg::ComboBox1Change, this);
    Button1->OnClick = std::bind_front(&TPagesDlg::Button1Click, this);
    Button2->OnClick = std::bind_front(&TPagesDlg::Button2Click, this);
    Button3->OnClick = std::bind_front(&TPagesDlg::Button3Click, this);
    Button4->OnClick = std::bind_front(&TPagesDlg::Button4Click, this);
    Button5->OnClick = std::bind_front(&TPagesDlg::Button5Click, this);
    Button6->OnClick = std::bind_front(&TPagesDlg::Button6Click, this);
    Button7->OnClick = std::bind_front(&TPagesDlg::Button7Click, this);
    Button8->OnClick = std::bind_front(&TPagesDlg::Button8Click, this);
    OKBtn->OnClick = std::bind_front(&TPagesDlg::OKBtnClick, this);
}

void TPagesDlg::NameTables()
{
    NameTable(Table1, kNamesFile);
    NameTable(Table2, kMethodsFile);
    NameTable(Table3, kPropsFile);
}

TCatalogue TPagesDlg::Catalogue()
{
    return {&Table1, &Table2, &Table3};
}

ComponentDescription TPagesDlg::Description() const
{
    return {ClassName->Text(),  ComboBox1->Text(),           HeaderFile->Text(),
            SourceFile->Text(), ItemTexts(*ListBox2->Items), ItemTexts(*ListBox4->Items)};
}

void TPagesDlg::FormCreate(TObject* /*Sender*/)
{
    OpenCatalogue({&Table1, &Table2, &Table3});
    const TStringsUpdate adding(*ComboBox1->Items);  // a failing record still leaves the names before it shown
    offeredClasses_.List(Catalogue(), *ComboBox1->Items);
}

// A text that names no class of the list, such as a name half typed, changes nothing.
void TPagesDlg::ComboBox1Change(TObject* /*Sender*/)
{
    const std::string baseClass = ComboBox1->Text();
    if (!Holds(*ComboBox1->Items, baseClass))
        return;
    const std::string classId = offeredClasses_.FindClassId(Catalogue(), baseClass);
    ListBox1->Items->Clear();
    ListOfferedMethods(Catalogue(), classId, baseClass, *ListBox1->Items);
    ListBox3->Items->Clear();
    ListOfferedProperties(Catalogue(), classId, *ListBox3->Items);
}

// The save dialog asks before it gives the name of a file that exists.
void TPagesDlg::ChooseFileInto(TEdit* edit)
{
    if (!SaveDialog1->Execute())
        return;
    const std::string fileName = SaveDialog1->FileName();
    edit->SetText(fileName);
    if (TUnitFile(fileName).Replaces())
        confirmedReplacements_.insert(fileName);
}

void TPagesDlg::Button1Click(TObject* /*Sender*/)
{
    ChooseFileInto(SourceFile);
}
void TPagesDlg::Button2Click(TObject* /*Sender*/)
{
    ChooseFileInto(HeaderFile);
}
void TPagesDlg::Button3Click(TObject* /*Sender*/)
{
    MoveSelectedItem(ListBox1, ListBox2);
}
void TPagesDlg::Button4Click(TObject* /*Sender*/)
{
    MoveSelectedItem(ListBox2, ListBox1);
}
void TPagesDlg::Button6Click(TObject* /*Sender*/)
{
    MoveSelectedItem(ListBox3, ListBox4);
}
void TPagesDlg::Button7Click(TObject* /*Sender*/)
{
    MoveSelectedItem(ListBox4, ListBox3);
}

void TPagesDlg::Button5Click(TObject* /*Sender*/)
{
    if (Form2->ShowModal() == mrOk)
        ListBox2->Items->Add(Form2->ComposeMethodItem());
}

void TPagesDlg::Button8Click(TObject* /*Sender*/)
{
    if (Form1->ShowModal() == mrOk)
        ListBox4->Items->Add(Form1->ComposePropertyItem());
}

// The first check that the names fail, or nothing.
const char* TPagesDlg::RefusalOfNames() const
{
    if (IsBlank(ClassName->Text()))
        return kNoClassName;
    if (!IsIdentifier(ClassName->Text()))
        return kClassNameNotIdentifier;
    if (SourceFile->Text().empty())
        return kNoSourceFile;
    if (HeaderFile->Text().empty())
        return kNoHeaderFile;
    if (IsBlank(ComboBox1->Text()))
        return kNoBaseClass;
    if (SameUnitFile(SourceFile->Text(), HeaderFile->Text()))
        return kSameFiles;
    return nullptr;
}

bool TPagesDlg::MayWrite(const TUnitFile& file, const std::string& fileName) const
{
    return !file.Replaces() || confirmedReplacements_.contains(fileName) || AskToReplace(fileName);
}

// The dialog closes with OK only once both files are in place; a refusal, a No
// or a failed write (reported by the general error report) leaves it open with
// everything the user entered, and every file as it was.
void TPagesDlg::OKBtnClick(TObject* /*Sender*/)
{
    if (const char* refusal = RefusalOfNames())
        return ShowRefusal(refusal);
    const ComponentDescription description = Description();
    TUnitFile source(description.SourceFileName);
    TUnitFile header(description.HeaderFileName);
    if (!MayWrite(source, description.SourceFileName) || !MayWrite(header, description.HeaderFileName))
        return;
    if (!header.Open())
        return ShowRefusal(kHeaderNotOpened);
    if (!source.Open())
        return ShowRefusal(kSourceNotOpened);
    header.Write(WriteComponentHeader, description);
    source.Write(WriteComponentSource, description);
    header.PutInPlace();
    source.PutInPlace();
    SetModalResult(mrOk);
}
