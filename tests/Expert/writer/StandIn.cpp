// The compiler is g++ with the stand-in's CompilerFlags, run by the shell with
// its output in the test's folder. The stand-in and the sample are found by the
// paths the build gives, since the wizard's tests run in a folder of their own.
#include "tests/Expert/writer/StandIn.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "Expert/writer/Identifier.h"

namespace {

// Compiles a written component with g++ and checks apart the property lines that g++ cannot read.
// WithoutPropertyLines takes those lines out of the written header and hands them to the caller,
// who can pass each to IsWellFormedPropertyLine. CompileAgainstStandIn puts a likewise reduced
// copy of the sample header into the test's folder, runs the compiler there and returns its
// success and output.
constexpr std::string_view kPropertyPrefix = "    __property ";
constexpr std::string_view kLineEnd = "\r\n";
constexpr const char* kPropertyWord = "__property";
constexpr const char* kSampleCopy = "Widgets.h";
constexpr const char* kCompilerLog = "compiler.log";

std::string SampleWithoutPropertyLines()
{
    std::istringstream sample(ReadFileBytes(SAMPLE_HEADER));
    std::string kept;
    // Filtering goes line by line, so a property in the sample has to stand on a single line.
    for (std::string line; std::getline(sample, line);)
        if (line.find(kPropertyWord) == std::string::npos)
            kept += line + "\n";
    return kept;
}

// Single quotes keep the shell from splitting or expanding the argument, which must therefore
// contain no single quote itself.
std::string Quoted(const std::string& argument)
{
    return "'" + argument + "'";
}

std::string CompilerCommand(const TempDir& dir, const std::string& sourceName)
{
    std::ifstream flags(std::string(STANDIN_DIR) + "/CompilerFlags");
    std::string command = "g++";
    // One flag to a line, with lines that begin with "#" left out. Each is quoted whole, so a flag
    // may contain spaces.
    for (std::string flag; std::getline(flags, flag);)
        if (!flag.starts_with('#'))
            command += " " + Quoted(flag);
    // "2>&1" comes after the redirection to the log, so that error messages go there too.
    return command + " -I" + Quoted(STANDIN_DIR) + " -I" + Quoted(dir.Root().string()) + " " +
           Quoted(dir.Path(sourceName)) + " >" + Quoted(dir.Path(kCompilerLog)) + " 2>&1";
}

}  // namespace

// TDial lists its constructor and Position twice; a component on it thus gets two equal property
// lines, and both are counted.
const std::vector<TSampleClass>& SampleComponentClasses()
{
    static const std::vector<TSampleClass> classes = {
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
    return classes;
}

bool IsWellFormedPropertyLine(std::string_view line)
{
    if (!line.starts_with(kPropertyPrefix) || !line.ends_with(';'))
        return false;
    // The lengths cannot wrap below zero: the prefix ends in a space, so a line that also ends in
    // ";" is at least one character longer.
    const std::string_view body = line.substr(kPropertyPrefix.size(), line.size() - kPropertyPrefix.size() - 1);
    if (IsIdentifier(body))
        return true;
    const std::size_t accessors = body.find("={read=F");
    // In "int Count={read=FCount, write=FCount}" the accessors start at 9 and the last space
    // before them is at 3, which leaves "Count" as the name. Without accessors, substr takes the
    // whole body, and the next check rejects it.
    const std::size_t space = body.substr(0, accessors).rfind(' ');
    if (accessors == std::string_view::npos || space == std::string_view::npos || IsBlank(body.substr(0, space)))
        return false;
    const std::string name(body.substr(space + 1, accessors - space - 1));
    // Comparing the whole remainder ties both accessors to the name, so "write=FOther" fails for
    // Count.
    return IsIdentifier(name) && body.substr(accessors) == "={read=F" + name + ", write=F" + name + "}";
}

std::string WithoutPropertyLines(const std::string& header, std::vector<std::string>& properties)
{
    std::string kept;
    for (std::size_t start = 0; start < header.size();) {
        const std::size_t end = header.find(kLineEnd, start);
        // On a last line without a line end, end is npos; substr then stops at the end of the
        // text, and the step below ends the loop.
        const std::string line = header.substr(start, end - start);
        if (line.find(kPropertyWord) != std::string::npos)
            properties.push_back(line);
        else
            kept += line + std::string(kLineEnd);
        start = end == std::string::npos ? header.size() : end + kLineEnd.size();
    }
    return kept;
}

TCompiled CompileAgainstStandIn(const TempDir& dir, const std::string& sourceName)
{
    dir.Write(kSampleCopy, SampleWithoutPropertyLines());
    const int status = std::system(CompilerCommand(dir, sourceName).c_str());
    // Only a normal exit with code 0 counts as success; the log is returned either way, for the
    // failure message.
    return {WIFEXITED(status) && WEXITSTATUS(status) == 0, dir.Read(kCompilerLog)};
}
