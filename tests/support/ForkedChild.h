// Running part of a test in a forked child: for what must not touch the test
// process itself (a file-size limit, a mount namespace, another user). The
// child reports back through a pipe.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <utility>

// The child's exit code (0 when body returned, 1 when it threw, or the code it
// gave _exit; -1 when a signal ended it) and the text body returned or the
// message of what it threw.
std::pair<int, std::string> RunInChild(const std::function<std::string()>& body);

// In a child: when running as the superuser, whom permissions do not bind,
// hands tree to an unprivileged user and becomes that user. False when that
// cannot be done here.
bool BecomeUnprivilegedOwnerOf(const std::filesystem::path& tree);
