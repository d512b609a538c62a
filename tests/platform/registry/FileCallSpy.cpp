// Interposed on the C library's fsync and rename: the test binary defines
// them, so every call of the statically linked registry reaches these first.
#include "tests/platform/registry/FileCallSpy.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>

namespace {

// Notes each flush and rename in one list, in call order, before the C library's own function is
// called or a failure is made up, so failed calls are listed too.
std::vector<FileCall> calls;
int renameError = 0;

template <typename Function>
Function* Next(const char* name)
{
    // RTLD_NEXT looks past this binary's own definitions; a plain call would come back here
    // without end.
    return reinterpret_cast<Function*>(::dlsym(RTLD_NEXT, name));
}

std::string DescriptorPath(int fd)
{
    char path[PATH_MAX];
    const ssize_t size = ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), path, sizeof path);
    // readlink adds no closing zero, so the length comes from its result.
    return size < 0 ? std::string() : std::string(path, static_cast<std::size_t>(size));
}

}  // namespace

extern "C" int fsync(int fd)
{
    calls.push_back({"fsync", DescriptorPath(fd)});
    static auto* next = Next<int(int)>("fsync");
    return next(fd);
}

extern "C" int rename(const char* from, const char* to) noexcept
{
    calls.push_back({"rename", std::string(from) + " -> " + to});
    if (renameError != 0) {
        errno = renameError;
        // Cleared before returning, so only one rename fails.
        renameError = 0;
        return -1;
    }
    static auto* next = Next<int(const char*, const char*)>("rename");
    return next(from, to);
}

const std::vector<FileCall>& FileCalls()
{
    return calls;
}

void ClearFileCalls()
{
    calls.clear();
}

void FailNextRename(int error)
{
    renameError = error;
}
