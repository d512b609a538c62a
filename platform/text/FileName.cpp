// File names are converted by the shared Windows-1251 codec.
#include "platform/text/FileName.h"

#include "platform/text/Cp1251.h"
#include "platform/text/Exception.h"

std::string ToFileSystemName(std::string_view fileName)
{
    return Cp1251ToUtf8(fileName);
}

std::string FromFileSystemName(std::string_view systemName)
{
    try {
        return Utf8ToCp1251(systemName);
    } catch (const Exception& error) {
        throw Exception("Cannot use the file name " + FileSystemNameForMessage(systemName) + ": " + error.Message());
    }
}

std::string FileSystemNameForMessage(std::string_view systemName)
{
    return Utf8ToCp1251Approximately(systemName);
}
