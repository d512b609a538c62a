// How fast the catalogue answers on a large catalogue (10 000 classes, 500 000
// methods, 200 000 properties): one wizard pick, the class listing, and the
// import of 1 000 classes, each beside its floor: one plain read() of the files
// it reads, or one write() of each file it writes. Prints the times, the ratios
// and the machine's load.
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/BestTime.h"
#include "bench/LargeCatalogue.h"
#include "bench/MachineLoad.h"
#include "catalogue/CatalogueTables.h"
#include "catalogue/ClassImport.h"
#include "platform/text/Strings.h"
#include "tests/support/TempDir.h"

namespace {

constexpr int kImportedClasses = 1000;
constexpr int kImportedMethodsPerClass = 50;

void FailOnRefusal(const std::string& reason)
{
    throw std::runtime_error("a class was refused: " + reason);
}

TStringList MethodList(int count)
{
    TStringList methods;
    for (int i = 0; i < count; ++i)
        methods.Add(MethodText(i));
    return methods;
}

// FindClassId, then both lists of the number found, as the wizard does when a
// class is picked.
double TimePick(const TCatalogue& catalogue, const std::string& className, const std::string& expectedId)
{
    std::string classId;
    TStringList methods;
    TStringList properties;
    const double seconds = SecondsOf([&] {
        classId = FindClassId(catalogue, className);
        ListClassMethods(catalogue, classId, methods);
        ListClassProperties(catalogue, classId, properties);
    });
    Expect(classId == expectedId, "FindClassId of " + className + " gave " + classId);
    Expect(methods.Count() == kMethodsPerClass && properties.Count() == kPropertiesPerClass,
           "the members of " + className);
    return seconds;
}

void MeasurePick(const std::filesystem::path& folder)
{
    const int picked = kClasses - kPickedFromEnd;
    const TOpenedCatalogue wizard(folder, kWizardNaming);
    const double seconds = BestOfRounds(
        kRounds, [&] { return TimePick(wizard.Catalogue, CatalogueClassName(picked), std::to_string(picked)); });
    const std::vector<std::filesystem::path> files = CatalogueFiles(folder);
    PrintRow("wizard pick (FindClassId and both lists)", seconds, FloorSeconds(files), TotalSize(files));
}

void MeasureClassListing(const std::filesystem::path& folder)
{
    const TOpenedCatalogue wizard(folder, kWizardNaming);
    const double seconds = BestSeconds(kRounds, [&] {
        TStringList classes;
        ListCatalogueClasses(wizard.Catalogue, classes);
        Expect(classes.Count() == kClasses, "ListCatalogueClasses listed " + std::to_string(classes.Count()));
    });
    const std::vector<std::filesystem::path> files = {folder / kNamesFile};
    PrintRow("ListCatalogueClasses", seconds, FloorSeconds(files), TotalSize(files));
}

// Each round imports into a fresh empty catalogue; the floor writes what the
// last round stored.
void MeasureImport(const TempDir& work)
{
    TStringList classes;
    std::vector<TStringList> methodsOfClass;
    for (int i = 0; i < kImportedClasses; ++i) {
        classes.Add(CatalogueClassName(i + 1));
        methodsOfClass.push_back(MethodList(kImportedMethodsPerClass));
    }
    const TStringList noProperties;
    std::filesystem::path folder;
    int roundNumber = 0;
    const double seconds = BestOfRounds(kRounds, [&] {
        folder = work.Path("import" + std::to_string(++roundNumber));
        std::filesystem::create_directory(folder);
        CreateCatalogueTables(folder.string());
        TOpenedCatalogue viewer(folder, kViewerNaming);
        const double took = SecondsOf([&] {
            for (int i = 0; i < kImportedClasses; ++i)
                ImportClass(viewer.Catalogue, classes, i, noProperties, methodsOfClass[i], FailOnRefusal);
        });
        Expect(viewer.Names.RecordCount() == kImportedClasses &&
                   viewer.Methods.RecordCount() == kImportedClasses * kImportedMethodsPerClass,
               "the imported catalogue's record counts");
        return took;
    });
    const std::vector<std::filesystem::path> files = CatalogueFiles(folder);
    const std::string operation = "ImportClass, " + std::to_string(kImportedClasses) + " classes x " +
                                  std::to_string(kImportedMethodsPerClass) + " methods";
    PrintRow(operation, seconds, WriteFloorSeconds(files, work.Path("import-floor")), TotalSize(files));
}

}  // namespace

int main()
{
    try {
        PrintMachineLoad("at start");
        const TempDir work;
        const std::filesystem::path large = work.Path("large");
        std::filesystem::create_directory(large);
        const double buildSeconds = SecondsOf([&] { BuildLargeCatalogue(large); });
        PrintHeading(large, buildSeconds);
        MeasurePick(large);
        MeasureClassListing(large);
        MeasureImport(work);
        PrintMachineLoad("at end");
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "catalogue_bench: %s\n", failure.what());
        return 1;
    }
    return 0;
}
