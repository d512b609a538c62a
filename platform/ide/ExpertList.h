// The experts that the registry names: each string value of the experts' key
// (platform/hostapi/ExpertsKey.h) is one expert, its name the value's name and
// its data the library's file name.
#pragma once

#include <string>
#include <vector>

struct RegisteredExpert {
    std::string Name;  // Windows-1251, as the registry holds it
    std::string Library;  // Windows-1251, as the registry holds it
    std::string Error;  // why the value could not be read; empty when it could
};

// In the registry's order; empty when the key does not exist. Throws
// ERegistryException naming the file when the registry cannot be read.
std::vector<RegisteredExpert> ListRegisteredExperts();
