// The class import: stores the class that the viewer's lists show (the selected
// class, its properties, its methods) in the catalogue under the next class
// number. It is the catalogue's only writer, and safe beside other importers.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "catalogue/Catalogue.h"
#include "platform/db/Table.h"
#include "platform/text/Exception.h"
#include "platform/text/Strings.h"

// Told why the catalogue refused a class, once the import has let the tables
// go: the viewer shows the reason in its "Error" box, the set-up tool prints it.
using TClassRefused = std::function<void(const std::string& reason)>;

// A member record that could not be stored once the class record was: the
// class and the members before the failing one stay in the catalogue, the rest
// are missing. The message is the failure's own.
class EMembersNotStored : public Exception {
public:
    using Exception::Exception;
};

// Stores nothing when selectedIndex picks no entry of classes, and nothing when
// a text does not fit its field (an Exception names the text and the field).
// What keeps the catalogue from taking the class and its members (a table
// locked by another program past the wait, one that cannot be written, a
// member field that is not a text field) and a failed post of the class record
// store nothing, are handed to refused, and end the import; every other error
// reaches the caller, as EMembersNotStored once the class record is stored.
void ImportClass(const TCatalogue& catalogue, const TStrings& classes, int selectedIndex, const TStrings& properties,
                 const TStrings& methods, const TClassRefused& refused);

// The three append locks, in the order every importer takes them.
struct TCatalogueLocks {
    TTable::TAppendLock Names;
    TTable::TAppendLock Props;
    TTable::TAppendLock Methods;
};

// Imports class after class, as the set-up tool imports a header, holding the
// locks for a turn of many classes instead of taking them and counting the
// tables anew for each. Between two turns the locks are let go long enough
// for a waiting importer to get them, so that it waits about a turn, far less
// than its limit. Each class is imported and refused as ImportClass does it,
// but refused is told while the run still holds the locks, which go with the
// run: a caller that waits for a person first ends the run.
class TImportRun {
public:
    explicit TImportRun(const TCatalogue& catalogue);

    void ImportClass(const TStrings& classes, int selectedIndex, const TStrings& properties, const TStrings& methods,
                     const TClassRefused& refused);

private:
    const TCatalogue& catalogue_;
    std::optional<TCatalogueLocks> locks_;
    std::chrono::steady_clock::time_point turnEnds_;
};
