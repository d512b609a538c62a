// The append lock: an exclusive open-file-description lock on one byte far
// beyond any dBase file's end, which every appender of the table agrees on.
// Such a lock belongs to the open file, so closing another descriptor of the
// same file in this process does not drop it. Waiting is bounded.
#pragma once

#include <chrono>
#include <string>

class TFileLock {
public:
    static constexpr std::chrono::seconds kWaitLimit{5};
    static constexpr std::chrono::milliseconds kLongestPause{20};  // between two tries

    // Waits at most kWaitLimit for the lock; EDatabaseError naming fileName after that.
    TFileLock(int fd, const std::string& fileName);
    ~TFileLock();
    TFileLock(const TFileLock&) = delete;
    TFileLock& operator=(const TFileLock&) = delete;

private:
    int fd_;
};
