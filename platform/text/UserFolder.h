// The user's base folders as the XDG base directory rules place them: the
// variable's folder when it is absolute, else the fallback under the home
// folder. The registry keeps its file under one, the catalogue its tables.
#pragma once

#include <filesystem>

// XdgBaseFolder("XDG_DATA_HOME", ".local/share"); empty when the variable is
// unusable and the user has no home folder (HOME unset, no passwd entry).
std::filesystem::path XdgBaseFolder(const char* variable, const char* underHome);
