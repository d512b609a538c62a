// The registry file on disk. Readers need no lock, because the file is only
// ever replaced whole by a rename; writers take an exclusive flock on a lock
// file of their own, since the renamed file's inode changes with every write,
// and remove it before they let go, so that none stays behind.
#include "platform/registry/RegStore.h"

#include "platform/registry/ERegistryException.h"
#include "platform/text/FileDescriptor.h"
#include "platform/text/FileName.h"
#include "platform/text/OpenFile.h"
#include "platform/text/SystemError.h"
#include "platform/text/UserFolder.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* kFolderName = "component-suite";
constexpr const char* kFileSuffix = ".reg";
constexpr const char* kLockSuffix = ".reg.lock";
constexpr const char* kReplacementSuffix = ".reg.new";
constexpr mode_t kPermissionBits = 07777;
// Far beyond what the suite's keys take; a larger file is none of ours, and
// reading it whole would only exhaust the memory.
constexpr std::uintmax_t kMaxFileSize = 64 * 1024 * 1024;

// The registry's own file is named by the environment, in the file system's
// encoding; a message is a Windows-1251 text.
std::string Quoted(const std::filesystem::path& path)
{
    return "\"" + FileSystemNameForMessage(path.string()) + "\"";
}

[[noreturn]] void FailOn(const std::filesystem::path& path, const std::string& what, const std::string& reason)
{
    throw ERegistryException("Registry file " + Quoted(path) + " " + what + ": " + reason);
}

[[noreturn]] void FailOn(const std::filesystem::path& path, const std::string& what, int error)
{
    FailOn(path, what, SystemErrorText(error));
}

// Whether the file that fd holds is still the one that path names: a lock
// file that its holder removed while another writer waited for it is no lock.
bool StandsAt(int fd, const std::filesystem::path& path)
{
    struct stat held {};
    struct stat named {};
    if (::fstat(fd, &held) != 0)
        FailOn(path, "cannot be locked", errno);
    if (::stat(path.c_str(), &named) != 0) {
        if (errno == ENOENT)
            return false;
        FailOn(path, "cannot be locked", errno);
    }
    return held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

// Held for the whole of one read-change-write, so that no writer's change is lost.
class WriterLock {
public:
    explicit WriterLock(std::filesystem::path lockFile) : path_(std::move(lockFile))
    {
        do {
            fd_ = TFileDescriptor(::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, kNewFileMode));
            if (!fd_.IsOpen())
                FailOn(path_, "cannot be opened as a lock", errno);
            while (::flock(fd_.Get(), LOCK_EX) != 0) {
                if (errno != EINTR)
                    FailOn(path_, "cannot be locked", errno);
            }
        } while (!StandsAt(fd_.Get(), path_));
    }
    WriterLock(const WriterLock&) = delete;
    WriterLock& operator=(const WriterLock&) = delete;
    // Removed while still held: a writer that waits for it then finds it gone.
    ~WriterLock() { ::unlink(path_.c_str()); }

private:
    std::filesystem::path path_;
    TFileDescriptor fd_;  // closing it, after the removal, releases the lock
};

void CheckSize(const std::filesystem::path& path, std::uintmax_t size)
{
    if (size > kMaxFileSize)
        FailOn(path, "cannot be read",
               "it holds " + std::to_string(size) + " bytes, more than a registry file may (" +
                   std::to_string(kMaxFileSize) + ")");
}

// Opened as every file is, so that a FIFO or a device in its place neither
// blocks the reader nor feeds it for ever.
std::optional<std::string> ReadIfPresent(const std::filesystem::path& path)
{
    const TOpenedFile file = OpenRegularFileSystemFile(path.string(), O_RDONLY);
    if (!file.IsOpen()) {
        if (file.Error() == ENOENT)
            return std::nullopt;
        FailOn(path, "cannot be read", file.Failure());
    }
    struct stat status {};
    if (::fstat(file.Descriptor(), &status) != 0)
        FailOn(path, "cannot be read", errno);
    CheckSize(path, static_cast<std::uintmax_t>(status.st_size));
    std::string text;
    text.reserve(static_cast<std::size_t>(status.st_size));  // read in place, never copied as it grows
    if (!ReadToEnd(file.Descriptor(), text))
        FailOn(path, "cannot be read", errno);
    CheckSize(path, text.size());  // it may have grown since
    return text;
}

}  // namespace

std::filesystem::path RegistryFolder()
{
    const std::filesystem::path config = XdgBaseFolder("XDG_CONFIG_HOME", ".config");
    if (config.empty())
        throw ERegistryException("The registry has no home folder: HOME is not set and the user has no home directory");
    return config / kFolderName;
}

TRegStore::TRegStore(const std::string& rootName)
    : rootName_(rootName), folder_(RegistryFolder()), file_(folder_ / (rootName + kFileSuffix))
{
}

TRegFile TRegStore::Load() const
{
    try {
        return Parse(ReadIfPresent(file_).value_or(std::string()));
    } catch (const std::bad_alloc&) {
        FailOn(file_, "cannot be read", "not enough memory");
    }
}

TRegFile TRegStore::Parse(std::string text) const
{
    try {
        return TRegFile::Parse(std::move(text), rootName_);
    } catch (const ERegistryException& error) {
        FailOn(file_, "cannot be parsed", error.Message());
    }
}

void TRegStore::Update(const std::function<void(TRegFile&)>& change) const
{
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    if (error)
        throw ERegistryException("Registry folder " + Quoted(folder_) +
                                 " cannot be created: " + SystemErrorText(error.value()));
    WriterLock lock(folder_ / (rootName_ + kLockSuffix));
    TRegFile file = Load();
    change(file);
    if (file.Changed())
        Replace(file.Text());
}

void TRegStore::Replace(const std::string& text) const
{
    // The rename would replace a write-protected file all the same; respect the protection.
    if (::access(file_.c_str(), F_OK) == 0 && ::access(file_.c_str(), W_OK) != 0)
        FailOn(file_, "is write-protected", errno);
    const std::filesystem::path replacement = folder_ / (rootName_ + kReplacementSuffix);
    TFileDescriptor fd(
        ::open(replacement.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, kNewFileMode));
    if (!fd.IsOpen())
        FailOn(replacement, "cannot be created", errno);
    try {
        struct stat old {};
        if (::stat(file_.c_str(), &old) == 0 && ::fchmod(fd.Get(), old.st_mode & kPermissionBits) != 0)
            FailOn(replacement, "cannot take the permissions of the old file", errno);
        if (int error = WriteAll(fd.Get(), text); error != 0)
            FailOn(replacement, "cannot be written", error);
        if (::fsync(fd.Get()) != 0)
            FailOn(replacement, "cannot be flushed", errno);
        if (::close(fd.Release()) != 0)
            FailOn(replacement, "cannot be written", errno);
        if (::rename(replacement.c_str(), file_.c_str()) != 0)
            FailOn(file_, "cannot be replaced", errno);
    } catch (const ERegistryException&) {
        ::unlink(replacement.c_str());
        throw;
    }
    // The new file is in place; a failed flush of the folder leaves nothing to report.
    TFileDescriptor folder(::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.IsOpen())
        ::fsync(folder.Get());
}
