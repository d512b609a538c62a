// Edit boxes over QLineEdit with the Windows-1251 input filter, for the
// wizard's names and paths and the installer's two fields.
#include "platform/forms/Edit.h"

#include <QLineEdit>

#include "platform/forms/QtText.h"

TEdit::TEdit(TComponent* owner, const std::string& name)
    : TControl(owner, name, new QLineEdit), edit_(static_cast<QLineEdit*>(Widget()))
{
    HoldCp1251Text(edit_);
}

std::string TEdit::Text() const
{
    return ToCp1251(edit_->text());
}

void TEdit::SetText(const std::string& text)
{
    edit_->setText(FromCp1251(text));
}
