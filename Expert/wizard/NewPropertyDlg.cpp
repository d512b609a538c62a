// The new-property dialog's layout, its check of the two texts and its
// composition of a property item. Neither button is the default or the cancel
// one: Enter and Esc press nothing.
#include "Expert/wizard/NewPropertyDlg.h"

#include <functional>

#include "Expert/wizard/DialogLayout.h"
#include "Expert/wizard/WizardMessage.h"
#include "Expert/writer/Identifier.h"

TForm1* Form1 = nullptr;

namespace {

// The window's place and outer size; the others are in its client area.
constexpr TPlace kFormPlace{200, 108, 315, 175};
constexpr TPlace kPropertyNamePlace{88, 16, 193, 21};
constexpr TPlace kPropertyTypePlace{88, 48, 193, 21};
constexpr TPlace kButton1Place{40, 96, 81, 25};
constexpr TPlace kButton2Place{184, 96, 81, 25};

constexpr const char* kNoPropertyName = "Необходимо указать имя свойства!";
constexpr const char* kNoPropertyType = "Необходимо указать тип свойства!";

}  // namespace

TForm1::TForm1(TComponent* owner)
    : TForm(owner, "Form1"),
      Label1(new TLabel(this, "Label1")),
      Label2(new TLabel(this, "Label2")),
      PropertyName(new TEdit(this, "PropertyName")),
      PropertyType(new TEdit(this, "PropertyType")),
      Button1(new TButton(this, "Button1")),
      Button2(new TButton(this, "Button2"))
{
    SetCaption("Новое свойство");
    Place(this, kFormPlace);
    SetPosition(poOwnerFormCenter);  // over the wizard, wherever that stands
    PlaceLabels(this, {{Label1, 8, 16, "Имя свойства:"}, {Label2, 8, 48, "Тип свойства:"}});
    PlaceInTabOrder(this, {{PropertyName, kPropertyNamePlace},
                           {PropertyType, kPropertyTypePlace},
                           {Button1, kButton1Place},
                           {Button2, kButton2Place}});
    Label1->SetFocusControl(PropertyName);
    Label2->SetFocusControl(PropertyType);
    SetUpCloseButtons(Button1, Button2);
    Button1->OnClick = std::bind_front(&TForm1::Button1Click, this);
}

TForm1::~TForm1()
{
    if (Form1 == this)
        Form1 = nullptr;
}

void TForm1::Button1Click(TObject* /*Sender*/)
{
    if (IsBlank(PropertyName->Text()))
        return ShowRefusal(kNoPropertyName);
    if (IsBlank(PropertyType->Text()))
        return ShowRefusal(kNoPropertyType);
    SetModalResult(mrOk);
}

std::string TForm1::ComposePropertyItem() const
{
    return PropertyType->Text() + " " + PropertyName->Text();
}
