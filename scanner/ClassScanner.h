// What the viewer asks of a header file: the names of the classes declared in
// it, and one class's properties and methods. Both only append to the caller's
// lists, in file order; a file that cannot be read adds nothing. The set-up
// tool asks for every class with its members at once.
#pragma once

#include <string>
#include <vector>

#include "platform/text/Strings.h"

void ListHeaderClasses(const char* fileName, TStrings& classes);

void ReadClassMembers(const char* fileName, const char* className, TStrings& properties, TStrings& methods);

// One class as the viewer shows it: the name as ListHeaderClasses lists it, and
// what ReadClassMembers collects for that name.
struct THeaderClass {
    std::string Name;
    TStringList Properties;
    TStringList Methods;
};

// Every class that ListHeaderClasses lists, in its order, each with what
// ReadClassMembers gives for its name, from one reading of the file; nothing
// when it cannot be read.
std::vector<THeaderClass> ReadHeaderClasses(const char* fileName);
