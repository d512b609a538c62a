// Writes the header file of a new component class from a fixed template: the
// include guard, the library includes and the class declaration with its
// private fields, its constructor and public methods, and its published
// properties. Used by the wizard.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Expert/writer/ComponentDescription.h"
#include "platform/text/TextFile.h"

// Two slashes and 75 hyphens; the source file uses the same line.
inline constexpr std::string_view kSeparatorLine =
    "//---------------------------------------------------------------------------";

void WriteComponentHeader(TextModeWriter& out, const ComponentDescription& description);

// One backing field per typed property item; name-only items get none.
void WritePrivateFields(TextModeWriter& out, const std::vector<std::string>& propertyItems);

// One property line per item: a redeclaration, or a property over its field.
void WritePublishedProperties(TextModeWriter& out, const std::vector<std::string>& propertyItems);
