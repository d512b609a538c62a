// The class import. The three append locks are taken before anything is
// stored, always in the order Names, Props, Methods, so that two importers
// never wait for each other in a circle, and are held until the last member is
// stored: the class number cannot be handed out twice, and no class is stored
// that its member tables could not take. Every text is checked against its
// field before anything is stored.
#include "catalogue/ClassImport.h"

#include <thread>

#include "catalogue/CatalogueTables.h"

namespace {

constexpr auto kTurn = TTable::kAppendLockWait / 5;
// Longer than a waiting importer's longest pause between two tries.
constexpr auto kBetweenTurns = TTable::kAppendLockRetry + std::chrono::milliseconds(5);

// A reason the catalogue cannot take the class, found before anything is
// stored or met in the post of the class record: handed on once the locks are
// let go, so that other programs can import while the user reads it.
class EClassRefused : public Exception {
public:
    using Exception::Exception;
};

template <typename TStep>
auto RefusedWhenFailing(TStep step)
{
    try {
        return step();
    } catch (const Exception& failure) {
        throw EClassRefused(failure.Message());
    }
}

std::string Where(const TTable& table, const char* fieldName)
{
    return std::string(" поле ") + fieldName + " таблицы " + table.TableName;
}

// A dBase field cannot tell a text of blanks (or NULs) from no value: such a
// record would read back as nothing, and the wizard's listing fail at it.
bool ReadsAsNothing(const std::string& text)
{
    return text.find_first_not_of(std::string(" \0", 2)) == std::string::npos;
}

// A text is stored only where it reads back as itself: not cut by the field's
// width, and not empty.
void CheckFits(TTable& table, const char* fieldName, const std::string& text)
{
    const int width = table.FieldByName(fieldName)->Size();
    if (ReadsAsNothing(text))
        throw Exception("Пустой текст не может быть сохранён в" + Where(table, fieldName));
    if (static_cast<int>(text.size()) > width)
        throw Exception("Текст \"" + text + "\" не помещается в" + Where(table, fieldName) + ": его длина " +
                        std::to_string(text.size()) + ", ширина поля " + std::to_string(width));
}

void CheckAllFit(TTable& table, const char* fieldName, const TStrings& texts)
{
    table.FieldByName(fieldName);  // a missing field fails the import before anything is stored
    for (int i = 0; i < texts.Count(); ++i)
        CheckFits(table, fieldName, texts.Strings(i));
}

void CheckClassIdFits(const TCatalogue& catalogue, const std::string& classId)
{
    for (TTable* table : {catalogue.Names, catalogue.Props, catalogue.Methods})
        CheckFits(*table, kClassIdField, classId);
}

// Another tool may have made a member table with other field types (an
// integer ClassID, say), which no text can be stored in.
void CheckTextField(TTable& table, const char* fieldName)
{
    if (table.FieldByName(fieldName)->DataType() != ftString)
        throw Exception(std::string("Поле ") + fieldName + " таблицы " + table.TableName +
                        " не текстовое: в него нельзя сохранить текст");
}

void CheckMemberTables(const TCatalogue& catalogue)
{
    CheckTextField(*catalogue.Props, kClassIdField);
    CheckTextField(*catalogue.Props, kPropertyField);
    CheckTextField(*catalogue.Methods, kClassIdField);
    CheckTextField(*catalogue.Methods, kMethodField);
}

// A braced list is evaluated in its order: Names, Props, Methods. A table that
// cannot be written fails here too.
TCatalogueLocks LockCatalogue(const TCatalogue& catalogue)
{
    return {catalogue.Names->LockAppends(), catalogue.Props->LockAppends(), catalogue.Methods->LockAppends()};
}

// A member table takes the class's records in one write, the locks held so
// that nothing of another importer comes between them. The texts were checked
// against their fields, so only the write can fail, and it keeps the records
// before the one it failed at.
template <typename TAppending>
void AppendInOneWrite(TTable& table, TAppending appending)
{
    table.SetCachedUpdates(true);
    try {
        appending();
        table.ApplyUpdates();
    } catch (...) {
        table.SetCachedUpdates(false);
        throw;
    }
    table.SetCachedUpdates(false);
}

void StoreMembers(const TCatalogue& catalogue, const std::string& classId, const TStrings& properties,
                  const TStrings& methods)
{
    try {
        AppendInOneWrite(*catalogue.Props, [&] {
            for (int i = 0; i < properties.Count(); ++i)
                AppendClassProperty(catalogue, classId, properties.Strings(i));
        });
        AppendInOneWrite(*catalogue.Methods, [&] {
            for (int i = 0; i < methods.Count(); ++i)
                AppendClassMethod(catalogue, classId, methods.Strings(i));
        });
    } catch (const Exception& failure) {
        throw EMembersNotStored(failure.Message());
    }
}

void StoreClass(const TCatalogue& catalogue, const std::string& className, const TStrings& properties,
                const TStrings& methods)
{
    const TCatalogueLocks locks = RefusedWhenFailing([&] { return LockCatalogue(catalogue); });
    RefusedWhenFailing([&] { CheckMemberTables(catalogue); });
    const std::string classId = NextClassId(catalogue);
    CheckClassIdFits(catalogue, classId);
    StageCatalogueClass(catalogue, className, classId);
    RefusedWhenFailing([&] { PostCatalogueClass(catalogue); });
    StoreMembers(catalogue, classId, properties, methods);
}

}  // namespace

void ImportClass(const TCatalogue& catalogue, const TStrings& classes, int selectedIndex, const TStrings& properties,
                 const TStrings& methods, const TClassRefused& refused)
{
    if (selectedIndex < 0 || selectedIndex >= classes.Count())
        return;
    const std::string className = classes.Strings(selectedIndex);
    CheckFits(*catalogue.Names, kClassNameField, className);
    CheckAllFit(*catalogue.Props, kPropertyField, properties);
    CheckAllFit(*catalogue.Methods, kMethodField, methods);
    try {
        StoreClass(catalogue, className, properties, methods);
    } catch (const EClassRefused& refusal) {
        refused(refusal.Message());
    }
}

TImportRun::TImportRun(const TCatalogue& catalogue) : catalogue_(catalogue) {}

void TImportRun::ImportClass(const TStrings& classes, int selectedIndex, const TStrings& properties,
                             const TStrings& methods, const TClassRefused& refused)
{
    if (locks_ && std::chrono::steady_clock::now() >= turnEnds_) {
        locks_.reset();
        std::this_thread::sleep_for(kBetweenTurns);
    }
    if (!locks_) {
        try {
            locks_.emplace(LockCatalogue(catalogue_));
        } catch (const Exception& failure) {
            refused(failure.Message());
            return;
        }
        turnEnds_ = std::chrono::steady_clock::now() + kTurn;
    }
    ::ImportClass(catalogue_, classes, selectedIndex, properties, methods, refused);
}
