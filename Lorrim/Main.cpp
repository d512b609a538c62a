// Lorrim, the class viewer: the program's entry, which runs the viewer and
// gives its exit code.
#include "Lorrim/Viewer.h"
#include "platform/text/FileSizeLimit.h"

int main()
{
    IgnoreFileSizeSignal();
    return RunViewer();
}
