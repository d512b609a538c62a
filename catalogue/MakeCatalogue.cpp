// The catalogue's set-up tool, for trying the programs and for tests:
//   MakeCatalogue [DIR [HEADER...]]
// creates DIR (else the current directory) as mkdir -p would, each of the three empty tables
// that is missing, then imports every class each header declares, as the viewer's import does.
// An argument that begins with a dash is never taken for a directory or a header:
// -h and --help print the usage, any other is refused with it.
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueFolder.h"
#include "catalogue/CatalogueTables.h"
#include "catalogue/ClassImport.h"
#include "platform/db/Table.h"
#include "platform/text/Exception.h"
#include "platform/text/FileName.h"
#include "platform/text/FileSizeLimit.h"
#include "platform/text/Terminal.h"
#include "platform/text/TextFile.h"
#include "scanner/ClassScanner.h"
#include "scanner/ClassesAhead.h"

namespace {

constexpr int kFailure = 1;
constexpr int kUsageError = 2;
constexpr const char* kHere = ".";
constexpr const char* kUsage = "usage: MakeCatalogue [DIR [HEADER...]]";

void NameTable(TTable& table, const char* fileName)
{
    table.DatabaseName = kHere;
    table.TableName = fileName;
}

// A header as the user named it, and where it is found once the catalogue's
// directory is the current one; both the system's names (Windows-1251), while
// the command line gives the file system's.
struct THeader {
    std::string Given;
    std::string Path;
};

// A name that has no absolute form, the empty one, stays as given and fails
// alone when its header is read.
std::string AbsolutePath(const char* given)
{
    std::error_code error;
    const std::filesystem::path path = std::filesystem::absolute(given, error);
    return error ? given : path.string();
}

std::vector<THeader> HeadersOf(int count, char** given)
{
    std::vector<THeader> headers;
    for (int i = 0; i < count; ++i)
        headers.push_back({FromFileSystemName(given[i]), FromFileSystemName(AbsolutePath(given[i]))});
    return headers;
}

std::string FailureReport(const THeader& header, const std::string& className, const std::string& reason)
{
    return "MakeCatalogue: " + header.Given + ": class " + className + " not imported: " + reason;
}

std::string ImportedReport(const THeader& header, std::size_t imported, std::size_t listed)
{
    const std::string of = imported == listed ? "" : std::to_string(imported) + " of ";
    return header.Given + ": " + of + std::to_string(listed) + " classes imported";
}

std::string CannotRead(const THeader& header, const std::string& why)
{
    return "Cannot read header " + header.Given + ": " + why;
}

// Imports the classes of one header in file order, each as soon as it is read,
// and stops at the first that fails, saying which and why: the classes stored
// before it stay, it and those after it are not stored. A class stored is
// stored with all its members. A header that cannot be read to its end is
// refused with the reason, after the classes read before the failure. Gives
// false when one failed. The header is opened once.
bool ImportHeader(const TCatalogue& catalogue, const THeader& header)
{
    TextModeReader reader(header.Path);
    if (!reader.IsOpen())
        throw Exception(CannotRead(header, reader.OpenFailure()));
    std::optional<std::string> failed;
    const auto fail = [&](const std::string& className, const std::string& reason) {
        if (!failed)
            failed = FailureReport(header, className, reason);
    };
    TImportRun run(catalogue);
    // The run refuses a class or a turn; an error that it lets through (a
    // text that does not fit its field) is the class's own.
    std::optional<std::string> refusal;
    const TClassRefused refused = [&refusal](const std::string& reason) { refusal = reason; };
    const std::size_t listed = ReadHeaderClassesAhead(reader, [&](const THeaderClass& read) {
        try {
            run.ImportClass(read.Name, read.Properties, read.Methods, refused);
        } catch (const std::exception& failure) {
            fail(read.Name, failure.what());
            return false;
        }
        if (refusal)
            fail(run.FirstNotStored(), *refusal);
        return !refusal;
    });
    run.Finish([&](const std::string& reason) { fail(run.FirstNotStored(), reason); });
    if (!reader.ReadFailure().empty())
        failed = "MakeCatalogue: " + CannotRead(header, reader.ReadFailure());
    if (failed)
        WriteToTerminal(stderr, *failed);
    if (reader.ReadFailure().empty() || run.Stored() > 0)
        WriteToTerminal(stdout, ImportedReport(header, run.Stored(), listed));
    return !failed;
}

// Opens the catalogue even with no header to import, so that a table that is
// no dBase table fails the tool. Gives false when anything was refused; every
// header is tried.
bool ImportHeaders(const std::vector<THeader>& headers)
{
    TTable names, methods, props;
    NameTable(names, kNamesFile);
    NameTable(methods, kMethodsFile);
    NameTable(props, kPropsFile);
    OpenCatalogue({&names, &props, &methods});
    const TCatalogue catalogue{&names, &methods, &props};
    bool allImported = true;
    for (const THeader& header : headers) {
        try {
            allImported = ImportHeader(catalogue, header) && allImported;
        } catch (const std::exception& failure) {
            WriteToTerminal(stderr, std::string("MakeCatalogue: ") + failure.what());
            allImported = false;
        }
    }
    return allImported;
}

bool IsOption(const char* argument)
{
    return argument[0] == '-';
}

// The tool's one option is asking for its usage.
int AnswerOption(std::string_view option)
{
    if (option == "-h" || option == "--help") {
        WriteToTerminal(stdout, kUsage);
        return 0;
    }
    WriteToTerminal(stderr, "MakeCatalogue: unknown option " + FromFileSystemName(option));
    WriteToTerminal(stderr, kUsage);
    return kUsageError;
}

}  // namespace

int main(int argc, char** argv)
{
    IgnoreFileSizeSignal();
    for (int i = 1; i < argc; ++i)
        if (IsOption(argv[i]))
            return AnswerOption(argv[i]);
    try {
        const std::string directory = argc > 1 ? FromFileSystemName(argv[1]) : kHere;
        const std::vector<THeader> headers = HeadersOf(argc > 2 ? argc - 2 : 0, argv + 2);
        EnterDirectory(directory);
        CreateCatalogueTables(kHere, [](const std::string& created) { WriteToTerminal(stdout, created + " created"); });
        if (!ImportHeaders(headers))
            return kFailure;
    } catch (const std::exception& failure) {
        WriteToTerminal(stderr, std::string("MakeCatalogue: ") + failure.what());
        return kFailure;
    }
    return 0;
}
