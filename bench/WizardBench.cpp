// How fast the wizard dialog answers on the large catalogue of the catalogue
// benchmark: from constructing TPagesDlg to its filled base-class list, and
// one ComboBox1Change for a class near the end, each beside one plain read()
// of the files it goes through; the same construction on an empty catalogue
// is the baseline, the dialog's own cost, and on a catalogue of ten times the
// classes (and no members) it shows how the list grows. Runs on Qt's offscreen
// platform.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "Expert/wizard/PagesDlg.h"
#include "bench/BestTime.h"
#include "bench/LargeCatalogue.h"
#include "bench/MachineLoad.h"
#include "bench/WizardCreation.h"
#include "catalogue/CatalogueTables.h"
#include "platform/forms/Application.h"
#include "platform/forms/ScriptedPresenter.h"
#include "tests/support/TempDir.h"

namespace {

// A box would mean an error in the measured work: recorded, never waited for.
void ExpectNoBox(const TScriptedPresenter& script, const std::string& during)
{
    Expect(script.Boxes().empty(), during + " reported: " + (script.Boxes().empty() ? "" : script.Boxes()[0].Text));
}

void MeasureCreation(const std::filesystem::path& folder, int classes, const std::string& operation,
                     const TScriptedPresenter& script)
{
    const double seconds = BestWizardCreationSeconds(folder, classes);
    ExpectNoBox(script, "creating the dialog");
    const std::vector<std::filesystem::path> files = {folder / kNamesFile};
    PrintRow(operation, seconds, FloorSeconds(files), TotalSize(files));
}

// The dialog with nothing to list: what its construction costs whatever the catalogue.
void MeasureEmptyCreation(const TempDir& work, const TScriptedPresenter& script)
{
    const std::filesystem::path empty = work.Path("empty");
    std::filesystem::create_directory(empty);
    CreateCatalogueTables(empty.string());
    MeasureCreation(empty, 0, "TPagesDlg, empty catalogue (baseline)", script);
}

// The construction reads Names.dbf alone: members would only make the catalogue slow to build.
void MeasureClassListCreation(const TempDir& work, const TScriptedPresenter& script)
{
    const std::filesystem::path many = work.Path("many");
    std::filesystem::create_directory(many);
    BuildClassListCatalogue(many, kManyClasses);
    MeasureCreation(many, kManyClasses, "TPagesDlg to " + std::to_string(kManyClasses) + " base classes", script);
}

// A pick goes through all three tables: the lookup and both member lists.
void MeasureBaseClassChange(const std::filesystem::path& folder, const TScriptedPresenter& script)
{
    const ScopedCurrentDirectory inFolder(folder);
    const std::unique_ptr<TPagesDlg> dialog(NewForm<TPagesDlg>(nullptr));
    const std::string picked = CatalogueClassName(kClasses - kPickedFromEnd);
    dialog->ComboBox1->SetText(picked);
    const double seconds = BestSeconds(kRounds, [&] { dialog->ComboBox1->Change(); });
    ExpectNoBox(script, "ComboBox1Change");
    Expect(
        dialog->ListBox1->Items->Count() == kMethodsPerClass && dialog->ListBox3->Items->Count() == kPropertiesPerClass,
        "the members of " + picked);
    const std::vector<std::filesystem::path> files = CatalogueFiles(folder);
    PrintRow("ComboBox1Change, a class near the end", seconds, FloorSeconds(files), TotalSize(files));
}

}  // namespace

int main()
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    try {
        PrintMachineLoad("at start");
        Application->Initialize();
        const TScriptedPresenter script;
        const TempDir work;
        const std::filesystem::path large = work.Path("large");
        std::filesystem::create_directory(large);
        const double buildSeconds = SecondsOf([&] { BuildLargeCatalogue(large); });
        PrintHeading(large, buildSeconds);
        MeasureEmptyCreation(work, script);
        MeasureCreation(large, kClasses, "TPagesDlg to its filled base-class list", script);
        MeasureClassListCreation(work, script);
        MeasureBaseClassChange(large, script);
        PrintMachineLoad("at end");
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "wizard_bench: %s\n", failure.what());
        return 1;
    }
    return 0;
}
