// Where Lorrim, ide and MakeCatalogue find the catalogue, and what a program
// that cannot open one tells its user.
#include "catalogue/CatalogueFolder.h"

#include <cerrno>
#include <cstdio>
#include <string_view>
#include <system_error>

#include "catalogue/CatalogueTables.h"
#include "platform/text/Exception.h"
#include "platform/text/FileName.h"
#include "platform/text/SystemError.h"
#include "platform/text/Terminal.h"
#include "platform/text/UserFolder.h"

namespace {

constexpr int kUsageError = 2;
constexpr const char* kSuiteFolder = "component-suite";
constexpr const char* kCatalogueFolder = "catalogue";
constexpr const char* kHere = ".";

void WriteUsage(std::FILE* stream)
{
    WriteToTerminal(stream, std::string("usage: ") + program_invocation_short_name + " [" + kUserCatalogueOption + "]");
    WriteToTerminal(stream, std::string("  ") + kUserCatalogueOption +
                                "  take the catalogue from the user's catalogue folder, made with empty tables on the "
                                "first start, not from the current directory");
}

std::string CurrentDirectoryForMessage()
{
    std::error_code error;
    const std::filesystem::path current = std::filesystem::current_path(error);
    return error ? std::string(kHere) : FileSystemNameForMessage(current.string());
}

}  // namespace

std::optional<TStartFolder> StartFolderOf(int argc, char** argv, int& exitCode)
{
    if (argc == 1)
        return TStartFolder::Current;
    const std::string_view argument = argv[1];
    if (argc == 2 && argument == kUserCatalogueOption)
        return TStartFolder::UserCatalogue;
    if (argc == 2 && (argument == "-h" || argument == "--help")) {
        WriteUsage(stdout);
        exitCode = 0;
        return std::nullopt;
    }
    WriteToTerminal(stderr, std::string(program_invocation_short_name) + ": unknown argument " +
                                FileSystemNameForMessage(argc == 2 ? argument : argv[2]));
    WriteUsage(stderr);
    exitCode = kUsageError;
    return std::nullopt;
}

std::filesystem::path UserCatalogueFolder()
{
    const std::filesystem::path data = XdgBaseFolder("XDG_DATA_HOME", ".local/share");
    if (data.empty())
        throw Exception("The catalogue has no home folder: HOME is not set and the user has no home directory");
    return data / kSuiteFolder / kCatalogueFolder;
}

void EnterDirectory(const std::string& directory)
{
    const std::filesystem::path path = ToFileSystemName(directory);
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error)
        throw Exception("Cannot create directory " + directory + ": " + SystemErrorText(error.value()));
    if (!std::filesystem::is_directory(path))
        throw Exception("Not a directory: " + directory);
    std::filesystem::current_path(path, error);
    if (error)
        throw Exception("Cannot enter directory " + directory + ": " + SystemErrorText(error.value()));
}

// The system's name of the user's folder, which a home folder named in
// characters that Windows-1251 cannot hold has not.
std::string UserCatalogueName()
{
    const std::string folder = UserCatalogueFolder().string();
    try {
        return FromFileSystemName(folder);
    } catch (const Exception& error) {
        throw Exception("Cannot use the catalogue folder " + FileSystemNameForMessage(folder) + ": " + error.Message());
    }
}

void EnterStartFolder(TStartFolder folder)
{
    if (folder == TStartFolder::Current)
        return;
    EnterDirectory(UserCatalogueName());
    CreateCatalogueTables(kHere);
}

std::string CatalogueNotOpened(const std::exception& why)
{
    const std::string folder = CurrentDirectoryForMessage();
    return "The class catalogue in " + folder + " cannot be opened (" + why.what() + "): run MakeCatalogue " + folder +
           " to make one there";
}
