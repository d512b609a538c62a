// Running part of a test in a forked child: for what must not touch the test
// process itself (a file-size limit, a mount namespace, another user), or to
// hold it still between its system calls. The child reports back through a
// pipe.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <utility>

// The child's exit code (0 when body returned, 1 when it threw, or the code it
// gave _exit; -1 when a signal ended it) and the text body returned or the
// message of what it threw.
std::pair<int, std::string> RunInChild(const std::function<std::string()>& body);

// Runs prepare, then act, in a child that is stopped before and after every
// system call of act; atStop runs at each stop, the child held still, so that
// a test can look at (or change) the files between any two of act's steps, as
// a kill or another program could. Gives what RunInChild gives.
std::pair<int, std::string> RunStoppingAtEachSystemCall(const std::function<void()>& prepare,
                                                        const std::function<std::string()>& act,
                                                        const std::function<void()>& atStop);

// In a child: when running as the superuser, whom permissions do not bind,
// hands tree to an unprivileged user and becomes that user. False when that
// cannot be done here.
bool BecomeUnprivilegedOwnerOf(const std::filesystem::path& tree);

// In a child: mounts a tmpfs of size (as mount's "size=" takes it, "64k") at
// where, in a mount namespace of the child's own that no one else sees, or
// resizes the one mounted there. False when that cannot be done here.
bool MountSmallDisk(const std::filesystem::path& where, const std::string& size);
bool ResizeSmallDisk(const std::filesystem::path& where, const std::string& size);
