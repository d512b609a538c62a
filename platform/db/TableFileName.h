// Names as the platform the catalogue comes from compares them: letter case
// ignored. A table copied from a case-blind file system (NAMES.DBF) is the
// same table as Names.dbf, and is never joined by a second file beside it.
#pragma once

#include <string>

// Letters compared without their case, as the registry compares its names.
bool SameNameIgnoringCase(const std::string& a, const std::string& b);

// The file that path names, whatever the letter case of its file name: path
// itself when it exists or nothing matches it, else the one file of its
// directory whose name matches. EDatabaseError when several match and none
// exactly, since either could be the table.
std::string ExistingTableFile(const std::string& path);
