// A helper program for the tests of several importers at once: from the
// catalogue in the current directory it imports COUNT classes of worker
// WORKER, each as the viewer's import does, or with "run" through one import
// run as the set-up tool does, resting PAUSE_MS between two classes as a tool
// that reads a long header would.
//   catalogue_import_worker WORKER COUNT [run PAUSE_MS]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <thread>

#include "catalogue/ClassImport.h"
#include "tests/catalogue/ImportLoad.h"
#include "tests/catalogue/ViewerTables.h"

namespace {

constexpr int kFailure = 1;

// ImportClass's arguments but the catalogue, for one class of the load.
using TImport = std::function<void(const TStrings& classes, const TStrings& properties, const TStrings& methods,
                                   const TClassRefused& refused)>;

int ImportAll(int worker, int count, const TImport& import)
{
    TRefusals refused;
    for (int i = 0; i < count; ++i) {
        const std::string className = LoadClassName(worker, i);
        import(ListOf({className}), ListOf(LoadProperties(className)), ListOf(LoadMethods(className)),
               refused.Record());
        if (!refused.Reasons().empty()) {
            std::fprintf(stderr, "worker %d: %s\n", worker, refused.Reasons().front().c_str());
            return kFailure;
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const bool inRun = argc == 5 && std::strcmp(argv[3], "run") == 0;
    if (argc != 3 && !inRun) {
        std::fprintf(stderr, "usage: catalogue_import_worker WORKER COUNT [run PAUSE_MS]\n");
        return kFailure;
    }
    const int worker = std::atoi(argv[1]);
    const int count = std::atoi(argv[2]);
    try {
        TViewerTables viewer;
        viewer.Open();
        const TCatalogue& catalogue = viewer.Catalogue;
        if (!inRun)
            return ImportAll(worker, count,
                             [&](const TStrings& classes, const TStrings& properties, const TStrings& methods,
                                 const TClassRefused& refused) {
                                 ImportClass(catalogue, classes, 0, properties, methods, refused);
                             });
        const std::chrono::milliseconds pause(std::atoi(argv[4]));
        TImportRun run(catalogue);
        return ImportAll(worker, count,
                         [&](const TStrings& classes, const TStrings& properties, const TStrings& methods,
                             const TClassRefused& refused) {
                             run.ImportClass(classes, 0, properties, methods, refused);
                             std::this_thread::sleep_for(pause);
                         });
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "worker %d: %s\n", worker, failure.what());
        return kFailure;
    }
}
