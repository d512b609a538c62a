// The large catalogue of the benchmarks: its texts, its writing through the
// catalogue's own appends, the read() floor and the printed rows.
#include "bench/LargeCatalogue.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>

#include "bench/BestTime.h"
#include "bench/ReadFloor.h"
#include "catalogue/CatalogueTables.h"
#include "platform/text/FileDescriptor.h"
#include "tests/support/TempDir.h"

namespace {

constexpr double kMegabyte = 1024.0 * 1024.0;
constexpr double kMillisecondsPerSecond = 1000.0;
constexpr const char* kCurrentDirectory = ".\\";

void NameTable(TTable& table, const char* name, TTableType type)
{
    table.DatabaseName = kCurrentDirectory;
    table.TableName = name;
    table.TableType = type;
}

// Member texts of the shapes and lengths that component headers declare.
struct TMethodShape {
    const char* Before;
    const char* After;
};
constexpr TMethodShape kMethodShapes[] = {
    {"virtual void __fastcall ", "(void);"},
    {"void __fastcall ", "(System::TObject* Sender);"},
    {"DYNAMIC void __fastcall ", "(Controls::TMouseButton Button, Classes::TShiftState Shift, int X, int Y);"},
    {"int __fastcall ", "(void);"},
    {"void __fastcall ", "(const System::AnsiString Value);"},
    {"virtual bool __fastcall ", "(int Index);"},
    {"Graphics::TColor __fastcall ", "(void);"},
    {"virtual void __fastcall ", "(Classes::TComponent* AComponent, Classes::TOperation Operation);"},
};
constexpr const char* kMemberNames[] = {"Paint",  "Click",  "Change",  "SetValue", "GetPercent",
                                        "Loaded", "Resize", "DoEnter", "SetColor", "Notification"};
constexpr const char* kPropertyNames[] = {"Align",   "Caption", "Color",    "Font", "Enabled",
                                          "Visible", "OnClick", "OnChange", "Hint", "TabOrder"};
constexpr const char* kClassStems[] = {"Gauge", "Panel", "Button", "Edit",  "ListBox",
                                       "Timer", "Grid",  "Dial",   "Label", "Memo"};

template <typename T, std::size_t N>
const T& Cycled(const T (&items)[N], int index)
{
    return items[static_cast<std::size_t>(index) % N];
}

// Past the first round of names a number keeps each member apart: Paint, ..., Paint2.
template <std::size_t N>
std::string NumberedName(const char* const (&names)[N], int index)
{
    const int round = index / static_cast<int>(N);
    const std::string name = Cycled(names, index);
    return round == 0 ? name : name + std::to_string(round + 1);
}

void WriteWhole(const std::filesystem::path& file, const std::string& bytes)
{
    TFileDescriptor out(::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (!out.IsOpen() || WriteAll(out.Get(), bytes) != 0 || out.Close() != 0)
        throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

TOpenedCatalogue::TOpenedCatalogue(const std::filesystem::path& folder, const TTableNaming& naming)
{
    NameTable(Names, naming.Names, naming.Type);
    NameTable(Methods, naming.Methods, naming.Type);
    NameTable(Props, naming.Props, naming.Type);
    const ScopedCurrentDirectory inFolder(folder);
    OpenCatalogue({&Names, &Props, &Methods});
}

std::string MethodText(int index)
{
    const TMethodShape& shape = Cycled(kMethodShapes, index);
    return shape.Before + NumberedName(kMemberNames, index) + shape.After;
}

std::string PropertyText(int index)
{
    return NumberedName(kPropertyNames, index);
}

std::string CatalogueClassName(int classNumber)
{
    return std::string("T") + Cycled(kClassStems, classNumber) + std::to_string(classNumber);
}

// Written through the catalogue's appends as the import stores a class: its
// record, then its properties, then its methods; each table's append lock is
// held throughout, so the posts do not lock one by one.
void BuildLargeCatalogue(const std::filesystem::path& folder)
{
    CreateCatalogueTables(folder.string());
    TOpenedCatalogue tables(folder, kViewerNaming);
    const TCatalogue& catalogue = tables.Catalogue;
    const TTable::TAppendLock namesLock = tables.Names.LockAppends();
    const TTable::TAppendLock methodsLock = tables.Methods.LockAppends();
    const TTable::TAppendLock propsLock = tables.Props.LockAppends();
    for (int classNumber = 1; classNumber <= kClasses; ++classNumber) {
        const std::string classId = std::to_string(classNumber);
        AppendCatalogueClass(catalogue, CatalogueClassName(classNumber), classId);
        for (int i = 0; i < kPropertiesPerClass; ++i)
            AppendClassProperty(catalogue, classId, PropertyText(i));
        for (int i = 0; i < kMethodsPerClass; ++i)
            AppendClassMethod(catalogue, classId, MethodText(i));
    }
}

void BuildClassListCatalogue(const std::filesystem::path& folder, int classes)
{
    CreateCatalogueTables(folder.string());
    TOpenedCatalogue tables(folder, kViewerNaming);
    const TTable::TAppendLock namesLock = tables.Names.LockAppends();
    for (int classNumber = 1; classNumber <= classes; ++classNumber)
        AppendCatalogueClass(tables.Catalogue, CatalogueClassName(classNumber), std::to_string(classNumber));
}

std::vector<std::filesystem::path> CatalogueFiles(const std::filesystem::path& folder)
{
    return {folder / kNamesFile, folder / kMethodsFile, folder / kPropsFile};
}

std::uintmax_t TotalSize(const std::vector<std::filesystem::path>& files)
{
    std::uintmax_t total = 0;
    for (const std::filesystem::path& file : files)
        total += std::filesystem::file_size(file);
    return total;
}

double FloorSeconds(const std::vector<std::filesystem::path>& files)
{
    return BestSeconds(kRounds, [&] {
        for (const std::filesystem::path& file : files)
            ReadOnce(file);
    });
}

double WriteFloorSeconds(const std::vector<std::filesystem::path>& files, const std::filesystem::path& folder)
{
    std::vector<std::string> contents;
    for (const std::filesystem::path& file : files)
        contents.push_back(ReadFileBytes(file));
    std::filesystem::create_directories(folder);
    return BestSeconds(kRounds, [&] {
        for (std::size_t i = 0; i < files.size(); ++i)
            WriteWhole(folder / files[i].filename(), contents[i]);
    });
}

void Expect(bool holds, const std::string& what)
{
    if (!holds)
        throw std::runtime_error("wrong result: " + what);
}

void PrintRow(const std::string& operation, double seconds, double floorSeconds, std::uintmax_t bytes)
{
    std::printf("%-40s %12.3f %12.3f %10.1f %8.1f\n", operation.c_str(), seconds * kMillisecondsPerSecond,
                floorSeconds * kMillisecondsPerSecond, bytes / kMegabyte, seconds / floorSeconds);
}

void PrintHeading(const std::filesystem::path& folder, double buildSeconds)
{
    std::printf("catalogue: %d classes, %d methods, %d properties, %.1f MB, written in %.1f s\n", kClasses,
                kClasses * kMethodsPerClass, kClasses * kPropertiesPerClass,
                TotalSize(CatalogueFiles(folder)) / kMegabyte, buildSeconds);
    std::printf(
        "best of %d rounds; floor: one read() pass over the files an operation reads, one write() of each\n"
        "file it writes; ratio: time / floor\n",
        kRounds);
    std::printf("%-40s %12s %12s %10s %8s\n", "operation", "time ms", "floor ms", "files MB", "ratio");
}
