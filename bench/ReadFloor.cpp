// One buffer of the size the text reader reads in, reused from file to file:
// larger chunks overflow the processor cache and read slower.
#include "bench/ReadFloor.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>

#include "platform/text/FileDescriptor.h"

namespace {

constexpr std::size_t kReadChunk = 64 * 1024;
constexpr unsigned char kCtrlZ = 26;

// Gives each chunk read to take; throws when the file cannot be read.
template <typename Take>
void ReadChunks(const std::string& path, Take take)
{
    static char buffer[kReadChunk];
    const TFileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.IsOpen())
        throw std::runtime_error("cannot open " + path);
    for (;;) {
        const ssize_t got = ::read(file.Get(), buffer, sizeof buffer);
        if (got < 0)
            throw std::runtime_error("cannot read " + path);
        if (got == 0)
            return;
        take(buffer, buffer + got);
    }
}

std::size_t CountCtrlZ(const char* begin, const char* end)
{
    std::size_t found = 0;
    for (const void* at = std::memchr(begin, kCtrlZ, end - begin); at;
         at = std::memchr(static_cast<const char*>(at) + 1, kCtrlZ, end - static_cast<const char*>(at) - 1))
        ++found;
    return found;
}

}  // namespace

void ReadOnce(const std::string& path)
{
    ReadChunks(path, [](const char*, const char*) {});
}

std::size_t ReadAndSearch(const std::string& path)
{
    std::size_t found = 0;
    ReadChunks(path, [&](const char* begin, const char* end) { found += CountCtrlZ(begin, end); });
    return found;
}

std::size_t ReadAndSearchEach(const std::vector<std::string>& paths)
{
    std::size_t found = 0;
    for (const std::string& path : paths)
        found += ReadAndSearch(path);
    return found;
}
