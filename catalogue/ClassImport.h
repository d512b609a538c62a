// The class import: stores the class that the viewer's lists show (the selected
// class, its properties, its methods) in the catalogue under the next class
// number. It is the catalogue's only writer, and safe beside other importers.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "catalogue/Catalogue.h"
#include "platform/db/Table.h"
#include "platform/text/Exception.h"
#include "platform/text/Strings.h"

// Told why the catalogue refused a class, once the import has let the tables
// go: the viewer shows the reason in its "Error" box, the set-up tool prints it.
using TClassRefused = std::function<void(const std::string& reason)>;

// Stores nothing when selectedIndex picks no entry of classes, and nothing when
// a text does not fit its field (an Exception names the text and the field).
// The class is stored whole or not at all: its records go in hidden, its
// members are shown, and its Names.dbf record is shown last, which commits it.
// Whatever keeps the catalogue from storing it (a table locked by another
// program past the wait, one that cannot be written, a member field that is
// not a text field, a failing disk) stores nothing and is handed to refused,
// saying that the class was not stored; every other error reaches the caller.
void ImportClass(const TCatalogue& catalogue, const TStrings& classes, int selectedIndex, const TStrings& properties,
                 const TStrings& methods, const TClassRefused& refused);

// The three append locks, in the order every importer takes them.
struct TCatalogueLocks {
    TTable::TAppendLock Names;
    TTable::TAppendLock Props;
    TTable::TAppendLock Methods;
};

// Imports class after class, as the set-up tool imports a header, holding the
// locks for a turn of many classes, which are committed together at its end
// as one class is: their records are written hidden with one write a table
// whenever a table holds kBatchBytes of them, put on the disk once, and
// shown. Between two turns the locks are let go long enough for a waiting
// importer to get them, so that it waits about a turn, far less than its
// limit. A failed turn stores none of its classes, lets the tables go and is
// handed to refused; otherwise the locks go with the run or at Finish: a
// caller that waits for a person first ends the run.
class TImportRun {
public:
    static constexpr auto kTurn = TTable::kAppendLockWait / 5;
    static constexpr std::size_t kBatchBytes = std::size_t{1} << 20;

    explicit TImportRun(const TCatalogue& catalogue);
    ~TImportRun();  // drops the classes taken and not stored

    // Takes the class into the current turn; it is stored with the turn.
    void ImportClass(const TStrings& classes, int selectedIndex, const TStrings& properties, const TStrings& methods,
                     const TClassRefused& refused);
    void ImportClass(std::string_view className, const TStrings& properties, const TStrings& methods,
                     const TClassRefused& refused);
    // Stores the classes taken and not stored yet, and lets the tables go.
    void Finish(const TClassRefused& refused);

    std::size_t Stored() const { return stored_; }  // classes committed
    // The first class of the turn that failed, once one has.
    const std::string& FirstNotStored() const { return firstNotStored_; }

private:
    bool Begin(const TClassRefused& refused, std::string_view className);
    bool Commit(const TClassRefused& refused);  // false when the turn failed
    bool Run(const TClassRefused& refused, const std::function<void()>& step);
    void EndTurn();
    bool BatchFull() const;  // a table holds kBatchBytes not written

    const TCatalogue& catalogue_;
    std::optional<TCatalogueFields> fields_;  // looked up at the first class
    std::optional<TCatalogueLocks> locks_;
    std::chrono::steady_clock::time_point turnEnds_;
    std::uint64_t nextNumber_ = 0;  // of the next class taken
    std::size_t inTurn_ = 0;  // classes taken since the last commit
    std::string firstInTurn_;
    std::size_t stored_ = 0;
    std::string firstNotStored_;
};
