// The writers' output read by a C++ compiler: a component on each component
// class of the sample header, with every method the wizard offers of it (the
// catalogue's, less its constructors and destructor) and every property
// picked, a new method and a new property, compiled against the stand-in class
// library. The property lines, which only the class library's own compiler
// reads, are checked apart and taken out first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Expert/writer/HeaderWriter.h"
#include "Expert/writer/MethodItem.h"
#include "Expert/writer/SourceWriter.h"
#include "tests/Expert/writer/StandIn.h"
#include "tests/Expert/writer/WrittenFile.h"

namespace {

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

TEST(WriterCompile, AComponentOnEachSampleComponentClassCompilesAgainstTheStandIn)
{
    for (const TSampleClass& base : SampleComponentClasses()) {
        SCOPED_TRACE(base.Name);
        TempDir dir;
        const ComponentDescription description = ComponentOn(base);
        dir.Write("MyComp.cpp", WrittenFile([&](TextModeWriter& out) { WriteComponentSource(out, description); }));
        std::vector<std::string> properties;
        dir.Write("MyComp.h",
                  WithoutPropertyLines(
                      WrittenFile([&](TextModeWriter& out) { WriteComponentHeader(out, description); }), properties));

        EXPECT_EQ(properties.size(), description.PropertyItems.size());
        for (const std::string& line : properties)
            EXPECT_TRUE(IsWellFormedPropertyLine(line)) << line;
        const TCompiled compiled = CompileAgainstStandIn(dir, "MyComp.cpp");
        EXPECT_TRUE(compiled.Succeeded) << dir.Read("MyComp.h") << dir.Read("MyComp.cpp") << compiled.Output;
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
