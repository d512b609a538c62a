// How MakeCatalogue's import grows with its header: one generated header of
// 1 000, 3 000 and 10 000 classes imported into a fresh catalogue by the tool
// itself, beside its floor, the three tables it made written with one write()
// each, and the one scanner pass that gives the tool every class with its
// members. The time per class stays flat while the import is linear in the
// number of classes.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "bench/BestTime.h"
#include "bench/GeneratedHeader.h"
#include "bench/LargeCatalogue.h"
#include "bench/MachineLoad.h"
#include "catalogue/CatalogueTables.h"
#include "platform/db/Table.h"
#include "scanner/ClassScanner.h"
#include "tests/support/TempDir.h"

extern char** environ;

namespace {

constexpr int kClassCounts[] = {1000, 3000, 10000};
constexpr double kMillisecondsPerSecond = 1000.0;
constexpr double kMegabyte = 1024.0 * 1024.0;
constexpr double kClassesPerRow = 1000.0;  // the last column: time per this many classes

// Runs the tool with its report thrown away; throws when it fails.
void RunMakeCatalogue(const std::filesystem::path& folder, const std::string& header)
{
    const std::string directory = folder.string();
    const char* argv[] = {MAKE_CATALOGUE_PATH, directory.c_str(), header.c_str(), nullptr};
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int failure =
        posix_spawn(&child, MAKE_CATALOGUE_PATH, &quiet, nullptr, const_cast<char* const*>(argv), environ);
    posix_spawn_file_actions_destroy(&quiet);
    int status = 0;
    if (failure != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("MakeCatalogue failed on " + header);
}

int StoredClasses(const std::filesystem::path& folder)
{
    TTable names;
    names.DatabaseName = folder.string();
    names.TableName = kNamesFile;
    names.Open();
    return names.RecordCount();
}

// Each round imports into a fresh directory, which the tool creates; folder
// receives the last round's.
double ImportSeconds(const TempDir& work, const std::string& header, int classes, std::filesystem::path& folder)
{
    int round = 0;
    return BestOfRounds(kRounds, [&] {
        folder = work.Path(std::to_string(classes) + "-" + std::to_string(++round));
        const double seconds = SecondsOf([&] { RunMakeCatalogue(folder, header); });
        Expect(StoredClasses(folder) == classes, "the classes stored from " + header);
        return seconds;
    });
}

}  // namespace

int main()
{
    try {
        const TempDir work;
        PrintMachineLoad("at start");
        std::printf("best of %d rounds; floor: the three tables made written with one write() each\n", kRounds);
        std::printf("%8s %10s %12s %10s %10s %8s %12s\n", "classes", "header MB", "import ms", "scan ms", "floor ms",
                    "ratio", "ms per 1000");
        for (int classes : kClassCounts) {
            const std::string header = work.Path("Generated" + std::to_string(classes) + ".h");
            WriteGeneratedHeader(header, classes);
            std::filesystem::path imported;
            const double seconds = ImportSeconds(work, header, classes, imported);
            const double scanSeconds = BestSeconds(kRounds, [&] {
                Expect(ReadHeaderClasses(header.c_str()).size() == static_cast<size_t>(classes), "the classes read");
            });
            const double floorSeconds =
                WriteFloorSeconds(CatalogueFiles(imported), work.Path("floor-" + std::to_string(classes)));
            std::printf("%8d %10.1f %12.1f %10.2f %10.2f %8.0f %12.1f\n", classes,
                        std::filesystem::file_size(header) / kMegabyte, seconds * kMillisecondsPerSecond,
                        scanSeconds * kMillisecondsPerSecond, floorSeconds * kMillisecondsPerSecond,
                        seconds / floorSeconds, seconds * kMillisecondsPerSecond * kClassesPerRow / classes);
        }
        PrintMachineLoad("at end");
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "makecatalogue_bench: %s\n", failure.what());
        return 1;
    }
    return 0;
}
