// localedef into a temporary folder that lives as long as the test process.
#include "RussianLocale.h"

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "TempDir.h"

namespace {

constexpr const char* kLocale = "ru_RU.UTF-8";

std::string Compile()
{
    static TempDir folder;
    const std::string target = (folder.Root() / kLocale).string();
    const std::string command = "localedef -i ru_RU -f UTF-8 '" + target + "' >/dev/null 2>&1";
    return std::system(command.c_str()) == 0 ? folder.Root().string() : std::string();
}

}  // namespace

std::string RussianLocaleFolder()
{
    static const std::string folder = Compile();
    return folder;
}

bool SpeakRussian()
{
    const std::string folder = RussianLocaleFolder();
    if (folder.empty() || ::setenv("LOCPATH", folder.c_str(), 1) != 0 || ::setenv("LANGUAGE", "", 1) != 0 ||
        std::setlocale(LC_ALL, kLocale) == nullptr)
        return false;
    const auto* reason = reinterpret_cast<const unsigned char*>(std::strerror(ENOENT));
    return reason[0] >= 0x80;  // Cyrillic, where the C library has its Russian messages
}
