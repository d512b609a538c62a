// Creation of the catalogue's empty tables with the layout both programs rely
// on, for the set-up tool, the user's catalogue folder of a start from the desktop
// menu, and tests.
#include "catalogue/CatalogueTables.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "platform/db/CreateTable.h"
#include "platform/db/TableFileName.h"
#include "platform/text/Exception.h"
#include "platform/text/FileName.h"

namespace {

struct TTableLayout {
    const char* FileName;
    std::vector<TFieldDef> Fields;
};

const std::vector<TTableLayout>& CatalogueLayout()
{
    static const std::vector<TTableLayout> layout = {
        {kNamesFile, {{kClassNameField, kTextWidth}, {kClassIdField, kClassIdWidth}}},
        {kMethodsFile, {{kClassIdField, kClassIdWidth}, {kMethodField, kTextWidth}}},
        {kPropsFile, {{kClassIdField, kClassIdWidth}, {kPropertyField, kTextWidth}}},
    };
    return layout;
}

// In any letter case: a catalogue copied from a case-blind file system keeps
// its NAMES.DBF and gets no second, empty Names.dbf beside it. A link that
// leads nowhere would otherwise be taken for a file that is missing and then
// for one that exists.
bool TableExists(const std::filesystem::path& path)
{
    const std::string table = ExistingTableFile(path.string());
    const std::filesystem::path name = ToFileSystemName(table);
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(name, error);
    if (error.value() == ELOOP)
        throw Exception("Table " + table + " is a loop of symbolic links");
    if (!std::filesystem::exists(status) && std::filesystem::is_symlink(std::filesystem::symlink_status(name, error)))
        throw Exception("Table " + table + " is a symbolic link to a missing file: " +
                        FromFileSystemName(std::filesystem::read_symlink(name, error).string()));
    return std::filesystem::exists(status);
}

// False when the table was there already or another process made it meanwhile.
bool CreateMissingTable(const std::filesystem::path& path, const std::vector<TFieldDef>& fields)
{
    if (TableExists(path))
        return false;
    try {
        CreateDBaseTable(path.string(), fields);
    } catch (const Exception&) {
        if (TableExists(path))
            return false;
        throw;
    }
    return true;
}

}  // namespace

void CreateCatalogueTables(const std::string& directory, const std::function<void(const std::string&)>& created)
{
    for (const TTableLayout& table : CatalogueLayout()) {
        if (CreateMissingTable(std::filesystem::path(directory) / table.FileName, table.Fields))
            created(table.FileName);
    }
}

std::vector<std::string> CreateCatalogueTables(const std::string& directory)
{
    std::vector<std::string> created;
    CreateCatalogueTables(directory, [&](const std::string& fileName) { created.push_back(fileName); });
    return created;
}
