// Writing a new, empty table. The file is written whole under a temporary name
// and then linked to its own name, which fails when that exists: a reader never
// meets a half-written header, and of two creators exactly one succeeds. Where
// the file system has no hard links, an exclusive create takes the link's place.
#include "platform/db/CreateTable.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/db/DbErrors.h"
#include "platform/db/DbfFormat.h"
#include "platform/db/TableFileName.h"
#include "platform/text/FileDescriptor.h"
#include "platform/text/FileName.h"
#include "platform/text/OpenFile.h"
#include "platform/text/SystemError.h"

namespace {

constexpr const char* kTemporarySuffix = ".XXXXXX";

[[noreturn]] void CannotCreate(const std::string& path, const std::string& why)
{
    throw EDatabaseError("Cannot create table " + path + ": " + why);
}

bool ValidFieldName(const std::string& name)
{
    if (name.empty() || name.size() > dbf::kMaxFieldNameLength)
        return false;
    for (char c : name)
        if (!(c >= 'A' && c <= 'Z') && !(c >= 'a' && c <= 'z') && !(c >= '0' && c <= '9') && c != '_')
            return false;
    return true;
}

std::string UpperCase(std::string text)
{
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

std::string Descriptor(const TFieldDef& field)
{
    std::string descriptor(dbf::kDescriptorSize, '\0');
    std::string name = UpperCase(field.Name);
    std::memcpy(descriptor.data(), name.data(), name.size());
    descriptor[dbf::kFieldTypeOffset] = dbf::kCharacterField;
    descriptor[dbf::kFieldWidthOffset] = static_cast<char>(field.Width);
    return descriptor;
}

std::string EmptyTable(const std::string& path, const std::vector<TFieldDef>& fields)
{
    if (fields.empty())
        CannotCreate(path, "no fields given");
    std::string descriptors;
    std::size_t recordLength = 1;
    for (const TFieldDef& field : fields) {
        if (!ValidFieldName(field.Name))
            CannotCreate(path, "the field name \"" + field.Name + "\" is not 1-10 letters, digits or '_'");
        if (field.Width < 1 || field.Width > dbf::kMaxCharacterWidth)
            CannotCreate(path, "the width " + std::to_string(field.Width) + " of field " + field.Name + " is not 1-" +
                                   std::to_string(dbf::kMaxCharacterWidth));
        for (std::size_t at = 0; at < descriptors.size(); at += dbf::kDescriptorSize)
            if (descriptors.compare(at, dbf::kFieldNameSize, Descriptor(field), 0, dbf::kFieldNameSize) == 0)
                CannotCreate(path, "the field " + field.Name + " is given twice");
        descriptors += Descriptor(field);
        recordLength += static_cast<std::size_t>(field.Width);
    }
    std::size_t headerLength = dbf::kHeaderSize + descriptors.size() + 1;
    if (headerLength > dbf::kMaxHeaderLength || recordLength > dbf::kMaxRecordLength)
        CannotCreate(path, "too many fields");

    std::string file(dbf::kHeaderSize, '\0');
    file[dbf::kVersionOffset] = static_cast<char>(dbf::kVersionDBase3);
    dbf::WriteUpdateDate(&file[dbf::kDateOffset]);
    dbf::WriteUInt16(&file[dbf::kHeaderLengthOffset], static_cast<std::uint16_t>(headerLength));
    dbf::WriteUInt16(&file[dbf::kRecordLengthOffset], static_cast<std::uint16_t>(recordLength));
    file[dbf::kLanguageDriverOffset] = static_cast<char>(dbf::kLanguageDriverCp1251);
    file += descriptors;
    file.push_back(static_cast<char>(dbf::kHeaderTerminator));
    file.push_back(static_cast<char>(dbf::kEndOfFile));
    return file;
}

void WriteWhole(int fd, const std::string& bytes, const std::string& path)
{
    if (int error = WriteAll(fd, bytes); error != 0)
        CannotCreate(path, SystemErrorText(error));
}

// mkstemp makes the file private; the table gets what any new file would.
mode_t ModeForNewFiles()
{
    mode_t mask = ::umask(0);
    ::umask(mask);
    return kNewFileMode & ~mask;
}

// vfat and CIFS without Unix extensions have neither hard links nor modes.
bool NoUnixFiles(int error)
{
    return error == EPERM || error == EOPNOTSUPP || error == ENOSYS;
}

// Gives false, having left nothing behind, where the file system has no hard links.
bool PlaceByLink(const std::string& path, const std::string& bytes)
{
    const std::string target = ToFileSystemName(path);
    std::string temporary = target + kTemporarySuffix;
    TFileDescriptor fd(::mkstemp(temporary.data()));
    if (fd.Get() < 0)
        CannotCreate(path, SystemErrorText(errno));
    try {
        WriteWhole(fd.Get(), bytes, path);
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    bool placed =
        ::fchmod(fd.Get(), ModeForNewFiles()) == 0 && fd.Close() == 0 && ::link(temporary.c_str(), target.c_str()) == 0;
    int error = errno;
    ::unlink(temporary.c_str());
    if (placed)
        return true;
    if (NoUnixFiles(error))
        return false;
    CannotCreate(path, error == EEXIST ? std::string("the file exists") : SystemErrorText(error));
}

// Still one creator of two wins; a reader may meet the file for the moment
// before its bytes are in, and is then told it is no valid table.
void CreateExclusively(const std::string& path, const std::string& bytes)
{
    TOpenedFile file = OpenRegularFile(path, O_WRONLY | O_CREAT | O_EXCL);
    if (!file.IsOpen())
        CannotCreate(path, file.Error() == EEXIST ? std::string("the file exists") : file.Failure());
    TFileDescriptor fd(file.Release());
    try {
        WriteWhole(fd.Get(), bytes, path);
        if (fd.Close() != 0)
            CannotCreate(path, SystemErrorText(errno));
    } catch (...) {
        ::unlink(ToFileSystemName(path).c_str());
        throw;
    }
}

}  // namespace

void CreateDBaseTable(const std::string& path, const std::vector<TFieldDef>& fields)
{
    std::string bytes = EmptyTable(path, fields);
    // The engine would open the new file in place of the old one.
    if (std::string existing = ExistingTableFile(path); existing != path)
        CannotCreate(path, "the table exists as " + existing);
    if (!PlaceByLink(path, bytes))
        CreateExclusively(path, bytes);
}
