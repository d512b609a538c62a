// One generated file of the new component, written so that a failure leaves
// every file as it was: it is written beside the file it replaces and put in
// place by a rename only once both files are written. A replaced file keeps its
// mode, and a symbolic link keeps leading to the file written through it.
#pragma once

#include <filesystem>
#include <string>

#include "Expert/writer/ComponentDescription.h"
#include "platform/text/TextFile.h"

using TUnitWriter = void (*)(TextModeWriter& out, const ComponentDescription& description);

// Whether two names lead to one file once made absolute and their links resolved.
bool SameUnitFile(const std::string& oneName, const std::string& otherName);

class TUnitFile {
public:
    explicit TUnitFile(const std::string& fileName);  // the system's name, as the user gave it
    ~TUnitFile();  // removes what was written and not put in place
    TUnitFile(const TUnitFile&) = delete;
    TUnitFile& operator=(const TUnitFile&) = delete;

    // Whether the name leads to a regular file that exists, which writing replaces.
    bool Replaces() const;

    // Creates the file beside the target; false when the target is there and no
    // regular file, or nothing can be created beside it.
    bool Open();

    // Writes and flushes it to the disk; an Exception naming the file on failure.
    void Write(TUnitWriter write, const ComponentDescription& description);

    // The rename over the target; an Exception naming the file on failure.
    void PutInPlace();

private:
    std::string fileName_;
    std::filesystem::path target_;  // where the name leads, in the file system's encoding
    std::filesystem::path beside_;  // empty while nothing is there
    std::string besideName_;  // the same in the system's encoding
};
