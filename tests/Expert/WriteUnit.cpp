// The unit writers run on a description given on the command line, for the
// end-to-end run to compare the wizard's files with, byte for byte:
//   WriteUnit HEADER_OUT SOURCE_OUT CLASS BASE HEADER SOURCE [m METHOD | p PROPERTY]...
// HEADER and SOURCE are the names as the wizard's edits held them.
#include <cstdio>
#include <string>

#include "Expert/writer/HeaderWriter.h"
#include "Expert/writer/SourceWriter.h"
#include "platform/text/Exception.h"

namespace {

constexpr int kFixedArguments = 7;

void WriteFile(const std::string& fileName, void (*write)(TextModeWriter&, const ComponentDescription&),
               const ComponentDescription& description)
{
    TextModeWriter out(fileName);
    write(out, description);
    out.Close();
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < kFixedArguments || (argc - kFixedArguments) % 2 != 0) {
        std::fprintf(stderr, "usage: %s HEADER_OUT SOURCE_OUT CLASS BASE HEADER SOURCE [m METHOD | p PROPERTY]...\n",
                     argv[0]);
        return 2;
    }
    ComponentDescription description{argv[3], argv[4], argv[5], argv[6], {}, {}};
    for (int i = kFixedArguments; i < argc; i += 2)
        (std::string(argv[i]) == "m" ? description.MethodItems : description.PropertyItems).push_back(argv[i + 1]);
    try {
        WriteFile(argv[1], WriteComponentHeader, description);
        WriteFile(argv[2], WriteComponentSource, description);
    } catch (const Exception& error) {
        std::fprintf(stderr, "%s\n", error.Message().c_str());
        return 1;
    }
    return 0;
}
