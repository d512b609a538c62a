// ide, the IDE stand-in: a window with menus, an editor and a messages pane,
// that loads the experts which the registry names.
#include "platform/ide/Ide.h"
#include "platform/text/FileSizeLimit.h"

int main()
{
    IgnoreFileSizeSignal();
    return RunIde();
}
