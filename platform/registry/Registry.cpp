// TRegistry over the REGEDIT4 file of its root key. Every call reads the file
// as it stands, so that what other processes wrote in between is seen, and
// every change is one locked update of the file.
#include "platform/registry/Registry.h"

#include "platform/registry/RegStore.h"

#include <optional>
#include <utility>

namespace {

constexpr char kPathSeparator = '\\';

std::string RootName(HKEY root)
{
    if (root == HKEY_CURRENT_USER)
        return "HKEY_CURRENT_USER";
    throw ERegistryException("Root key " + std::to_string(static_cast<std::uint32_t>(root)) +
                             " is not kept on this machine");
}

// The key's path from the root, with no separator at either end.
std::string ResolvedPath(const std::string& key, const std::string& currentPath)
{
    std::string path = key;
    const bool fromRoot = path.starts_with(kPathSeparator);
    if (fromRoot)
        path.erase(0, 1);
    if (path.ends_with(kPathSeparator))
        path.pop_back();
    const bool hasEmptyPart =
        path.starts_with(kPathSeparator) || path.ends_with(kPathSeparator) || path.find("\\\\") != std::string::npos;
    if (hasEmptyPart || path.find_first_of("\r\n") != std::string::npos || path.size() > kMaxRegistryText)
        throw ERegistryException("Invalid registry key name \"" + ShownInMessage(key) + "\"");
    if (fromRoot || currentPath.empty())
        return path;
    return path.empty() ? currentPath : currentPath + kPathSeparator + path;
}

std::string DataTypeError(const std::string& name)
{
    return "Invalid data type for '" + ShownInMessage(name) + "'";
}

std::string TooLongError(const std::string& what, const std::string& text, std::size_t size)
{
    return what + " '" + ShownInMessage(text) + "' holds " + std::to_string(size) +
           " bytes, more than the registry takes (" + std::to_string(kMaxRegistryText) + ")";
}

// Why the value cannot be read as a string; empty when it can.
std::string StringError(const TRegValue& value)
{
    if (value.DataType == TRegDataType::Other)
        return DataTypeError(value.Name);
    if (value.DataSize > kMaxRegistryText)
        return TooLongError("The value", value.Name, value.DataSize);
    return {};
}

}  // namespace

bool TRegistry::OpenKey(const std::string& key, bool canCreate)
{
    const std::string path = ResolvedPath(key, currentPath_);
    TRegStore store(RootName(RootKey));
    if (canCreate)
        store.Update([&](TRegFile& file) { file.CreateKey(path); });
    else if (!store.Load().KeyExists(path))
        return false;
    currentPath_ = path;
    return true;
}

void TRegistry::WriteString(const std::string& name, const std::string& value)
{
    if (name.size() > kMaxRegistryText)
        throw ERegistryException(TooLongError("The value name", name, name.size()));
    if (value.size() > kMaxRegistryText)
        throw ERegistryException(TooLongError("The value", name, value.size()));
    TRegStore(RootName(RootKey)).Update([&](TRegFile& file) { file.WriteString(currentPath_, name, value); });
}

std::string TRegistry::ReadString(const std::string& name) const
{
    const std::optional<TRegValue> value = TRegStore(RootName(RootKey)).Load().FindValue(currentPath_, name);
    if (!value)
        return {};
    if (const std::string error = StringError(*value); !error.empty())
        throw ERegistryException(error);
    return value->Data;
}

bool TRegistry::ValueExists(const std::string& name) const
{
    return TRegStore(RootName(RootKey)).Load().FindValue(currentPath_, name).has_value();
}

void TRegistry::GetValueNames(TStrings& strings) const
{
    strings.Clear();
    for (const TRegValue& value : TRegStore(RootName(RootKey)).Load().Values(currentPath_))
        strings.Add(value.Name);
}

std::optional<std::vector<TRegStringValue>> TRegistry::ReadStringValues(const std::string& key) const
{
    const std::string path = ResolvedPath(key, currentPath_);
    const TRegFile file = TRegStore(RootName(RootKey)).Load();
    if (!file.KeyExists(path))
        return std::nullopt;
    std::vector<TRegStringValue> values;
    for (TRegValue& value : file.Values(path)) {
        std::string error = StringError(value);
        values.push_back(
            {std::move(value.Name), error.empty() ? std::move(value.Data) : std::string(), std::move(error)});
    }
    return values;
}
