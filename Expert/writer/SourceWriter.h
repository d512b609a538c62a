// Writes the source file of a new component class from a fixed template: the
// includes, the creation check, the constructor and one empty body per method
// item. Used by the wizard after the header is written.
#pragma once

#include <string>
#include <vector>

#include "Expert/writer/ComponentDescription.h"
#include "platform/text/TextFile.h"

void WriteComponentSource(TextModeWriter& out, const ComponentDescription& description);

// Per item: its definition (MethodDefinition), then an empty body.
void WriteMethodBodies(TextModeWriter& out, const std::string& className, const std::vector<std::string>& methodItems);
