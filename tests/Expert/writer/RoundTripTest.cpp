// A written header read back by the header scanner: what the catalogue would
// import from a component that the wizard made.
#include <gtest/gtest.h>

#include "Expert/writer/HeaderWriter.h"
#include "platform/text/Strings.h"
#include "platform/text/TextFile.h"
#include "scanner/ClassScanner.h"
#include "tests/support/ListItems.h"
#include "tests/support/TempDir.h"

namespace {

// Writes a header to a real file and scans it, checking that the members come back in the order in
// which they were written.
TEST(WriterRoundTrip, ScannerReadsBackTheMembersOfAWrittenHeader)
{
    TempDir dir;
    const std::string path = dir.Path("MyComp.h");
    ComponentDescription description{"TMyComp", "TWinControl", "MyComp.h", "MyComp.cpp", {}, {}};
    description.MethodItems = {"virtual void __fastcall Loaded(void);", "void __fastcall Paint(void);"};
    description.PropertyItems = {"int Count", "AnsiString Title", "OnClick"};
    TextModeWriter out(path);
    WriteComponentHeader(out, description);
    // Closed before the scan, so that all the output is in the file when the scanner opens it.
    out.Close();

    TStringList properties;
    TStringList methods;
    ReadClassMembers(path.c_str(), "TMyComp", properties, methods);

    // Only names come back: the type of "int Count" is dropped.
    EXPECT_EQ(Items(properties), (std::vector<std::string>{"Count", "Title", "OnClick"}));
    // The constructor is not among the method items; the writer declares it itself, ahead of them.
    EXPECT_EQ(Items(methods),
              (std::vector<std::string>{"__fastcall TMyComp(TComponent* Owner);",
                                        "virtual void __fastcall Loaded(void);", "void __fastcall Paint(void);"}));
}

}  // namespace
