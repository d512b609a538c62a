// SIGXFSZ ignored, for the whole process and the programs it starts.
#include "platform/text/FileSizeLimit.h"

#include <csignal>

void IgnoreFileSizeSignal()
{
    std::signal(SIGXFSZ, SIG_IGN);
}
