// The XDG base folders; the home folder from HOME, else the user's passwd entry.
#include "platform/text/UserFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace {

std::filesystem::path HomeFolder()
{
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        return home;
    if (const passwd* user = ::getpwuid(::getuid()); user != nullptr && user->pw_dir != nullptr)
        return user->pw_dir;
    return {};
}

}  // namespace

std::filesystem::path XdgBaseFolder(const char* variable, const char* underHome)
{
    // A relative value is ignored, as the rules say.
    const char* value = std::getenv(variable);
    if (value != nullptr && std::filesystem::path(value).is_absolute())
        return value;
    const std::filesystem::path home = HomeFolder();
    return home.empty() ? home : home / underHome;
}
