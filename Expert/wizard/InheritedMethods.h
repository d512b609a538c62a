// The base class's methods as the wizard offers them for redeclaring: what the
// catalogue holds of the class, less its constructors and destructor, which are
// the base class's own (the new class gets its own constructor).
#pragma once

#include <string>

#include "catalogue/Catalogue.h"
#include "platform/text/Strings.h"

// Adds each offered method to methods as it is read, like ListClassMethods.
void ListInheritedMethods(const TCatalogue& catalogue, const std::string& classId, const std::string& className,
                          TStrings& methods);
