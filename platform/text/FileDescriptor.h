// The one owner of an open file descriptor, and the one loop that writes a
// whole buffer through it, for the text files, the table engine and the
// registry alike: one cleanup path on success and on every error.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

class TFileDescriptor {
public:
    TFileDescriptor() = default;
    explicit TFileDescriptor(int fd) : fd_(fd) {}
    TFileDescriptor(TFileDescriptor&& other) noexcept : fd_(other.Release()) {}
    TFileDescriptor& operator=(TFileDescriptor&& other) noexcept;
    ~TFileDescriptor();

    int Get() const { return fd_; }
    bool IsOpen() const { return fd_ >= 0; }
    int Release() { return std::exchange(fd_, -1); }  // the caller closes it from now on
    // For a caller that must see whether closing succeeded: 0, or -1 with errno set.
    int Close();

private:
    int fd_ = -1;
};

// Writes every byte, at offset when one is given, else at the file's position.
// Gives 0, or the errno of the write that failed; a write that takes nothing
// counts as an I/O error, so that no caller can spin on it.
int WriteAll(int fd, std::string_view bytes, std::optional<std::uint64_t> offset = std::nullopt);
