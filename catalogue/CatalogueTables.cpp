// Creation of the catalogue's empty tables with the layout both programs rely
// on. Only the set-up tool and tests call it.
#include "catalogue/CatalogueTables.h"

#include <filesystem>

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
        {kNamesFile, {{"CLASSNAME", kTextWidth}, {"CLASSID", kClassIdWidth}}},
        {kMethodsFile, {{"CLASSID", kClassIdWidth}, {"METHOD", kTextWidth}}},
        {kPropsFile, {{"CLASSID", kClassIdWidth}, {"PROPERTYNA", kTextWidth}}},
    };
    return layout;
}

// In any letter case: a catalogue copied from a case-blind file system keeps
// its NAMES.DBF and gets no second, empty Names.dbf beside it.
bool TableExists(const std::filesystem::path& path)
{
    return std::filesystem::exists(ToFileSystemName(ExistingTableFile(path.string())));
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

std::vector<std::string> CreateCatalogueTables(const std::string& directory)
{
    std::vector<std::string> created;
    for (const TTableLayout& table : CatalogueLayout()) {
        if (CreateMissingTable(std::filesystem::path(directory) / table.FileName, table.Fields))
            created.push_back(table.FileName);
    }
    return created;
}
