// The installer window's layout and its two handlers. The value goes under
// the key the IDE reads its experts from; on success the program ends, on any
// registry error the window stays for another try.
#include "Veskard/InstallerForm.h"

#include "Veskard/ExpertValue.h"
#include "platform/forms/Application.h"
#include "platform/forms/MessageBox.h"
#include "platform/text/Exception.h"

#include <functional>
#include <utility>

TForm1* Form1 = nullptr;

namespace {

// Positions in the client area; the window's own are its screen place and outer size.
constexpr TPlace kFormPlace{200, 108, 435, 159};
constexpr TPlace kLabel1Place{8, 16, 75, 13};
constexpr TPlace kLabel2Place{8, 48, 101, 13};
constexpr TPlace kEdit1Place{120, 16, 209, 21};
constexpr TPlace kEdit2Place{120, 40, 209, 21};
constexpr TPlace kButton1Place{336, 40, 33, 17};
constexpr TPlace kButton2Place{144, 80, 81, 25};

// The registry value the IDE loads the expert by; the message that says why
// it was not written, or nothing.
const char* RegisterExpert(const std::string& expertName, const std::string& dllLocation)
{
    try {
        WriteExpertValue(expertName, dllLocation);
        return nullptr;
    } catch (const EEmptyLibraryLocation&) {
        return "Не указано расположение DLL!";
    } catch (const Exception&) {
        return "Инсталляция невозможна!";
    }
}

}  // namespace

TForm1::TForm1(TComponent* owner)
    : TForm(owner, "Form1"),
      Label1(new TLabel(this, "Label1")),
      Label2(new TLabel(this, "Label2")),
      Edit1(new TEdit(this, "Edit1")),
      Edit2(new TEdit(this, "Edit2")),
      Button1(new TButton(this, "Button1")),
      Button2(new TButton(this, "Button2")),
      OpenDialog1(new TOpenDialog(this, "OpenDialog1"))
{
    SetCaption("Установка нового мастера (эксперта)");
    Place(this, kFormPlace);

    // The labels keep their AutoSize: placed first, they then take the size of
    // their caption in the font at hand, as the designed sizes did in theirs.
    Place(Label1, kLabel1Place);
    Label1->SetCaption("Имя эксперта:");
    Place(Label2, kLabel2Place);
    Label2->SetCaption("Расположение DLL:");
    Label1->SetFocusControl(Edit1);
    Label2->SetFocusControl(Edit2);

    int tabOrder = 0;
    for (auto [edit, place] : {std::pair{Edit1, kEdit1Place}, {Edit2, kEdit2Place}}) {
        Place(edit, place);
        edit->SetTabOrder(tabOrder++);
    }

    Button1->SetCaption("...");
    Button1->SetAccessibleName("Выбрать файл DLL");
    Place(Button1, kButton1Place);
    Button1->SetTabOrder(tabOrder++);
    Button1->OnClick = std::bind_front(&TForm1::Button1Click, this);

    Button2->SetCaption("&Установить");
    Place(Button2, kButton2Place);
    Button2->SetTabOrder(tabOrder);
    Button2->OnClick = std::bind_front(&TForm1::Button2Click, this);
}

void TForm1::Button1Click(TObject* /*Sender*/)
{
    if (OpenDialog1->Execute())
        Edit2->SetText(OpenDialog1->FileName());
}

void TForm1::Button2Click(TObject* /*Sender*/)
{
    if (const char* failure = RegisterExpert(Edit1->Text(), Edit2->Text())) {
        MessageBox(failure, "Ошибка");
        return;
    }
    MessageBox("Мастер успешно сынсталлирован!", "Подтверждение");
    Application->Terminate();
}
