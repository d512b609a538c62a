// The class import. The three append locks are taken before anything is
// stored, always in the order Names, Props, Methods, so that two importers
// never wait for each other in a circle, and are held until the class is
// committed: the class number cannot be handed out twice, and no class is
// stored that its member tables could not take. Every text is checked against
// its field before anything is stored.
//
// The commit point spans the three files. The classes of a turn are applied
// to the three tables hidden and counted, a batch at a time, put on the disk,
// then the members are shown and the Names.dbf records last: a class whose
// Names.dbf record is not shown is there for no reader, and its number is the
// count plus one. What an interrupted import left of its members (shown under
// numbers above the last committed class) the next importer cuts off under
// the three locks, before it hands out that number again.
#include "catalogue/ClassImport.h"

#include <thread>
#include <utility>

#include "catalogue/CatalogueTables.h"

namespace {

static_assert(TImportRun::kTurn * 2 <= TTable::kAppendLockWait,
              "an importer waiting for a turn to end must get its own in time");
// Longer than a waiting importer's longest pause between two tries.
constexpr auto kBetweenTurns = TTable::kAppendLockRetry + std::chrono::milliseconds(5);
constexpr std::size_t kMostDigitsOfANumber = 19;  // below 2^64

std::string Where(const TTable& table, const char* fieldName)
{
    return std::string(" поле ") + fieldName + " таблицы " + table.TableName;
}

// A dBase field cannot tell a text of blanks (or NULs) from no value: such a
// record would read back as nothing, and the wizard's listing fail at it.
bool ReadsAsNothing(std::string_view text)
{
    return text.find_first_not_of(std::string_view(" \0", 2)) == std::string_view::npos;
}

// A text is stored only where it reads back as itself: not cut by the field's
// width, and not empty.
void CheckFits(const TTable& table, const char* fieldName, const TField* field, std::string_view text)
{
    if (ReadsAsNothing(text))
        throw Exception("Пустой текст не может быть сохранён в" + Where(table, fieldName));
    if (text.size() > static_cast<std::size_t>(field->Size()))
        throw Exception("Текст \"" + std::string(text) + "\" не помещается в" + Where(table, fieldName) +
                        ": его длина " + std::to_string(text.size()) + ", ширина поля " +
                        std::to_string(field->Size()));
}

void CheckAllFit(const TTable& table, const char* fieldName, const TField* field, const TStrings& texts)
{
    std::string room;
    for (int i = 0; i < texts.Count(); ++i)
        CheckFits(table, fieldName, field, texts.Text(i, room));
}

// Every text of the class, before anything of it is stored.
void CheckClassFits(const TCatalogue& catalogue, const TCatalogueFields& fields, std::string_view className,
                    const TStrings& properties, const TStrings& methods)
{
    CheckFits(*catalogue.Names, kClassNameField, fields.ClassName, className);
    CheckAllFit(*catalogue.Props, kPropertyField, fields.Property, properties);
    CheckAllFit(*catalogue.Methods, kMethodField, fields.Method, methods);
}

void CheckClassIdFits(const TCatalogue& catalogue, const TCatalogueFields& fields, std::string_view classId)
{
    CheckFits(*catalogue.Names, kClassIdField, fields.NamesClassId, classId);
    CheckFits(*catalogue.Props, kClassIdField, fields.PropsClassId, classId);
    CheckFits(*catalogue.Methods, kClassIdField, fields.MethodsClassId, classId);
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

bool NumberedAbove(const std::string& classId, std::uint64_t committed)
{
    if (classId.empty() || classId.size() > kMostDigitsOfANumber ||
        classId.find_first_not_of("0123456789") != std::string::npos)
        return false;
    return std::stoull(classId) > committed;
}

// Only after an interrupted append: a catalogue whose classes another tool
// removed keeps the members it left, as the numbers it hands out again find
// them.
void CutUncommittedMembers(const TCatalogue& catalogue)
{
    if (!catalogue.Names->AppendWasInterrupted() && !catalogue.Props->AppendWasInterrupted() &&
        !catalogue.Methods->AppendWasInterrupted())
        return;
    const auto committed = static_cast<std::uint64_t>(catalogue.Names->RecordCount());
    for (TTable* table : {catalogue.Props, catalogue.Methods})
        table->CutUncommittedTail(
            kClassIdField, [committed](const std::string& classId) { return NumberedAbove(classId, committed); });
}

// Switched off, the records of a turn not committed are cut off again.
void CacheUpdates(const TCatalogue& catalogue, bool on)
{
    for (TTable* table : {catalogue.Names, catalogue.Props, catalogue.Methods}) {
        if (!on)
            table->CancelUpdates();
        table->SetCachedUpdates(on);
    }
}

// Each table's batch once it holds fullAt bytes: every write is about as
// large, whatever share of the records a table takes.
void ApplyBatches(const TCatalogue& catalogue, std::size_t fullAt)
{
    for (TTable* table : {catalogue.Names, catalogue.Props, catalogue.Methods})
        if (table->CachedSize() >= fullAt)
            table->ApplyUpdates();
}

// Until the first Names.dbf record of the turn is shown nothing of it is
// committed; once it is, what a failure leaves is the next holder's to recover.
void CommitTurn(const TCatalogue& catalogue)
{
    ApplyBatches(catalogue, 0);
    for (TTable* table : {catalogue.Names, catalogue.Props, catalogue.Methods})
        table->FlushBuffers();
    catalogue.Props->CommitUpdates();
    catalogue.Methods->CommitUpdates();
    catalogue.Names->CommitUpdates();
}

}  // namespace

void ImportClass(const TCatalogue& catalogue, const TStrings& classes, int selectedIndex, const TStrings& properties,
                 const TStrings& methods, const TClassRefused& refused)
{
    if (selectedIndex < 0 || selectedIndex >= classes.Count())
        return;
    std::optional<std::string> refusal;
    const TClassRefused keep = [&refusal](const std::string& reason) { refusal = reason; };
    {
        TImportRun run(catalogue);
        run.ImportClass(classes, selectedIndex, properties, methods, keep);
        run.Finish(keep);
    }
    // Told once the tables are let go, so that other programs can import while
    // the user reads it.
    if (refusal)
        refused("Класс " + classes.Strings(selectedIndex) + " не сохранён: " + *refusal);
}

TImportRun::TImportRun(const TCatalogue& catalogue) : catalogue_(catalogue) {}

TImportRun::~TImportRun()
{
    EndTurn();
}

void TImportRun::ImportClass(const TStrings& classes, int selectedIndex, const TStrings& properties,
                             const TStrings& methods, const TClassRefused& refused)
{
    if (selectedIndex < 0 || selectedIndex >= classes.Count())
        return;
    std::string room;
    ImportClass(classes.Text(selectedIndex, room), properties, methods, refused);
}

void TImportRun::ImportClass(std::string_view className, const TStrings& properties, const TStrings& methods,
                             const TClassRefused& refused)
{
    if (!fields_)
        fields_ = FindCatalogueFields(catalogue_);  // a missing field fails before anything is stored
    CheckClassFits(catalogue_, *fields_, className, properties, methods);
    if (locks_ && std::chrono::steady_clock::now() >= turnEnds_) {
        if (!Commit(refused))
            return;
        EndTurn();
        std::this_thread::sleep_for(kBetweenTurns);
    } else if (locks_ && BatchFull() && !Run(refused, [&] { ApplyBatches(catalogue_, kBatchBytes); })) {
        return;
    }
    if (!locks_ && !Begin(refused, className))
        return;
    const std::string classId = std::to_string(nextNumber_);
    CheckClassIdFits(catalogue_, *fields_, classId);
    try {
        AppendClassRecords(catalogue_, *fields_, className, classId, properties, methods);
    } catch (...) {
        firstNotStored_ = inTurn_ == 0 ? std::string(className) : firstInTurn_;
        EndTurn();
        throw;
    }
    if (inTurn_++ == 0)
        firstInTurn_ = className;
    ++nextNumber_;
}

void TImportRun::Finish(const TClassRefused& refused)
{
    Commit(refused);
    EndTurn();
}

// The recovery of an interrupted import goes first: the number it would have
// given is the next one handed out.
bool TImportRun::Begin(const TClassRefused& refused, std::string_view className)
{
    try {
        locks_.emplace(LockCatalogue(catalogue_));
        CheckMemberTables(catalogue_);
        CutUncommittedMembers(catalogue_);
        nextNumber_ = static_cast<std::uint64_t>(catalogue_.Names->RecordCount()) + 1;
    } catch (const Exception& failure) {
        locks_.reset();
        firstNotStored_ = className;
        refused(failure.Message());
        return false;
    }
    CacheUpdates(catalogue_, true);
    turnEnds_ = std::chrono::steady_clock::now() + kTurn;
    return true;
}

bool TImportRun::Commit(const TClassRefused& refused)
{
    if (inTurn_ == 0)
        return true;
    const std::size_t classes = inTurn_;
    if (!Run(refused, [&] { CommitTurn(catalogue_); }))
        return false;
    stored_ += classes;
    inTurn_ = 0;
    return true;
}

// A failure takes the whole turn back: none of its classes is stored.
bool TImportRun::Run(const TClassRefused& refused, const std::function<void()>& step)
{
    try {
        step();
    } catch (const Exception& failure) {
        firstNotStored_ = firstInTurn_;
        EndTurn();
        refused(failure.Message());
        return false;
    }
    return true;
}

void TImportRun::EndTurn()
{
    inTurn_ = 0;
    if (!locks_)
        return;
    CacheUpdates(catalogue_, false);
    locks_.reset();
}

bool TImportRun::BatchFull() const
{
    return catalogue_.Names->CachedSize() >= kBatchBytes || catalogue_.Props->CachedSize() >= kBatchBytes ||
           catalogue_.Methods->CachedSize() >= kBatchBytes;
}
