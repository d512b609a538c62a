// Where a root key's REGEDIT4 file lives on this machine, reading it, and
// replacing it: under a lock shared by every process, the file is read again,
// changed, written beside the old one, flushed and renamed over it.
#pragma once

#include "platform/registry/RegFile.h"

#include <filesystem>
#include <functional>
#include <string>

// $XDG_CONFIG_HOME (else ~/.config), in the platform layer's own folder.
std::filesystem::path RegistryFolder();

class TRegStore {
public:
    explicit TRegStore(const std::string& rootName);

    // A missing file reads as an empty one. Throws ERegistryException naming
    // the file when it cannot be read (not a regular file, too large for the
    // memory or for a registry) or parsed.
    TRegFile Load() const;
    // Applies change to the file as it stands now; a file that cannot be
    // parsed is left as it is. Throws ERegistryException naming what failed.
    void Update(const std::function<void(TRegFile&)>& change) const;

    const std::filesystem::path& FilePath() const { return file_; }

private:
    TRegFile Parse(std::string text) const;
    void Replace(const std::string& text) const;

    std::string rootName_;
    std::filesystem::path folder_;
    std::filesystem::path file_;
};
