// Message boxes of the system's own, shown through the presenter in charge
// (Qt's in the programs, a script in tests); a platform message among their
// texts is shown in the user's language.
#include "platform/forms/MessageBox.h"

#include "platform/forms/MessageTranslation.h"
#include "platform/forms/Presenter.h"

void MessageBox(const std::string& text, const std::string& caption)
{
    Presenter().ShowBox(TranslatedMessage(text), caption, TBoxIcon::None);
}

bool MessageBoxYesNo(const std::string& text, const std::string& caption)
{
    return Presenter().AskYesNo(text, caption);
}
