// File dialogs, shown through the presenter in charge, so that tests answer
// them from a script.
#include "platform/forms/FileDialog.h"

TFileDialog::TFileDialog(TComponent* owner, const std::string& name, TFileDialogKind kind)
    : TComponent(owner, name), kind_(kind)
{
}

bool TFileDialog::Execute()
{
    std::optional<std::string> chosen = Presenter().ChooseFile(kind_, fileName_);
    if (!chosen)
        return false;
    fileName_ = *chosen;
    return true;
}

TOpenDialog::TOpenDialog(TComponent* owner, const std::string& name) : TFileDialog(owner, name, TFileDialogKind::Open)
{
}

TSaveDialog::TSaveDialog(TComponent* owner, const std::string& name) : TFileDialog(owner, name, TFileDialogKind::Save)
{
}
