// Module text from disk, through the platform's opening of regular files: a
// FIFO or a device never hangs the IDE.
#include "platform/ide/ModuleText.h"

#include <fcntl.h>

#include <cerrno>

#include "platform/forms/QtText.h"
#include "platform/text/Exception.h"
#include "platform/text/OpenFile.h"
#include "platform/text/SystemError.h"

namespace {

[[noreturn]] void Fail(const std::string& fileName, const std::string& reason)
{
    throw Exception("Cannot open module \"" + fileName + "\": " + reason);
}

std::string ReadBytes(const std::string& fileName)
{
    const TOpenedFile file = OpenRegularFile(fileName, O_RDONLY);
    if (!file.IsOpen())
        Fail(fileName, file.Failure());
    std::string bytes;
    if (!ReadToEnd(file.Descriptor(), bytes))
        Fail(fileName, SystemErrorText(errno));
    return bytes;
}

}  // namespace

QString ReadModuleText(const std::string& fileName)
{
    return FromCp1251(ReadBytes(fileName));
}
