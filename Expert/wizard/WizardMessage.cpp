// The question joins the file name in as text, so a "%" in it stands as typed.
#include "Expert/wizard/WizardMessage.h"

#include "platform/forms/MessageBox.h"

namespace {

constexpr const char* kErrorCaption = "Error";

}  // namespace

void ShowRefusal(const char* text)
{
    MessageBox(text, kErrorCaption);
}

bool AskToReplace(const std::string& fileName)
{
    return MessageBoxYesNo("Файл " + fileName + " уже существует. Заменить?", kErrorCaption);
}
