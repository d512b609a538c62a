// A helper program for the tests of several importers at once: from the
// catalogue in the current directory it imports COUNT classes of worker
// WORKER, each as the viewer's import does.
//   catalogue_import_worker WORKER COUNT
#include <cstdio>
#include <cstdlib>

#include "catalogue/ClassImport.h"
#include "tests/catalogue/ImportLoad.h"
#include "tests/catalogue/ViewerTables.h"

namespace {

constexpr int kFailure = 1;

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: catalogue_import_worker WORKER COUNT\n");
        return kFailure;
    }
    const int worker = std::atoi(argv[1]);
    const int count = std::atoi(argv[2]);
    try {
        TViewerTables viewer;
        viewer.Open();
        const TCatalogue& catalogue = viewer.Catalogue;
        TRefusals refused;
        for (int i = 0; i < count; ++i) {
            const std::string className = LoadClassName(worker, i);
            ImportClass(catalogue, ListOf({className}), 0, ListOf(LoadProperties(className)),
                        ListOf(LoadMethods(className)), refused.Record());
            if (!refused.Reasons().empty()) {
                std::fprintf(stderr, "worker %d: %s\n", worker, refused.Reasons().front().c_str());
                return kFailure;
            }
        }
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "worker %d: %s\n", worker, failure.what());
        return kFailure;
    }
    return 0;
}
