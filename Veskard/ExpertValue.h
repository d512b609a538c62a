// The registry value by which the IDE loads an expert: under the experts' key
// (platform/hostapi/ExpertsKey.h), named by the expert, holding the library's
// location. Written by the installer's window and by RegisterExpert.
#pragma once

#include <string>

#include "platform/text/Exception.h"

// An empty location names no library: the IDE would fail to load it at every start.
class EEmptyLibraryLocation : public Exception {
public:
    using Exception::Exception;
};

// Creates the key if it is missing and replaces a value of that name; an
// Exception saying what failed otherwise, EEmptyLibraryLocation before any
// write when dllLocation is empty.
void WriteExpertValue(const std::string& expertName, const std::string& dllLocation);
