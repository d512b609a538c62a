// How fast the wizard dialog answers on the catalogue benchmark's catalogues.
// The dialog's own cost is its construction on an empty catalogue, printed
// apart; the base-class list's cost is what a catalogue of 10 000 or 100 000
// classes adds to it, set beside one plain read() of Names.dbf; the drop-down's
// first opening on each, and one ComboBox1Change for a class near the end
// beside a read() of the three tables, follow. Runs on Qt's offscreen platform.
#include <QApplication>
#include <QComboBox>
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

constexpr double kMilliseconds = 1000;

// A box would mean an error in the measured work: recorded, never waited for.
void ExpectNoBox(const TScriptedPresenter& script, const std::string& during)
{
    Expect(script.Boxes().empty(), during + " reported: " + (script.Boxes().empty() ? "" : script.Boxes()[0].Text));
}

// A cost with no floor of its own to set it beside.
void PrintCost(const std::string& operation, double seconds)
{
    std::printf("%-40s %12.3f %12s %10s %8s\n", operation.c_str(), seconds * kMilliseconds, "-", "-", "-");
}

std::filesystem::path ClassListCatalogue(const TempDir& work, const std::string& name, int classes)
{
    const std::filesystem::path folder = work.Path(name);
    std::filesystem::create_directory(folder);
    if (classes == 0)
        CreateCatalogueTables(folder.string());
    else
        BuildClassListCatalogue(folder, classes);
    return folder;
}

// The dialog with nothing to list: what its construction costs whatever the catalogue.
double MeasureOwnCost(const TempDir& work, const TScriptedPresenter& script)
{
    const double seconds = BestWizardCreationSeconds(ClassListCatalogue(work, "empty", 0), 0);
    ExpectNoBox(script, "creating the dialog");
    PrintCost("TPagesDlg's own cost, empty catalogue", seconds);
    return seconds;
}

// What the base-class list adds to the dialog's construction: Names.dbf read and listed.
void MeasureClassList(const std::filesystem::path& folder, int classes, double ownSeconds,
                      const TScriptedPresenter& script)
{
    const double seconds = BestWizardCreationSeconds(folder, classes) - ownSeconds;
    ExpectNoBox(script, "creating the dialog");
    const std::vector<std::filesystem::path> names = {folder / kNamesFile};
    PrintRow("base-class list of " + std::to_string(classes), seconds, FloorSeconds(names), TotalSize(names));
}

// The first showing of the drop-down of a dialog just made, laid out and drawn.
void MeasureFirstOpening(const std::filesystem::path& folder, int classes)
{
    const ScopedCurrentDirectory inFolder(folder);
    const double seconds = BestOfRounds(kRounds, [] {
        const std::unique_ptr<TPagesDlg> dialog(NewForm<TPagesDlg>(nullptr));
        auto* combo = static_cast<QComboBox*>(dialog->ComboBox1->Widget());
        const double took = SecondsOf([&] {
            combo->showPopup();
            QApplication::processEvents();
        });
        combo->hidePopup();
        return took;
    });
    PrintCost("drop-down's first opening, " + std::to_string(classes), seconds);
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
        const double ownSeconds = MeasureOwnCost(work, script);
        const std::filesystem::path many = ClassListCatalogue(work, "many", kManyClasses);
        for (auto [folder, classes] : {std::pair{large, kClasses}, {many, kManyClasses}}) {
            MeasureClassList(folder, classes, ownSeconds, script);
            MeasureFirstOpening(folder, classes);
        }
        MeasureBaseClassChange(large, script);
        PrintMachineLoad("at end");
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "wizard_bench: %s\n", failure.what());
        return 1;
    }
    return 0;
}
