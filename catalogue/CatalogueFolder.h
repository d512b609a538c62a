// The folder a program takes its catalogue from: the current directory, or,
// for Lorrim and ide started from the desktop menu, the user's own catalogue
// folder, made with empty tables on the first start. MakeCatalogue enters its
// folder the same way.
#pragma once

#include <exception>
#include <filesystem>
#include <optional>
#include <string>

// The option that the desktop entries give; from a shell the programs stay in
// the current directory.
inline constexpr const char* kUserCatalogueOption = "--user-catalogue";

enum class TStartFolder { Current, UserCatalogue };

// The command line of Lorrim and ide: nothing, the option, or --help. Writes
// the usage to the terminal and gives nothing when the programs should end;
// the exit code is then in exitCode.
std::optional<TStartFolder> StartFolderOf(int argc, char** argv, int& exitCode);

// $XDG_DATA_HOME/component-suite/catalogue, else under ~/.local/share; an
// Exception when the user has no home folder.
std::filesystem::path UserCatalogueFolder();

// Creates the directory (as mkdir -p) and makes it the current directory; the
// table engine reads backslashes in a DatabaseName as separators, so tables
// are then opened from ".". Exceptions name the directory and the reason.
void EnterDirectory(const std::string& directory);

// The user's catalogue folder entered, with each missing table created; the
// current directory is left as it is.
void EnterStartFolder(TStartFolder folder);

// Why the catalogue in the current directory could not be opened, with its
// absolute path and the command that makes a catalogue there.
std::string CatalogueNotOpened(const std::exception& why);
