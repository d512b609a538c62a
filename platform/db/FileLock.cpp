// Taking and dropping the append lock. The wait polls a non-blocking request
// with growing pauses instead of blocking, so that a lock that another program
// keeps (a whole-file lock of a spreadsheet, say) ends in an error, not a hang.
#include "platform/db/FileLock.h"

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <thread>

#include "platform/db/DbErrors.h"
#include "platform/text/SystemError.h"

namespace {

// No dBase file reaches this offset: its records are at most 65535 bytes and
// 2^32 of them.
constexpr off_t kAppendLockOffset = off_t{1} << 56;
constexpr std::chrono::microseconds kFirstPause{100};

int Request(int fd, short type)
{
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = kAppendLockOffset;
    lock.l_len = 1;
    return fcntl(fd, F_OFD_SETLK, &lock);
}

}  // namespace

TFileLock::TFileLock(int fd, const std::string& fileName) : fd_(fd)
{
    auto deadline = std::chrono::steady_clock::now() + kWaitLimit;
    auto pause = kFirstPause;
    while (Request(fd, F_WRLCK) != 0) {
        if (errno != EAGAIN && errno != EACCES && errno != EINTR)
            throw EDatabaseError("Cannot lock table " + fileName + " for appending: " + SystemErrorText(errno));
        if (std::chrono::steady_clock::now() >= deadline)
            throw EDatabaseError("Table " + fileName + " is locked by another program (waited " +
                                 std::to_string(kWaitLimit.count()) + " seconds)");
        std::this_thread::sleep_for(pause);
        pause = std::min<std::chrono::microseconds>(pause * 2, kLongestPause);
    }
}

TFileLock::~TFileLock()
{
    Request(fd_, F_UNLCK);
}
