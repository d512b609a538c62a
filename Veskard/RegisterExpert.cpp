// RegisterExpert NAME LIBRARY: the installer's registry write from the command
// line, for scripts that prepare a working folder without a window.
#include <cstdio>

#include "Veskard/ExpertValue.h"
#include "platform/text/Exception.h"
#include "platform/text/FileName.h"
#include "platform/text/FileSizeLimit.h"
#include "platform/text/Terminal.h"

namespace {

constexpr int kArguments = 3;
constexpr int kUsageError = 2;
constexpr int kFailure = 1;

}  // namespace

int main(int argc, char** argv)
{
    IgnoreFileSizeSignal();
    if (argc != kArguments) {
        std::fprintf(stderr, "usage: RegisterExpert NAME LIBRARY\n");
        return kUsageError;
    }
    try {
        WriteExpertValue(FromFileSystemName(argv[1]), FromFileSystemName(argv[2]));
    } catch (const Exception& error) {
        WriteToTerminal(stderr, "RegisterExpert: " + error.Message());
        return kFailure;
    }
    return 0;
}
