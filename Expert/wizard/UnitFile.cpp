// The file beside the target is named after it with ".new" (and a number when
// that is taken), created exclusively so that nothing of the user's is
// overwritten, and flushed before the rename so that a replaced file is never
// found empty.
#include "Expert/wizard/UnitFile.h"

#include <fcntl.h>

#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "platform/text/Exception.h"
#include "platform/text/FileName.h"
#include "platform/text/OpenFile.h"
#include "platform/text/SystemError.h"

namespace fs = std::filesystem;

namespace {

constexpr int kMostLinksFollowed = 40;  // as many as the system follows in one name
constexpr int kMostNamesTried = 100;
constexpr const char* kBesideSuffix = ".new";

// Absolute, through every symbolic link, also a final one that leads to no file
// yet; a loop of links stays a link, which no writing opens.
fs::path Target(const std::string& fileName)
{
    std::error_code error;
    fs::path path = fs::absolute(ToFileSystemName(fileName), error);
    for (int followed = 0; followed < kMostLinksFollowed && fs::is_symlink(fs::symlink_status(path, error));
         ++followed) {
        const fs::path link = fs::read_symlink(path, error);
        if (error)
            break;
        path = link.is_absolute() ? link : path.parent_path() / link;
    }
    const fs::path resolved = fs::weakly_canonical(path, error);
    return error ? path.lexically_normal() : resolved;
}

std::string WriteFailure(const std::string& fileName, int error)
{
    return "Cannot write file " + fileName + ": " + SystemErrorText(error);
}

void FlushToDisk(const fs::path& path, const std::string& fileName)
{
    TOpenedFile file = OpenRegularFileSystemFile(path.string(), O_RDONLY);
    if (!file.IsOpen())
        throw Exception(WriteFailure(fileName, file.Error() ? file.Error() : EIO));
    if (::fsync(file.Descriptor()) != 0)
        throw Exception(WriteFailure(fileName, errno));
}

// A link may lead to a name that Windows-1251 cannot hold, and the writer takes
// the system's names only.
bool HoldsSystemName(const fs::path& path, std::string& systemName)
{
    try {
        systemName = FromFileSystemName(path.string());
        return true;
    } catch (const Exception&) {
        return false;
    }
}

}  // namespace

bool SameUnitFile(const std::string& oneName, const std::string& otherName)
{
    const fs::path one = Target(oneName);
    const fs::path other = Target(otherName);
    std::error_code error;
    return one == other || fs::equivalent(one, other, error);
}

TUnitFile::TUnitFile(const std::string& fileName) : fileName_(fileName), target_(Target(fileName)) {}

TUnitFile::~TUnitFile()
{
    std::error_code error;
    if (!beside_.empty())
        fs::remove(beside_, error);
}

bool TUnitFile::Replaces() const
{
    std::error_code error;
    return fs::is_regular_file(fs::symlink_status(target_, error));
}

bool TUnitFile::Open()
{
    std::error_code error;
    const fs::file_status target = fs::symlink_status(target_, error);
    if (fs::exists(target) && !fs::is_regular_file(target))
        return false;
    for (int tried = 0; tried < kMostNamesTried; ++tried) {
        fs::path beside = target_;
        beside += kBesideSuffix + (tried ? std::to_string(tried) : std::string());
        TOpenedFile created = OpenRegularFileSystemFile(beside.string(), O_WRONLY | O_CREAT | O_EXCL);
        if (!created.IsOpen() && created.Error() == EEXIST)
            continue;
        if (!created.IsOpen())
            return false;
        beside_ = beside;
        std::error_code modeError;
        if (fs::exists(target))
            fs::permissions(beside_, target.permissions(), modeError);
        return !modeError && HoldsSystemName(beside_, besideName_);
    }
    return false;
}

void TUnitFile::Write(TUnitWriter write, const ComponentDescription& description)
{
    try {
        TextModeWriter out(besideName_);
        write(out, description);
        out.Close();
    } catch (const Exception& failure) {
        // The user named the target; the file beside it goes again.
        std::string message = failure.Message();
        if (const std::size_t at = message.find(besideName_); at != std::string::npos)
            message.replace(at, besideName_.size(), fileName_);
        throw Exception(message);
    }
    FlushToDisk(beside_, fileName_);
}

void TUnitFile::PutInPlace()
{
    if (::rename(beside_.c_str(), target_.c_str()) != 0)
        throw Exception("Cannot replace file " + fileName_ + ": " + SystemErrorText(errno));
    beside_.clear();
}
