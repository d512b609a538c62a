// Setting the limit and the signal's action, and putting both back.
#include "FileSizeLimit.h"

#include <stdexcept>

TFileSizeLimit::TFileSizeLimit(std::uintmax_t bytes, void (*signalAction)(int))
{
    struct sigaction action {};
    action.sa_handler = signalAction;
    if (getrlimit(RLIMIT_FSIZE, &previousLimit_) != 0 || sigaction(SIGXFSZ, &action, &previousAction_) != 0)
        throw std::runtime_error("cannot read the file-size limit");
    const rlimit limited{static_cast<rlim_t>(bytes), previousLimit_.rlim_max};
    if (setrlimit(RLIMIT_FSIZE, &limited) != 0) {
        sigaction(SIGXFSZ, &previousAction_, nullptr);
        throw std::runtime_error("cannot set a file-size limit");
    }
}

TFileSizeLimit::~TFileSizeLimit()
{
    setrlimit(RLIMIT_FSIZE, &previousLimit_);
    sigaction(SIGXFSZ, &previousAction_, nullptr);
}
