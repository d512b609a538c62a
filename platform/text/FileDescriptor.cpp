// Closing and writing through the descriptor owner.
#include "platform/text/FileDescriptor.h"

#include <sys/types.h>
#include <unistd.h>

#include <cerrno>

TFileDescriptor& TFileDescriptor::operator=(TFileDescriptor&& other) noexcept
{
    if (this != &other) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = other.Release();
    }
    return *this;
}

TFileDescriptor::~TFileDescriptor()
{
    if (fd_ >= 0)
        ::close(fd_);
}

int TFileDescriptor::Close()
{
    return ::close(Release());
}

int WriteAll(int fd, std::string_view bytes, std::optional<std::uint64_t> offset)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const char* from = bytes.data() + done;
        const std::size_t size = bytes.size() - done;
        const ssize_t put =
            offset ? ::pwrite(fd, from, size, static_cast<off_t>(*offset + done)) : ::write(fd, from, size);
        if (put < 0 && errno == EINTR)
            continue;
        if (put < 0)
            return errno;
        if (put == 0)
            return EIO;
        done += static_cast<std::size_t>(put);
    }
    return 0;
}
