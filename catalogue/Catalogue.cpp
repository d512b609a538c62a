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
template <typename TStoring>
void CancelRecordWhenStoringFails(TTable& table, TStoring storing)
{
    try {
        storing();
    } catch (...) {
        table.Cancel();
        throw;
    }
}

// The fields are looked up once for all the texts: an import run appends
// them by the million.
void AppendMembers(TTable& table, const std::string& classId, const char* fieldName, const TStrings& texts)
{
    TField* const id = table.FieldByName(kClassIdField);
    TField* const text = table.FieldByName(fieldName);
    for (int i = 0; i < texts.Count(); ++i) {
        table.Append();
        CancelRecordWhenStoringFails(table, [&] {
            id->SetAsString(classId);
            text->SetAsString(texts.Strings(i));
            table.Post();
        });
    }
}

void AppendMember(TTable& table, const std::string& classId, const char* fieldName, const std::string& text)
{
    TStringList texts;
    texts.Add(text);
    AppendMembers(table, classId, fieldName, texts);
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
    names.Append();
    CancelRecordWhenStoringFails(names, [&] {
        names.FieldByName(kClassNameField)->SetAsString(className);
        names.FieldByName(kClassIdField)->SetAsString(classId);
        names.Post();
    });
}

void AppendClassProperty(const TCatalogue& catalogue, const std::string& classId, const std::string& property)
{
    AppendMember(*catalogue.Props, classId, kPropertyField, property);
}

void AppendClassMethod(const TCatalogue& catalogue, const std::string& classId, const std::string& method)
{
    AppendMember(*catalogue.Methods, classId, kMethodField, method);
}

void AppendClassProperties(const TCatalogue& catalogue, const std::string& classId, const TStrings& properties)
{
    AppendMembers(*catalogue.Props, classId, kPropertyField, properties);
}

void AppendClassMethods(const TCatalogue& catalogue, const std::string& classId, const TStrings& methods)
{
    AppendMembers(*catalogue.Methods, classId, kMethodField, methods);
}
