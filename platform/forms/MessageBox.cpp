// Message boxes of the system's own, shown through the presenter in charge
// (Qt's in the programs, a script in tests).
#include "platform/forms/MessageBox.h"

#include "platform/forms/Presenter.h"

void MessageBox(const std::string& text, const std::string& caption)
{
    Presenter().ShowBox(text, caption, TBoxIcon::None);
}

bool MessageBoxYesNo(const std::string& text, const std::string& caption)
{
    return Presenter().AskYesNo(text, caption);
}
