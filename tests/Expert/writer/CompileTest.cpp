// The writers' output read by a C++ compiler: a component on each component
// class of the sample header, with every method the wizard offers of it (the
// catalogue's, less its constructors and destructor) and every property
// picked, a new method and a new property, compiled against the stand-in class
// library in tests/standin. The property lines, which only the class library's
// own compiler reads, are checked apart and taken out first.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Expert/writer/HeaderWriter.h"
#include "Expert/writer/Identifier.h"
#include "Expert/writer/MethodItem.h"
#include "Expert/writer/SourceWriter.h"
#include "tests/Expert/writer/WrittenFile.h"
#include "tests/support/TempDir.h"

namespace {

using TTexts = std::vector<std::string>;

constexpr const char* kStandIn = "../../standin";
constexpr const char* kSampleHeader = "../../../samples/Widgets.h";
constexpr std::string_view kPropertyPrefix = "    __property ";
constexpr std::string_view kLineEnd = "\r\n";

struct TSampleClass {
    std::string Name;
    TTexts Methods;
    TTexts Properties;
};

// The sample's TComponent descendants, with their members as a scanner that
// reads what the header declares lists them; TDial's two bodies give both
// their members.
const TSampleClass kComponentClasses[] = {
    {"TWidget",
     {"void __fastcall SetStyle(TWidgetStyle Value);", "virtual void __fastcall Paint(void);",
      "DYNAMIC void __fastcall Change(void);", "__fastcall virtual TWidget(Classes::TComponent* AOwner);",
      "__fastcall virtual ~TWidget(void);"},
     {"Align", "Caption", "Style", "OnChange"}},
    {"TGauge",
     {"void __fastcall SetValue(int Value);", "int __fastcall GetPercent(void);",
      "__fastcall virtual TGauge(Classes::TComponent* AOwner);", "void __fastcall Reset(void);"},
     {"Percent", "Значение", "OnChange", "Min", "Max", "Color", "Font", "TitleFont", "ValueFont", "Hint"}},
    {"TWidgetPanel",
     {"__fastcall virtual TWidgetPanel(Classes::TComponent* AOwner);", "void __fastcall Arrange(void);"},
     {"Align", "Layout"}},
    {"TDial",
     {"__fastcall virtual TDial(Classes::TComponent* AOwner);",
      "__fastcall virtual TDial(Classes::TComponent* AOwner);"},
     {"Position", "Position"}},
};

ComponentDescription ComponentOn(const TSampleClass& base)
{
    ComponentDescription description{"TMy" + base.Name.substr(1), base.Name, "MyComp.h", "MyComp.cpp", {}, {}};
    for (const std::string& method : base.Methods)
        if (!IsLifetimeMethod(method, base.Name))
            description.MethodItems.push_back(method);
    description.MethodItems.push_back("void Place( int Left, int Top);");
    description.PropertyItems = base.Properties;
    description.PropertyItems.push_back("int Count");
    return description;
}

// "    __property NAME;" or "    __property TYPE NAME={read=FNAME, write=FNAME};".
bool IsWellFormedPropertyLine(std::string_view line)
{
    if (!line.starts_with(kPropertyPrefix) || !line.ends_with(';'))
        return false;
    const std::string_view body = line.substr(kPropertyPrefix.size(), line.size() - kPropertyPrefix.size() - 1);
    if (IsIdentifier(body))
        return true;
    const std::size_t accessors = body.find("={read=F");
    const std::size_t space = body.substr(0, accessors).rfind(' ');
    if (accessors == std::string_view::npos || space == std::string_view::npos || IsBlank(body.substr(0, space)))
        return false;
    const std::string name(body.substr(space + 1, accessors - space - 1));
    return IsIdentifier(name) && body.substr(accessors) == "={read=F" + name + ", write=F" + name + "}";
}

// The header without its property lines, which go to properties.
std::string WithoutPropertyLines(const std::string& header, TTexts& properties)
{
    std::string kept;
    for (std::size_t start = 0; start < header.size();) {
        const std::size_t end = header.find(kLineEnd, start);
        const std::string line = header.substr(start, end - start);
        if (line.find("__property") != std::string::npos)
            properties.push_back(line);
        else
            kept += line + std::string(kLineEnd);
        start = end == std::string::npos ? header.size() : end + kLineEnd.size();
    }
    return kept;
}

std::string SampleWithoutPropertyLines()
{
    std::istringstream sample(ReadFileBytes(kSampleHeader));
    std::string kept;
    for (std::string line; std::getline(sample, line);)
        if (line.find("__property") == std::string::npos)
            kept += line + "\n";
    return kept;
}

std::string Quoted(const std::string& argument)
{
    return "'" + argument + "'";
}

std::string CompilerCommand(const TempDir& dir, const std::string& source, const std::string& log)
{
    std::ifstream flags(std::string(kStandIn) + "/CompilerFlags");
    std::string command = "g++";
    for (std::string flag; std::getline(flags, flag);)
        if (!flag.starts_with('#'))
            command += " " + Quoted(flag);
    return command + " -I" + Quoted(kStandIn) + " -I" + Quoted(dir.Root().string()) + " " + Quoted(dir.Path(source)) +
           " >" + Quoted(dir.Path(log)) + " 2>&1";
}

TEST(WriterCompile, AComponentOnEachSampleComponentClassCompilesAgainstTheStandIn)
{
    ASSERT_FALSE(ReadFileBytes(kSampleHeader).empty());
    for (const TSampleClass& base : kComponentClasses) {
        SCOPED_TRACE(base.Name);
        TempDir dir;
        const ComponentDescription description = ComponentOn(base);
        dir.Write("Widgets.h", SampleWithoutPropertyLines());
        dir.Write("MyComp.cpp", WrittenFile([&](TextModeWriter& out) { WriteComponentSource(out, description); }));
        TTexts properties;
        dir.Write("MyComp.h",
                  WithoutPropertyLines(
                      WrittenFile([&](TextModeWriter& out) { WriteComponentHeader(out, description); }), properties));

        EXPECT_EQ(properties.size(), description.PropertyItems.size());
        for (const std::string& line : properties)
            EXPECT_TRUE(IsWellFormedPropertyLine(line)) << line;
        const int status = std::system(CompilerCommand(dir, "MyComp.cpp", "compiler.log").c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << dir.Read("MyComp.h") << dir.Read("MyComp.cpp") << dir.Read("compiler.log");
    }
}

TEST(WriterCompile, OnlyTheTwoFormsOfAPropertyLinePass)
{
    const std::pair<const char*, bool> cases[] = {
        {"    __property Caption;", true},
        {"    __property int Count={read=FCount, write=FCount};", true},
        {"    __property Graphics::TFont* Font={read=FFont, write=FFont};", true},
        {"    __property Значение;", true},
        {"    __property Percent=;", false},
        {"    __property *TitleFont;", false},
        {"    __property Items[int;", false},
        {"    __property TFont F*Font={read=F*Font, write=F*Font};", false},
        {"    __property int={read=Fint, write=Fint};", false},
        {"    __property int Count={read=FCount, write=FOther};", false},
        {"    __property  ={read=F, write=F};", false},
        {"  __property Caption;", false},
    };
    for (const auto& [line, wellFormed] : cases)
        EXPECT_EQ(IsWellFormedPropertyLine(line), wellFormed) << line;
}

}  // namespace
