// The three catalogue tables named as the viewer names them and opened in its
// order, plain text lists, and a record of the classes the import refused, for
// the tests and the import worker alike.
#pragma once

#include <string>
#include <vector>

#include "catalogue/Catalogue.h"
#include "catalogue/ClassImport.h"
#include "platform/db/Table.h"
#include "platform/text/Strings.h"

struct TViewerTables {
    TViewerTables();  // names the tables; opens nothing
    TViewerTables(const TViewerTables&) = delete;
    TViewerTables& operator=(const TViewerTables&) = delete;

    void Open();

    TTable NameTable;
    TTable PropertyTable;
    TTable MethodTable;
    TCatalogue Catalogue{&NameTable, &MethodTable, &PropertyTable};
};

std::vector<std::string> Texts(const TStrings& list);
TStringList ListOf(const std::vector<std::string>& texts);

// The reasons the class import gave for the classes it refused, in order.
class TRefusals {
public:
    TClassRefused Record()
    {
        return [this](const std::string& reason) { reasons_.push_back(reason); };
    }
    const std::vector<std::string>& Reasons() const { return reasons_; }

private:
    std::vector<std::string> reasons_;
};
