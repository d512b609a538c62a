// The large catalogue that the catalogue and wizard benchmarks measure on
// (10 000 classes, 500 000 methods, 200 000 properties), the tables opened as
// each program opens them, and the floor they are set beside: one plain read()
// pass over the files an operation uses, or one write() of each for one that
// writes them. Also the rows the benchmarks print.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "catalogue/Catalogue.h"
#include "platform/db/Table.h"

inline constexpr int kClasses = 10000;
inline constexpr int kManyClasses = 100000;  // a class list ten times the large catalogue's
inline constexpr int kMethodsPerClass = 50;
inline constexpr int kPropertiesPerClass = 20;
inline constexpr int kPickedFromEnd = 10;  // a picked class stands this far before the last one
inline constexpr int kRounds = 3;  // the best round counts: the others met a busy machine

// How a program names the three tables; both spellings reach the same files.
struct TTableNaming {
    const char* Names;
    const char* Methods;
    const char* Props;
    TTableType Type;
};
inline constexpr TTableNaming kWizardNaming{"Names.dbf", "Methods.dbf", "Props.dbf", ttDefault};
inline constexpr TTableNaming kViewerNaming{"Names", "Methods", "Props.dbf", ttDBase};

// The three tables of the catalogue in folder, opened from it as the current
// directory, the way the programs open them.
struct TOpenedCatalogue {
    TOpenedCatalogue(const std::filesystem::path& folder, const TTableNaming& naming);
    TOpenedCatalogue(const TOpenedCatalogue&) = delete;
    TOpenedCatalogue& operator=(const TOpenedCatalogue&) = delete;

    TTable Names;
    TTable Methods;
    TTable Props;
    TCatalogue Catalogue{&Names, &Methods, &Props};
};

// Member texts of the shapes and lengths that component headers declare.
std::string MethodText(int index);
std::string PropertyText(int index);
std::string CatalogueClassName(int classNumber);

// Class n (from 1) is CatalogueClassName(n) with the first kMethodsPerClass
// method texts and kPropertiesPerClass property texts.
void BuildLargeCatalogue(const std::filesystem::path& folder);
// Classes 1 to classes, named as in the large catalogue, with no members: for
// what reads Names.dbf alone.
void BuildClassListCatalogue(const std::filesystem::path& folder, int classes);

std::vector<std::filesystem::path> CatalogueFiles(const std::filesystem::path& folder);
std::uintmax_t TotalSize(const std::vector<std::filesystem::path>& files);
// The floor of what reads the files: every byte of them read once, with
// nothing done to them.
double FloorSeconds(const std::vector<std::filesystem::path>& files);
// The floor of what writes them: each file's finished bytes written with one
// write() into a new file of that name in folder, created as the writer does.
double WriteFloorSeconds(const std::vector<std::filesystem::path>& files, const std::filesystem::path& folder);

// A measured operation that gave a wrong result is no figure: it throws.
void Expect(bool holds, const std::string& what);

// Introduces the catalogue as built and the columns of the rows.
void PrintHeading(const std::filesystem::path& folder, double buildSeconds);
void PrintRow(const std::string& operation, double seconds, double floorSeconds, std::uintmax_t bytes);
