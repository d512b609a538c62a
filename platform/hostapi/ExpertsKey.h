// Where the IDE takes its experts from: under HKEY_CURRENT_USER, each string
// value of this key is one expert, named by the value, its data the library's
// file name. The installer writes such a value and the IDE reads the key.
#pragma once

// From the root key, as TRegistry::OpenKey takes it on a registry with no key open.
inline constexpr const char* kExpertsKey = "Software\\Borland\\C++Builder\\1.0\\Experts";
