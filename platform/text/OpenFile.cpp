// Regular files only: the name is looked at first so that no open can wait on a
// FIFO or wake a device, and the open itself does not block, for a file that
// was swapped between the look and the open.
#include "platform/text/OpenFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/text/FileName.h"
#include "platform/text/SystemError.h"

namespace {

constexpr std::size_t kReadChunk = 64 * 1024;

}  // namespace

std::string TOpenedFile::Failure() const
{
    return error_ == 0 ? std::string("not a regular file") : SystemErrorText(error_);
}

TOpenedFile OpenRegularFile(const std::string& fileName, int flags, mode_t mode)
{
    return OpenRegularFileSystemFile(ToFileSystemName(fileName), flags, mode);
}

TOpenedFile OpenRegularFileSystemFile(const std::string& name, int flags, mode_t mode)
{
    struct stat status {};
    if (::stat(name.c_str(), &status) == 0 && !S_ISREG(status.st_mode))
        return TOpenedFile::NotRegular();
    TOpenedFile file = TOpenedFile::Opened(::open(name.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, mode));
    if (!file.IsOpen())
        return TOpenedFile::Failed(errno);
    if (::fstat(file.Descriptor(), &status) != 0)
        return TOpenedFile::Failed(errno);
    if (!S_ISREG(status.st_mode))
        return TOpenedFile::NotRegular();
    if ((flags & O_NONBLOCK) == 0) {
        const int openFlags = ::fcntl(file.Descriptor(), F_GETFL);
        if (openFlags < 0 || ::fcntl(file.Descriptor(), F_SETFL, openFlags & ~O_NONBLOCK) != 0)
            return TOpenedFile::Failed(errno);
    }
    return TOpenedFile::Opened(file.Release(), status.st_size);
}

bool ReadToEnd(int descriptor, std::string& bytes)
{
    char chunk[kReadChunk];
    for (;;) {
        const ssize_t got = ::read(descriptor, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return got == 0;
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
}
