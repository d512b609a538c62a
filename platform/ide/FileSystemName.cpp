// File names through the one codec: decoded from Windows-1251, encoded in the
// locale's encoding, as the file system names files.
#include "platform/ide/FileSystemName.h"

#include <QString>

#include "platform/forms/Cp1251.h"

std::string FileSystemName(const std::string& fileName)
{
    return FromCp1251(fileName).toLocal8Bit().toStdString();
}
