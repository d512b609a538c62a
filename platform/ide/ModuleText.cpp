// Module text from disk. The file is opened without blocking and refused
// unless it is a regular file, so that a FIFO or a device never hangs the IDE.
#include "platform/ide/ModuleText.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/forms/Cp1251.h"
#include "platform/ide/FileSystemName.h"
#include "platform/text/Exception.h"

namespace {

constexpr std::size_t kReadChunk = 64 * 1024;

[[noreturn]] void Fail(const std::string& fileName, const std::string& reason)
{
    throw Exception("Cannot open module \"" + fileName + "\": " + reason);
}

class FileHandle {
public:
    explicit FileHandle(int fd) : fd_(fd) {}
    ~FileHandle() { ::close(fd_); }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    int Fd() const { return fd_; }

private:
    int fd_;
};

std::string ReadBytes(const std::string& fileName)
{
    const int fd = ::open(FileSystemName(fileName).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        Fail(fileName, std::strerror(errno));
    FileHandle file(fd);
    struct stat status {};
    if (::fstat(file.Fd(), &status) != 0)
        Fail(fileName, std::strerror(errno));
    if (!S_ISREG(status.st_mode))
        Fail(fileName, "not a regular file");
    std::string bytes;
    char chunk[kReadChunk];
    for (;;) {
        const ssize_t got = ::read(file.Fd(), chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            Fail(fileName, std::strerror(errno));
        if (got == 0)
            return bytes;
        bytes.append(chunk, std::size_t(got));
    }
}

}  // namespace

QString ReadModuleText(const std::string& fileName)
{
    QString text = FromCp1251(ReadBytes(fileName));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}
