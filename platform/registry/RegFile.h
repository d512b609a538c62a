// One root key's REGEDIT4 file held in memory as the text it was read from:
// every line outside what a change touches is written back byte for byte.
// Serves TRegistry through the store that reads and replaces the file.
#pragma once

#include "platform/registry/RegSyntax.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

class TRegFile {
public:
    // An empty text gives an empty file; anything else must be REGEDIT4 whose
    // sections all lie under rootName. Throws ERegistryException naming the line.
    static TRegFile Parse(const std::string& text, const std::string& rootName);

    std::string Text() const;

    // Paths are relative to the root, components joined by backslashes; "" is the root.
    bool KeyExists(const std::string& path) const;
    void CreateKey(const std::string& path);
    std::optional<TRegValue> FindValue(const std::string& path, const std::string& name) const;
    std::vector<TRegValue> Values(const std::string& path) const;  // in the file's order
    void WriteString(const std::string& path, const std::string& name, const std::string& data);

private:
    struct Entry {
        std::string Text;  // the lines as read, line ends included
        std::optional<TRegValue> Value;  // set for a value entry
    };
    struct Section {
        std::string Path;
        std::string Head;  // the bracketed line as read
        std::vector<Entry> Entries;
    };

    // Where each key and each value of the current key was first given, by
    // their names with the letter case folded: a hand-edited file that gives
    // one twice is refused, since it does not say which of the two holds.
    struct FirstLines {
        std::unordered_map<std::string, int> Keys;
        std::unordered_map<std::string, int> Values;
    };

    explicit TRegFile(std::string rootName) : rootName_(std::move(rootName)) {}

    void AddLine(const std::string& raw, const std::string& logical, int lineNumber, FirstLines& firstLines);
    std::string SectionPath(std::string_view logical, int lineNumber) const;
    Section* FindSection(const std::string& path);
    const Section* FindSection(const std::string& path) const;
    Section& AppendSection(const std::string& path);
    std::string& LastText();

    std::string rootName_;
    std::string lineEnd_;
    std::string preamble_;  // the REGEDIT4 line and whatever precedes the first section
    std::vector<Section> sections_;
};
