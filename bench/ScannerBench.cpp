// How fast and how lean the header scanner reads. Speed: ListHeaderClasses,
// ReadClassMembers and ReadHeaderClasses (at once, and class by class as the
// import takes them) over the machine's own headers (file by file, and in one
// file with line feeds and with carriage returns too), over a
// class-dense header and over a generated component header with carriage
// returns, each beside its floor, one read() and memchr pass over the same bytes
// (a getc_unlocked loop, the floor of a reader that takes one character at a
// time, stands beside it), in process and as whole processes, and
// universal-ctags over the same files with the classes each finds. Memory: the
// peak of a child process that scans a 100 MB one-line header, beside one that
// scans an empty header.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bench/BestTime.h"
#include "bench/ChildProcess.h"
#include "bench/GeneratedHeader.h"
#include "bench/MachineHeaders.h"
#include "bench/MachineLoad.h"
#include "bench/ReadFloor.h"
#include "platform/text/Strings.h"
#include "platform/text/TextFile.h"
#include "scanner/ClassScanner.h"
#include "tests/support/TempDir.h"

namespace {

using Paths = std::vector<std::string>;

constexpr size_t kHeaderBytes = 16 * 1024 * 1024;
constexpr int kDenseClasses = 100000;
constexpr size_t kOneLineBytes = 100 * 1024 * 1024;
constexpr int kRounds = 10;  // the best round counts: the others met a busy machine
constexpr double kMegabyte = 1024.0 * 1024.0;
constexpr double kKilobytesPerMegabyte = 1024.0;
constexpr double kMillisecondsPerSecond = 1000.0;
// The child's modes: scan one file and print the peak; list the classes of,
// or make the floor's pass over, each file of a list.
constexpr const char* kScanOption = "--scan";
constexpr const char* kListOption = "--list-classes";
constexpr const char* kFloorOption = "--floor";

// One statement on one line, a method whose parameters never end.
void WriteOneLineHeader(const std::string& path)
{
    constexpr const char* kParameter = "int a, ";
    std::ofstream out(path, std::ios::binary);
    out << "class TOneLine : public TBase { void __fastcall F(";
    std::string chunk;
    while (chunk.size() < kMegabyte)
        chunk += kParameter;
    for (size_t written = 0; written < kOneLineBytes; written += chunk.size())
        out << chunk;
    out << "int z); };";
}

void GetcUnlockedLoop(const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "r");
    if (!file)
        throw std::runtime_error("cannot open " + path);
    long sum = 0;
    for (int c = getc_unlocked(file); c != EOF; c = getc_unlocked(file))
        sum += c;
    std::fclose(file);
    if (sum == 0)
        std::printf("(empty file)\n");
}

size_t ListedClasses(const Paths& headers)
{
    TStringList classes;
    for (const std::string& header : headers)
        ListHeaderClasses(header.c_str(), classes);
    return classes.Count();
}

// Runs universal-ctags once over the files of a list, each parsed on its own,
// its tags written beside the list (it cannot truncate /dev/null); false when
// it is not there or fails.
bool RunCtags(const std::string& list, const std::string& tags)
{
    return RunChild({"ctags", "--language-force=C++", "--kinds-C++=c", "-f", tags, "-L", list}, true);
}

size_t TagLines(const std::string& tags)
{
    std::ifstream in(tags);
    size_t lines = 0;
    for (std::string line; std::getline(in, line);)
        lines += !line.starts_with("!_TAG_");  // the header lines of the format
    return lines;
}

double TotalMegabytes(const Paths& files)
{
    std::uintmax_t bytes = 0;
    for (const std::string& file : files)
        bytes += std::filesystem::file_size(file);
    return bytes / kMegabyte;
}

void PrintSpeed(const char* what, double megabytes, double seconds, double floorSeconds)
{
    std::printf("  %-36s %8.1f MB/s  %8.1f ms  %6.2f x the floor\n", what, megabytes / seconds,
                seconds * kMillisecondsPerSecond, seconds / floorSeconds);
}

// Some class the headers list, for ReadClassMembers: the one in the middle.
std::string MiddleClass(const Paths& headers)
{
    TStringList classes;
    for (const std::string& header : headers)
        ListHeaderClasses(header.c_str(), classes);
    return classes.Count() == 0 ? std::string() : classes.Strings(classes.Count() / 2);
}

// The members of every class, taken class by class as the import takes them.
size_t StreamedMembers(const Paths& headers)
{
    size_t members = 0;
    for (const std::string& header : headers) {
        TextModeReader file(header);
        ReadHeaderClasses(file, [&](const THeaderClass& read) {
            members += read.Properties.Count() + read.Methods.Count();
            return true;
        });
    }
    return members;
}

// The floor, the getc loop and every scanner operation over each file, in process.
void MeasureInProcess(const Paths& headers, double megabytes)
{
    const std::string wanted = MiddleClass(headers);
    const double floorSeconds = BestSeconds(kRounds, [&] { ReadAndSearchEach(headers); });
    const double getcSeconds = BestSeconds(kRounds, [&] {
        for (const std::string& header : headers)
            GetcUnlockedLoop(header);
    });
    size_t listed = 0;
    const double listSeconds = BestSeconds(kRounds, [&] { listed = ListedClasses(headers); });
    size_t collected = 0;
    const double membersSeconds = BestSeconds(kRounds, [&] {
        TStringList properties;
        TStringList methods;
        for (const std::string& header : headers)
            ReadClassMembers(header.c_str(), wanted.c_str(), properties, methods);
        collected = properties.Count() + methods.Count();
    });
    size_t classesRead = 0;
    const double allSeconds = BestSeconds(kRounds, [&] {
        classesRead = 0;
        for (const std::string& header : headers)
            classesRead += ReadHeaderClasses(header.c_str()).size();
    });
    size_t membersStreamed = 0;
    const double streamSeconds = BestSeconds(kRounds, [&] { membersStreamed = StreamedMembers(headers); });
    std::printf(
        "  classes listed: %zu; members of %s: %zu; classes read at once: %zu; members read class by class: "
        "%zu\n",
        listed, wanted.c_str(), collected, classesRead, membersStreamed);
    std::printf("  in process, best of %d:\n", kRounds);
    PrintSpeed("read() + memchr pass (floor)", megabytes, floorSeconds, floorSeconds);
    PrintSpeed("getc_unlocked loop", megabytes, getcSeconds, floorSeconds);
    PrintSpeed("ListHeaderClasses", megabytes, listSeconds, floorSeconds);
    PrintSpeed("ReadClassMembers", megabytes, membersSeconds, floorSeconds);
    PrintSpeed("ReadHeaderClasses (two readings)", megabytes, allSeconds, floorSeconds);
    PrintSpeed("the same, class by class", megabytes, streamSeconds, floorSeconds);
}

// The floor and ListHeaderClasses as child processes of their own over the
// files of a list, taken in turn round by round; gives the scanner's best.
double MeasureWholeProcesses(const std::string& list, double megabytes)
{
    const std::string self = SelfPath();
    double floorSeconds = std::numeric_limits<double>::infinity();
    double listSeconds = floorSeconds;
    for (int round = 0; round < kRounds; ++round) {
        floorSeconds = std::min(floorSeconds, ChildSeconds({self, kFloorOption, list}, false));
        listSeconds = std::min(listSeconds, ChildSeconds({self, kListOption, list}, false));
    }
    std::printf("  as whole processes, best of %d, taken in turn:\n", kRounds);
    PrintSpeed("read() + memchr pass (floor)", megabytes, floorSeconds, floorSeconds);
    PrintSpeed("ListHeaderClasses", megabytes, listSeconds, floorSeconds);
    return listSeconds;
}

// The scanner and its floors over a set of files, each read on its own.
void MeasureSet(const TempDir& folder, const char* title, const Paths& headers)
{
    const double megabytes = TotalMegabytes(headers);
    std::printf("%s: %zu file(s), %.1f MB\n", title, headers.size(), megabytes);
    MeasureInProcess(headers, megabytes);
    const std::string list = folder.Write("Headers.list", "");
    WriteFileList(list, headers);
    MeasureWholeProcesses(list, megabytes);
}

// ctags is one process over every file of the set, each parsed on its own; it
// is set beside the scanner's process over the same list.
void CompareWithCtags(const TempDir& folder, const Paths& headers)
{
    const std::string list = folder.Write("Ctags.list", "");
    WriteFileList(list, headers);
    const std::string tags = folder.Path("Headers.tags");
    bool ctagsRan = true;
    const double ctagsSeconds = BestSeconds(kRounds, [&] { ctagsRan = RunCtags(list, tags) && ctagsRan; });
    if (!ctagsRan) {
        std::printf("  universal-ctags: not run (ctags missing or failed)\n");
        return;
    }
    const double listSeconds = BestSeconds(kRounds, [&] { ChildSeconds({SelfPath(), kListOption, list}, false); });
    const double megabytes = TotalMegabytes(headers);
    std::printf("  universal-ctags over the same files, each on its own, as whole processes, best of %d:\n", kRounds);
    std::printf("  %-36s %8.1f MB/s  %8.1f ms  %6.2f x ListHeaderClasses\n", "universal-ctags (classes)",
                megabytes / ctagsSeconds, ctagsSeconds * kMillisecondsPerSecond, ctagsSeconds / listSeconds);
    std::printf("  %-36s %8.1f MB/s  %8.1f ms\n", "ListHeaderClasses", megabytes / listSeconds,
                listSeconds * kMillisecondsPerSecond);
    std::printf("  classes found: universal-ctags %zu, ListHeaderClasses %zu\n", TagLines(tags),
                ListedClasses(headers));
}

void Flush(std::ofstream& out, const std::string& path)
{
    if (!out.flush())
        throw std::runtime_error("cannot write " + path);
}

// The same bytes as one file: where a file's opening no longer counts.
std::string ConcatenatedFile(const TempDir& folder, const Paths& headers)
{
    const std::string path = folder.Path("Machine.h");
    std::ofstream out(path, std::ios::binary);
    for (const std::string& header : headers)
        out << std::ifstream(header, std::ios::binary).rdbuf();
    Flush(out, path);
    return path;
}

// The same file with a carriage return before each line feed, as the headers
// of the system's own platform were stored.
std::string WithCarriageReturns(const TempDir& folder, const std::string& source)
{
    const std::string path = folder.Path("MachineCrLf.h");
    std::ifstream in(source, std::ios::binary);
    std::ofstream out(path, std::ios::binary);
    for (std::string line; std::getline(in, line);)
        out << line << "\r\n";
    Flush(out, path);
    return path;
}

// Small classes one after another, seven members each: where the scanner's
// work for each class and member counts most.
std::string ClassDenseHeader(const TempDir& folder)
{
    const std::string path = folder.Path("Dense.h");
    std::ofstream out(path, std::ios::binary);
    for (int number = 0; number < kDenseClasses; ++number) {
        const std::string name = "TDense" + std::to_string(number);
        out << "class " << name << " : public TComponent\n{\npublic:\n    __fastcall " << name
            << "(TComponent* AOwner);\n    void __fastcall Paint(void);\n    int __fastcall GetValue(void);\n"
               "    void __fastcall SetValue(int Value);\n__published:\n"
               "    __property int Value = {read=GetValue, write=SetValue};\n    __property OnClick;\n"
               "    __property Align;\n};\n\n";
    }
    Flush(out, path);
    return path;
}

void MeasureMachineHeaders(const TempDir& folder)
{
    const Paths headers = MachineHeaders();
    if (headers.empty()) {
        std::printf("the machine's headers (%s): not found\n", MachineHeaderFolders().c_str());
        return;
    }
    std::printf("the machine's headers: every file under %s\n", MachineHeaderFolders().c_str());
    MeasureSet(folder, "the machine's headers, file by file", headers);
    CompareWithCtags(folder, headers);
    const std::string oneFile = ConcatenatedFile(folder, headers);
    MeasureSet(folder, "the machine's headers in one file", {oneFile});
    MeasureSet(folder, "the machine's headers in one file, CRLF", {WithCarriageReturns(folder, oneFile)});
}

// The peak resident memory of this process, in MB. Not ru_maxrss: a spawned
// child inherits its parent's high-water mark through exec.
double PeakMegabytes()
{
    constexpr std::string_view kPeakField = "VmHWM:";
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(kPeakField))
            return std::stod(line.substr(kPeakField.size())) / kKilobytesPerMegabyte;  // given in kB
    }
    throw std::runtime_error("no " + std::string(kPeakField) + " in /proc/self/status");
}

// The child's part: every scanner operation over one file, then its peak.
int ScanOnly(const char* header, const char* title)
{
    TStringList classes;
    ListHeaderClasses(header, classes);
    TStringList properties;
    TStringList methods;
    ReadClassMembers(header, classes.Count() > 0 ? classes.Strings(0).c_str() : "", properties, methods);
    ReadHeaderClasses(header);
    std::printf("  %-36s %8.1f MB\n", title, PeakMegabytes());
    return 0;
}

// A fresh process for each measurement, so that nothing of this one counts.
void MeasurePeakMemory(const TempDir& folder)
{
    const std::string oneLine = folder.Path("OneLine.h");
    WriteOneLineHeader(oneLine);
    const std::string empty = folder.Write("Empty.h", "");
    const double lineMegabytes = std::filesystem::file_size(oneLine) / kMegabyte;
    std::printf("peak memory of a process that runs ListHeaderClasses, ReadClassMembers and ReadHeaderClasses:\n");
    const std::string oneLineTitle = std::to_string(static_cast<int>(lineMegabytes)) + " MB one-line header";
    for (const auto& [header, title] : {std::pair{empty, std::string("an empty header")}, {oneLine, oneLineTitle}}) {
        if (!RunChild({SelfPath(), kScanOption, header, title}, false))
            throw std::runtime_error("the scanning child failed");
    }
    std::filesystem::remove(oneLine);
}

// A child's mode, or -1 when the arguments name none.
int RunChildMode(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], kScanOption) == 0)
        return ScanOnly(argv[2], argv[3]);
    if (argc == 3 && std::strcmp(argv[1], kListOption) == 0)
        return ListedClasses(ReadFileList(argv[2])) > 0 ? 0 : 1;
    if (argc == 3 && std::strcmp(argv[1], kFloorOption) == 0) {
        const Paths files = ReadFileList(argv[2]);
        return ReadAndSearchEach(files) <= TotalMegabytes(files) * kMegabyte ? 0 : 1;
    }
    return -1;
}

}  // namespace

int main(int argc, char** argv)
{
    try {
        if (const int childResult = RunChildMode(argc, argv); childResult >= 0)
            return childResult;
        PrintMachineLoad("at start");
        TempDir folder;
        MeasurePeakMemory(folder);

        const std::string generated = folder.Path("Generated.h");
        WriteGeneratedHeader(generated, static_cast<int>(kHeaderBytes / GeneratedClass(0).size()));
        MeasureSet(folder, "generated component header, CRLF", {generated});
        MeasureSet(folder, "class-dense header", {ClassDenseHeader(folder)});

        MeasureMachineHeaders(folder);
        PrintMachineLoad("at end");
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "scanner_bench: %s\n", failure.what());
        return 1;
    }
    return 0;
}
