// The layout of the catalogue's three tables (file and field names, the widths
// we chose) and their creation, for the set-up tool, for the user's catalogue
// folder that a start from the desktop menu makes, and for tests.
#pragma once

#include <functional>
#include <string>
#include <vector>

inline constexpr const char* kNamesFile = "Names.dbf";
inline constexpr const char* kMethodsFile = "Methods.dbf";
inline constexpr const char* kPropsFile = "Props.dbf";

inline constexpr const char* kClassNameField = "ClassName";
inline constexpr const char* kClassIdField = "ClassID";
inline constexpr const char* kMethodField = "Method";
inline constexpr const char* kPropertyField = "PropertyNa";

inline constexpr int kTextWidth = 254;  // the widest character field that common dBase readers take
inline constexpr int kClassIdWidth = 10;

// Creates in directory each of the three tables that is missing and tells
// created the file name of each as soon as it is made, so that those made
// before a failure are known; an existing table is kept as it is, also when
// another process creates it at the same moment. A name that holds a symbolic
// link to nothing or a loop of links fails, saying so.
void CreateCatalogueTables(const std::string& directory, const std::function<void(const std::string&)>& created);

// The same, giving the file names of the tables it created.
std::vector<std::string> CreateCatalogueTables(const std::string& directory);
