// Constructing TPagesDlg opens the three tables and reads Names.dbf whole.
#include "bench/WizardCreation.h"

#include <memory>
#include <string>

#include "Expert/wizard/PagesDlg.h"
#include "bench/BestTime.h"
#include "bench/LargeCatalogue.h"
#include "tests/support/TempDir.h"

double BestWizardCreationSeconds(const std::filesystem::path& folder, int classes)
{
    const ScopedCurrentDirectory inFolder(folder);
    return BestOfRounds(kRounds, [&] {
        std::unique_ptr<TPagesDlg> dialog;
        const double took = SecondsOf([&] { dialog.reset(NewForm<TPagesDlg>(nullptr)); });
        Expect(dialog->ComboBox1->Items->Count() == classes,
               "the base-class list holds " + std::to_string(dialog->ComboBox1->Items->Count()));
        return took;
    });
}
