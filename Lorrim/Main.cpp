// Lorrim, the class viewer: the program's entry, which reads the command line,
// runs the viewer and gives its exit code.
#include "Lorrim/Viewer.h"
#include "platform/text/FileSizeLimit.h"

int main(int argc, char** argv)
{
    IgnoreFileSizeSignal();
    int exitCode = 0;
    const auto folder = StartFolderOf(argc, argv, exitCode);
    return folder ? RunViewer(*folder) : exitCode;
}
