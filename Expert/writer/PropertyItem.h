// How a property item of the wizard is read: a name alone redeclares an
// inherited property, a type and a name declare a new one with a backing
// field. Serves both the private field lines and the published property lines.
#pragma once

#include <string>

struct TypedProperty {
    std::string Type;
    std::string Name;
};

// Only a space (not a tab or other white space) marks a type and a name.
bool IsTypedProperty(const std::string& item);

// The name is the item's last word, the type all that stands before it; a "*"
// or "&" at the name's front belongs to the type.
TypedProperty ReadTypedProperty(const std::string& item);
