// Creates an empty dBase III table with character fields, for the catalogue's
// set-up tool and for tests; the system itself never creates tables. An
// existing file, in any letter case, is never replaced or joined by a second,
// even when two processes create at once.
#pragma once

#include <string>
#include <vector>

struct TFieldDef {
    std::string Name;  // 1-10 ASCII letters, digits or '_', stored in upper case
    int Width;  // 1-254
};

void CreateDBaseTable(const std::string& path, const std::vector<TFieldDef>& fields);
