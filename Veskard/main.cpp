// The installer program Veskard: registers an expert DLL with the IDE.
#include "Veskard/Startup.h"
#include "platform/text/FileSizeLimit.h"

int main()
{
    IgnoreFileSizeSignal();
    return RunInstaller();
}
