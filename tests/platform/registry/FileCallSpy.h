// The registry store's flushes and renames as the test binary sees them: the
// binary's own fsync and rename stand in front of the C library's, note each
// call with the file it names, and fail a rename when a test asks.
#pragma once

#include <string>
#include <vector>

struct FileCall {
    std::string Kind;  // "fsync" or "rename"
    std::string Path;  // the flushed file, or the renamed one and where it went, joined by " -> "
};

// Every call since the last ClearFileCalls.
const std::vector<FileCall>& FileCalls();
void ClearFileCalls();
// The next rename fails with error, and is not made.
void FailNextRename(int error);
