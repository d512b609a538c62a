// ide, the IDE stand-in: a window with menus, an editor and a messages pane,
// that loads the experts which the registry names. It works in the folder that
// its command line names, where the experts find the catalogue.
#include "catalogue/CatalogueFolder.h"
#include "platform/ide/Ide.h"
#include "platform/text/FileSizeLimit.h"

int main(int argc, char** argv)
{
    IgnoreFileSizeSignal();
    int exitCode = 0;
    const auto folder = StartFolderOf(argc, argv, exitCode);
    return folder ? RunIde([&] { EnterStartFolder(*folder); }) : exitCode;
}
