// How MakeCatalogue's import grows with its header: generated headers of 1 000
// to 1 000 000 classes, and of 10 000 classes with 70 members each, imported
// into a fresh catalogue by the tool itself, beside its floor: a C program that
// reads the header once and writes the three tables the tool made with one
// write() each. Prints the ratio and the tool's peak memory at each size, and
// beside them the one scanner pass that gives the tool every class, and the
// rest of the import (its time less the scanner's) against the floor. The tool
// reads on a thread of its own while it stores, so the rest is what the
// scanner's time does not hide, not the time that storing takes.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/BestTime.h"
#include "bench/LargeCatalogue.h"
#include "bench/MachineLoad.h"
#include "catalogue/CatalogueTables.h"
#include "platform/db/Table.h"
#include "platform/text/TextFile.h"
#include "scanner/ClassScanner.h"
#include "tests/support/TempDir.h"

namespace {

struct TSize {
    int Classes;
    int Methods;  // a class's
    int Properties;
    int Rounds;  // the best counts
};
constexpr TSize kSizes[] = {
    {1000, 5, 2, 5},
    {10000, 50, 20, 3},
    {100000, 5, 2, 3},
    {1000000, 5, 2, 1},
};
constexpr double kMillisecondsPerSecond = 1000.0;
constexpr double kMegabyte = 1024.0 * 1024.0;
constexpr double kKilobyte = 1024.0;

// Numbered component classes with the members the scanner collects.
void WriteMembersHeader(const std::string& path, const TSize& size)
{
    std::ofstream out(path, std::ios::binary);
    for (int i = 0; i < size.Classes; ++i) {
        out << "class TWidget" << i << " : public TComponent\n{\npublic:\n";
        for (int k = 0; k < size.Methods; ++k)
            out << "    void __fastcall Paint" << k << "(int Times);\n";
        out << "__published:\n";
        for (int k = 0; k < size.Properties; ++k)
            out << "    __property int Size" << k << " = {read=FSize" << k << "};\n";
        out << "};\n";
    }
    if (!out.flush())
        throw std::runtime_error("cannot write " + path);
}

struct TRun {
    double Seconds;
    double PeakMegabytes;
};

// A program's command line for popen; the paths are the benchmark's own.
std::string Command(const std::vector<std::string>& argv)
{
    std::string command;
    for (const std::string& argument : argv)
        command += "'" + argument + "' ";
    return command;
}

// The tool, run by a small program that times it and takes its peak memory
// (the benchmark's own would be counted in if it ran the tool itself); throws
// when it fails.
TRun RunMakeCatalogue(const std::filesystem::path& folder, const std::string& header)
{
    FILE* output = popen(Command({PEAK_MEMORY_RUN_PATH, MAKE_CATALOGUE_PATH, folder.string(), header}).c_str(), "r");
    double seconds = -1;
    long peakKilobytes = 0;
    if (output == nullptr || std::fscanf(output, "%lf %ld", &seconds, &peakKilobytes) != 2 || pclose(output) != 0)
        throw std::runtime_error("MakeCatalogue failed on " + header);
    return {seconds, peakKilobytes / kKilobyte};
}

// The floor's own measure of its timed part, as it prints it.
double FloorSeconds(const std::string& header, const std::filesystem::path& made, const std::filesystem::path& out)
{
    std::filesystem::create_directories(out);
    FILE* output = popen(Command({MAKE_CATALOGUE_FLOOR_PATH, header, out.string(), (made / kNamesFile).string(),
                                  (made / kMethodsFile).string(), (made / kPropsFile).string()})
                             .c_str(),
                         "r");
    double seconds = -1;
    if (output == nullptr || std::fscanf(output, "%lf", &seconds) != 1 || pclose(output) != 0 || seconds < 0)
        throw std::runtime_error("the floor failed on " + header);
    return seconds;
}

double ScanSeconds(const std::string& header, const TSize& size)
{
    return BestSeconds(size.Rounds, [&] {
        TextModeReader reader(header);
        const std::size_t listed = ReadHeaderClasses(reader, [](THeaderClass&) { return true; });
        Expect(listed == static_cast<std::size_t>(size.Classes), "the classes read from " + header);
    });
}

std::int64_t StoredClasses(const std::filesystem::path& folder)
{
    TTable names;
    names.DatabaseName = folder.string();
    names.TableName = kNamesFile;
    names.Open();
    return names.RecordCount();
}

// Each round imports into a fresh directory, which the tool creates; the
// floor is run beside it round for round, on the tables it made.
void PrintRow(const TempDir& work, const TSize& size)
{
    const std::string label = std::to_string(size.Classes) + "x" + std::to_string(size.Methods + size.Properties);
    const std::string header = work.Path("Generated" + label + ".h");
    WriteMembersHeader(header, size);
    TRun best{1e30, 0};
    double floorSeconds = 1e30;
    for (int round = 0; round < size.Rounds; ++round) {
        const std::filesystem::path folder = work.Path(label + "-" + std::to_string(round));
        const TRun run = RunMakeCatalogue(folder, header);
        Expect(StoredClasses(folder) == size.Classes, "the classes stored from " + header);
        best.Seconds = std::min(best.Seconds, run.Seconds);
        best.PeakMegabytes = std::max(best.PeakMegabytes, run.PeakMegabytes);
        floorSeconds = std::min(floorSeconds, FloorSeconds(header, folder, folder.string() + "-floor"));
        std::filesystem::remove_all(folder.string() + "-floor");
        if (round + 1 < size.Rounds)
            std::filesystem::remove_all(folder);
    }
    const std::uintmax_t tables = TotalSize(CatalogueFiles(work.Path(label + "-" + std::to_string(size.Rounds - 1))));
    const double scanSeconds = ScanSeconds(header, size);
    std::printf("%9d %8d %10.1f %10.1f %12.1f %10.1f %8.2f %10.1f %10.1f %10.1f %8.2f\n", size.Classes,
                size.Methods + size.Properties, std::filesystem::file_size(header) / kMegabyte, tables / kMegabyte,
                best.Seconds * kMillisecondsPerSecond, floorSeconds * kMillisecondsPerSecond,
                best.Seconds / floorSeconds, best.PeakMegabytes, scanSeconds * kMillisecondsPerSecond,
                (best.Seconds - scanSeconds) * kMillisecondsPerSecond, (best.Seconds - scanSeconds) / floorSeconds);
    std::filesystem::remove_all(work.Path(label + "-" + std::to_string(size.Rounds - 1)));
    std::filesystem::remove(header);
}

}  // namespace

int main()
{
    try {
        const TempDir work;
        PrintMachineLoad("at start");
        std::printf("floor: a C program that reads the header once and writes the tables made with one write() each\n");
        std::printf("%9s %8s %10s %10s %12s %10s %8s %10s %10s %10s %8s\n", "classes", "members", "header MB",
                    "tables MB", "import ms", "floor ms", "ratio", "peak MB", "scan ms", "rest ms", "ratio");
        for (const TSize& size : kSizes)
            PrintRow(work, size);
        PrintMachineLoad("at end");
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "makecatalogue_bench: %s\n", failure.what());
        return 1;
    }
    return 0;
}
