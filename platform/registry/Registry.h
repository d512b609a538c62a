// TRegistry, the platform's registry class: a root key (HKEY_CURRENT_USER
// unless told otherwise), one open key below it, and its string values. Serves
// the installer, which writes the experts' value, and the IDE, which reads it.
#pragma once

#include "platform/registry/ERegistryException.h"
#include "platform/text/Strings.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

enum HKEY : std::uint32_t { HKEY_CURRENT_USER = 0x80000001 };

// One value of a key read whole: its string data, or why it has none.
struct TRegStringValue {
    std::string Name;
    std::string Data;
    std::string Error;  // empty for a string value
};

class TRegistry {
public:
    HKEY RootKey = HKEY_CURRENT_USER;

    // A key starting with a backslash is taken from the root, any other from
    // the open key. Gives false when the key does not exist and canCreate is
    // false; throws ERegistryException when it cannot be read or created.
    bool OpenKey(const std::string& key, bool canCreate);
    std::string CurrentPath() const { return currentPath_; }

    // The empty name is the key's default value. Without an open key these
    // work on the root key itself. A name or a string longer than
    // kMaxRegistryText is neither written nor read.
    void WriteString(const std::string& name, const std::string& value);
    std::string ReadString(const std::string& name) const;  // "" when there is no such value
    bool ValueExists(const std::string& name) const;
    void GetValueNames(TStrings& strings) const;  // replaces what strings held
    // Every value of the key (named as OpenKey takes it) from one reading of
    // the file, in the file's order; nullopt when the key does not exist.
    std::optional<std::vector<TRegStringValue>> ReadStringValues(const std::string& key) const;

private:
    std::string currentPath_;
};
