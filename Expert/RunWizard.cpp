// The wizard launch: fresh dialogs every time, owned by the library's
// application (whose Handle is the IDE's main window, so the wizard stands
// over it), freed when the launch ends however it ends.
#include "Expert/RunWizard.h"

#include <memory>

#include "Expert/HostServicesRef.h"
#include "Expert/wizard/NewMethodDlg.h"
#include "Expert/wizard/NewPropertyDlg.h"
#include "Expert/wizard/PagesDlg.h"
#include "platform/forms/Application.h"

namespace {

constexpr int kModuleFlagMember0 = 0;  // members 0, 4 and 7: their meaning is the IDE's
constexpr int kModuleFlagMember4 = 4;
constexpr int kModuleFlagMember7 = 7;

}  // namespace

void RunWizard()
{
    try {
        const std::unique_ptr<TPagesDlg> wizard(NewForm<TPagesDlg>(Application));
        Form1 = NewForm<TForm1>(wizard.get());
        Form2 = NewForm<TForm2>(wizard.get());
        if (wizard->ShowModal() == mrOk) {
            TModuleFlags flags;
            flags.Include(kModuleFlagMember0).Include(kModuleFlagMember4).Include(kModuleFlagMember7);
            HostServicesRef->OpenModule(wizard->SourceFile->Text(), "", "", "", nullptr, nullptr, nullptr, flags);
        }
    } catch (...) {
    }
}
