// What the wizard hands the unit writers: the new component's names and the
// members to generate, copied from its controls at the moment of writing.
// Texts are Windows-1251 bytes and reach the generated files unchanged.
#pragma once

#include <string>
#include <vector>

struct ComponentDescription {
    std::string ClassName;
    std::string BaseClassName;
    std::string HeaderFileName;  // included by the source file as it stands
    std::string SourceFileName;
    std::vector<std::string> MethodItems;  // member declarations, normally ending with ";"
    std::vector<std::string> PropertyItems;  // a name alone, or a type, a space and a name
};
