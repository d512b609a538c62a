// A generated component unit read by a C++ compiler against the stand-in class
// library of tests/standin, with the sample header that it brings in, and the
// sample's component classes as a scanner that reads what the header declares
// lists them. Serves the writers' and the wizard's compile tests.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tests/support/TempDir.h"

struct TSampleClass {
    std::string Name;
    std::vector<std::string> Methods;
    std::vector<std::string> Properties;
};

// The TComponent descendants of samples/Widgets.h in the header's order; TDial's
// two bodies give both their members.
const std::vector<TSampleClass>& SampleComponentClasses();

// "    __property NAME;" or "    __property TYPE NAME={read=FNAME, write=FNAME};".
bool IsWellFormedPropertyLine(std::string_view line);

// The header's lines (CR LF) without those that declare a property, which go to properties.
std::string WithoutPropertyLines(const std::string& header, std::vector<std::string>& properties);

struct TCompiled {
    bool Succeeded;
    std::string Output;  // the compiler's
};

// Compiles dir's source, the sample header without its property lines put
// beside it as Widgets.h for the stand-in to bring in.
TCompiled CompileAgainstStandIn(const TempDir& dir, const std::string& sourceName);
