// A file-size limit for a test: while it lives, no file that this process or a
// program it starts writes grows past a size, as under ulimit -f. Also what
// SIGXFSZ does meanwhile: ignored, so that a write past the limit fails as on a
// full disk, or at its default, to see that a program ignores it by itself.
#pragma once

#include <sys/resource.h>

#include <csignal>
#include <cstdint>

class TFileSizeLimit {
public:
    // signalAction: SIG_IGN or SIG_DFL. std::runtime_error when it cannot be set.
    explicit TFileSizeLimit(std::uintmax_t bytes, void (*signalAction)(int) = SIG_IGN);
    ~TFileSizeLimit();
    TFileSizeLimit(const TFileSizeLimit&) = delete;
    TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

private:
    rlimit previousLimit_{};
    struct sigaction previousAction_ {};
};
