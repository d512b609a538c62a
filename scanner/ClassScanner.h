// What the viewer asks of a header file: the names of the classes declared in
// it, and one class's properties and methods. Both only append to the caller's
// lists, in file order; a file that cannot be read adds nothing. The set-up
// tool asks for every class with its members, class after class.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/text/PackedStrings.h"
#include "platform/text/Strings.h"
#include "platform/text/TextFile.h"

void ListHeaderClasses(const char* fileName, TStrings& classes);

void ReadClassMembers(const char* fileName, const char* className, TStrings& properties, TStrings& methods);

// One class as the viewer shows it: the name as ListHeaderClasses lists it, and
// what ReadClassMembers collects for that name. The reading of every class
// fills one for a class, hands it on and fills it again for a later one.
struct THeaderClass {
    std::string Name;
    TPackedStrings Properties;
    TPackedStrings Methods;
};

// Gives take every class that ListHeaderClasses lists, in its order, each with
// what ReadClassMembers gives for its name, as soon as nothing further in the
// file can add to it; take gives false to stop. Only the classes from a name's
// first head to its last are held at once. The opened file is read twice: the
// first reading counts the heads of each name. Gives the number of classes
// listed; a read error ends the reading, and the file keeps its ReadFailure.
// What take is given is only lent: take moves out what it keeps.
std::size_t ReadHeaderClasses(TextModeReader& file, const std::function<bool(THeaderClass&)>& take);

// The same, all at once, from a file named; nothing when it cannot be read.
std::vector<THeaderClass> ReadHeaderClasses(const char* fileName);
