// The catalogue operations over the tables a form owns. Lookups use the table's
// structured filter, so a class name is compared as a literal text and can
// never become part of a condition.
#include "catalogue/Catalogue.h"

#include <cstdint>

#include "catalogue/CatalogueTables.h"
#include "platform/db/Table.h"

namespace {

// Adds the field's text of the current record and of every one after it in the
// view. The field is looked up once, at the first record: an empty view asks
// for no field, so a table without it lists nothing and reports nothing.
void ListFromCurrent(TTable& table, const char* fieldName, TStrings& texts)
{
    if (table.Eof())
        return;
    const TField* field = table.FieldByName(fieldName);
    do {
        texts.Add(field->AsString());
        table.Next();
    } while (!table.Eof());
}

// Restricting the view already goes to its first record: a second First would
// scan the table once more for nothing.
void ListMatching(TTable& table, const std::string& classId, const char* fieldName, TStrings& texts)
{
    table.SetFilter(kClassIdField, classId);
    table.SetFiltered(true);
    ListFromCurrent(table, fieldName, texts);
}

// A record whose storing failed would otherwise be posted at the table's next
// move or append, late and out of its import.
void AppendRecord(TTable& table, TField* first, std::string_view firstText, TField* second, std::string_view secondText)
{
    table.Append();
    try {
        first->SetAsString(firstText);
        second->SetAsString(secondText);
        table.Post();
    } catch (...) {
        table.Cancel();
        throw;
    }
}

// The texts are seen where the list keeps them: an import run appends them
// by the million.
void AppendMembers(TTable& table, TField* id, std::string_view classId, TField* text, const TStrings& texts)
{
    std::string room;
    for (int i = 0; i < texts.Count(); ++i)
        AppendRecord(table, id, classId, text, texts.Text(i, room));
}

}  // namespace

void OpenCatalogue(std::initializer_list<TTable*> tablesInOpeningOrder)
{
    for (TTable* table : tablesInOpeningOrder)
        table->SetActive(true);
}

void ListCatalogueClasses(const TCatalogue& catalogue, TStrings& classes)
{
    catalogue.Names->First();
    ListFromCurrent(*catalogue.Names, kClassNameField, classes);
}

void ListClassMethods(const TCatalogue& catalogue, const std::string& classId, TStrings& methods)
{
    ListMatching(*catalogue.Methods, classId, kMethodField, methods);
}

void ListClassProperties(const TCatalogue& catalogue, const std::string& classId, TStrings& properties)
{
    ListMatching(*catalogue.Props, classId, kPropertyField, properties);
}

std::string FindClassId(const TCatalogue& catalogue, const std::string& className)
{
    TTable& names = *catalogue.Names;
    names.SetFilter(kClassNameField, className);
    names.SetFiltered(true);
    names.Last();
    std::string classId = names.FieldByName(kClassIdField)->AsString();
    names.SetFiltered(false);
    return classId;
}

std::string NextClassId(const TCatalogue& catalogue)
{
    return std::to_string(static_cast<std::uint64_t>(catalogue.Names->RecordCount()) + 1);
}

void AppendCatalogueClass(const TCatalogue& catalogue, const std::string& className, const std::string& classId)
{
    TTable& names = *catalogue.Names;
    AppendRecord(names, names.FieldByName(kClassNameField), className, names.FieldByName(kClassIdField), classId);
}

void AppendClassProperty(const TCatalogue& catalogue, const std::string& classId, const std::string& property)
{
    TTable& props = *catalogue.Props;
    AppendRecord(props, props.FieldByName(kClassIdField), classId, props.FieldByName(kPropertyField), property);
}

void AppendClassMethod(const TCatalogue& catalogue, const std::string& classId, const std::string& method)
{
    TTable& methods = *catalogue.Methods;
    AppendRecord(methods, methods.FieldByName(kClassIdField), classId, methods.FieldByName(kMethodField), method);
}

TCatalogueFields FindCatalogueFields(const TCatalogue& catalogue)
{
    return {catalogue.Names->FieldByName(kClassNameField), catalogue.Names->FieldByName(kClassIdField),
            catalogue.Props->FieldByName(kClassIdField),   catalogue.Props->FieldByName(kPropertyField),
            catalogue.Methods->FieldByName(kClassIdField), catalogue.Methods->FieldByName(kMethodField)};
}

void AppendClassRecords(const TCatalogue& catalogue, const TCatalogueFields& fields, std::string_view className,
                        std::string_view classId, const TStrings& properties, const TStrings& methods)
{
    AppendRecord(*catalogue.Names, fields.ClassName, className, fields.NamesClassId, classId);
    AppendMembers(*catalogue.Props, fields.PropsClassId, classId, fields.Property, properties);
    AppendMembers(*catalogue.Methods, fields.MethodsClassId, classId, fields.Method, methods);
}
