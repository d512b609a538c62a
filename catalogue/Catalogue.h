// The class catalogue: the three tables Names.dbf, Methods.dbf and Props.dbf as
// a form owns them, and the operations that open, list, look up and append
// their records. The viewer appends through the class import; the wizard lists
// and looks up. No operation catches an error: each reaches the caller.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/text/Strings.h"

class TField;
class TTable;

// The tables a form owns, already named (DatabaseName, TableName, TableType)
// in that form's own spelling; the catalogue only refers to them.
struct TCatalogue {
    TTable* Names;
    TTable* Methods;
    TTable* Props;
};

// Opens the given tables in the given order; the viewer and the wizard each
// keep their own. Tables opened before a failing one stay open.
void OpenCatalogue(std::initializer_list<TTable*> tablesInOpeningOrder);

// Each list operation adds every text to the list as soon as it is read, so the
// texts before a failing record stay in the caller's list.
void ListCatalogueClasses(const TCatalogue& catalogue, TStrings& classes);
void ListClassMethods(const TCatalogue& catalogue, const std::string& classId, TStrings& methods);
void ListClassProperties(const TCatalogue& catalogue, const std::string& classId, TStrings& properties);

// The ClassID of the last class of that name; EConvertError when there is none.
// Names.dbf stays restricted after a failure, until the next lookup.
std::string FindClassId(const TCatalogue& catalogue, const std::string& className);

std::string NextClassId(const TCatalogue& catalogue);  // the Names.dbf record count plus one

void AppendCatalogueClass(const TCatalogue& catalogue, const std::string& className, const std::string& classId);
void AppendClassProperty(const TCatalogue& catalogue, const std::string& classId, const std::string& property);
void AppendClassMethod(const TCatalogue& catalogue, const std::string& classId, const std::string& method);

// The fields a class's records are written to, looked up once for an import
// of many classes; they stay valid while the tables stay open.
struct TCatalogueFields {
    TField* ClassName;
    TField* NamesClassId;
    TField* PropsClassId;
    TField* Property;
    TField* MethodsClassId;
    TField* Method;
};
TCatalogueFields FindCatalogueFields(const TCatalogue& catalogue);

// AppendCatalogueClass, then AppendClassProperty for every property and
// AppendClassMethod for every method, first to last, as the class import
// stores a class.
void AppendClassRecords(const TCatalogue& catalogue, const TCatalogueFields& fields, std::string_view className,
                        std::string_view classId, const TStrings& properties, const TStrings& methods);
