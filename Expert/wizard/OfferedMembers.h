// What the wizard offers from the catalogue: the base classes, and a base
// class's methods and properties for redeclaring. Texts stored by earlier
// versions of the viewer are read through today's scanner rules ("TFoo:" is
// offered as TFoo); a text those rules drop is not offered, nor are the base
// class's constructors and destructor (the new class gets its own constructor).
#pragma once

#include <string>
#include <unordered_map>

#include "catalogue/Catalogue.h"
#include "platform/text/Strings.h"

// The class names as offered, and for each offered name whose last record was
// stored in another spelling, that spelling, by which the catalogue finds it.
class TOfferedClasses {
public:
    void List(const TCatalogue& catalogue, TStrings& names);
    std::string FindClassId(const TCatalogue& catalogue, const std::string& offeredName) const;

private:
    std::unordered_map<std::string, std::string> storedSpellings_;
};

// Each adds what it offers as it is read, like the catalogue's list
// operations, so that what was read before a failing record stays shown.
void ListOfferedMethods(const TCatalogue& catalogue, const std::string& classId, const std::string& className,
                        TStrings& methods);
void ListOfferedProperties(const TCatalogue& catalogue, const std::string& classId, TStrings& properties);
