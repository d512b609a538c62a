// Opening a file that the user named. The name is the system's (Windows-1251)
// and is converted here; only a regular file is opened, and nothing blocks: a
// FIFO, a device or a directory is refused, looked at before any open and
// checked again on the open descriptor.
#pragma once

#include <sys/types.h>

#include <string>

#include "platform/text/FileDescriptor.h"

inline constexpr mode_t kNewFileMode = 0666;  // narrowed by the user's umask

// The descriptor of a regular file, or why there is none. Closes what it holds.
class TOpenedFile {
public:
    static TOpenedFile Opened(int descriptor, off_t size = 0) { return TOpenedFile(descriptor, 0, size); }
    static TOpenedFile Failed(int error) { return TOpenedFile(-1, error, 0); }
    static TOpenedFile NotRegular() { return TOpenedFile(-1, 0, 0); }

    bool IsOpen() const { return descriptor_.IsOpen(); }
    int Descriptor() const { return descriptor_.Get(); }
    int Release() { return descriptor_.Release(); }  // the caller closes it from now on
    int Error() const { return error_; }  // errno of a failed open; 0 for a file refused for its kind
    std::string Failure() const;  // "not a regular file", or the system's text
    off_t Size() const { return size_; }  // as the opening found it

private:
    TOpenedFile(int descriptor, int error, off_t size) : descriptor_(descriptor), error_(error), size_(size) {}

    TFileDescriptor descriptor_;
    int error_;
    off_t size_;
};

// flags as open(2) takes them; close-on-exec is always added. O_NONBLOCK among
// them stays on the descriptor (a regular file's reads never wait), else it is
// taken off after the open.
TOpenedFile OpenRegularFile(const std::string& fileName, int flags, mode_t mode = kNewFileMode);
// The same for a name in the file system's own encoding, one the system did
// not name (the registry's own file, named by the environment).
TOpenedFile OpenRegularFileSystemFile(const std::string& systemName, int flags, mode_t mode = kNewFileMode);

// Appends what is left to read of the descriptor to bytes; false, with errno
// set, on a read error.
bool ReadToEnd(int descriptor, std::string& bytes);
