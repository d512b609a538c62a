// Writing one generated file of the new component: created or emptied in text
// mode, written by one of the unit writers, closed. A file that cannot be
// opened is the wizard's own message; an error in writing or closing is an
// Exception naming the file, so that it is never taken for success.
#pragma once

#include <string>

#include "Expert/writer/ComponentDescription.h"
#include "platform/text/TextFile.h"

using TUnitWriter = void (*)(TextModeWriter& out, const ComponentDescription& description);

// False, with nothing written, when the file cannot be opened.
bool WriteUnitFile(const std::string& fileName, TUnitWriter write, const ComponentDescription& description);
