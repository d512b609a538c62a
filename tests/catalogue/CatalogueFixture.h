// A fresh catalogue for one test: the three empty tables made in a temporary
// folder that is the current directory and opened as the viewer opens them,
// and helpers that read a table back with a table of their own.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/catalogue/ViewerTables.h"
#include "tests/support/TempDir.h"

using TRecord = std::pair<std::string, std::string>;  // two fields of a catalogue record

// The current directory for the tables' whole life: a base, made before them.
struct TInTempDir {
    TempDir Dir;
    ScopedCurrentDirectory InDir{Dir.Root()};
};

class CatalogueFixture : public ::testing::Test, protected TInTempDir, protected TViewerTables {
protected:
    CatalogueFixture();
};

// Every record of a table in the current directory; a blank field reads as "".
std::vector<TRecord> ReadRecords(const std::string& fileName, const char* firstField, const char* secondField);
std::vector<TRecord> NamesRecords();  // ClassName, ClassID
std::vector<TRecord> PropsRecords();  // ClassID, PropertyNa
std::vector<TRecord> MethodsRecords();  // ClassID, Method
