// Push buttons over QPushButton: captions, the default and cancel roles that
// the form's keys use, and the press that sets the form's result and runs OnClick.
#include "platform/forms/Button.h"

#include <QPushButton>

#include "platform/forms/Application.h"
#include "platform/forms/QtText.h"
#include "platform/forms/Form.h"

TButton::TButton(TComponent* owner, const std::string& name)
    : TControl(owner, name, new QPushButton), button_(static_cast<QPushButton*>(Widget()))
{
    button_->setAutoDefault(false);
    QObject::connect(button_, &QPushButton::clicked, [this] { Pressed(); });
}

TButton::~TButton()
{
    // The form must not press a freed button with Enter or Esc.
    if (TForm* form = ParentForm()) {
        form->SetDefaultButton(this, false);
        form->SetCancelButton(this, false);
    }
}

std::string TButton::Caption() const
{
    return ToCp1251(button_->text());
}

void TButton::SetCaption(const std::string& caption)
{
    button_->setText(FromCp1251(caption));
}

void TButton::SetDefault(bool isDefault)
{
    default_ = isDefault;
    button_->setDefault(isDefault);
    if (TForm* form = ParentForm())
        form->SetDefaultButton(this, isDefault);
}

void TButton::SetCancel(bool isCancel)
{
    cancel_ = isCancel;
    if (TForm* form = ParentForm())
        form->SetCancelButton(this, isCancel);
}

void TButton::Click()
{
    button_->click();
}

void TButton::Pressed()
{
    TForm* form = ParentForm();
    if (form && modalResult_ != mrNone)
        form->SetModalResult(modalResult_);
    DispatchEvent(OnClick, this);
}

TForm* TButton::ParentForm() const
{
    for (TControl* control = Parent(); control; control = control->Parent())
        if (auto* form = dynamic_cast<TForm*>(control))
            return form;
    return nullptr;
}
