// One root key's REGEDIT4 file held in memory as the text it was read from:
// every line outside what a change touches is written back byte for byte.
// Serves TRegistry through the store that reads and replaces the file.
#pragma once

#include "platform/registry/RegSyntax.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The file's pieces are views of the text as read, or of the few texts a
// change adds: the file takes little more memory than its own size, however
// its lines are shaped, and a value's data is decoded only when asked for.
class TRegFile {
public:
    // An empty text gives an empty file; anything else must be REGEDIT4 whose
    // sections all lie under rootName. Throws ERegistryException naming the line.
    static TRegFile Parse(std::string text, const std::string& rootName);

    TRegFile(TRegFile&&) = default;
    TRegFile& operator=(TRegFile&&) = default;

    std::string Text() const;
    bool Changed() const { return changed_; }

    // Paths are relative to the root, components joined by backslashes; "" is the root.
    bool KeyExists(std::string_view path) const;
    void CreateKey(const std::string& path);
    std::optional<TRegValue> FindValue(const std::string& path, const std::string& name) const;
    std::vector<TRegValue> Values(const std::string& path) const;  // in the file's order
    void WriteString(const std::string& path, const std::string& name, const std::string& data);

private:
    struct Entry {
        std::string_view Text;  // the lines as read, line ends included
        bool IsValue;
    };
    struct Section {
        std::string_view Path;
        std::string_view Head;  // the bracketed line as read
        std::vector<Entry> Entries;
    };
    struct FirstLines;

    TRegFile(std::string text, std::string rootName);

    void KeepAsRead(std::string_view raw);
    void AddLine(std::string_view raw, std::string_view logical, int lineNumber, FirstLines& firstLines);
    std::string_view SectionPath(std::string_view logical, int lineNumber) const;
    const Section* FindSection(std::string_view path) const;
    Section* FindSection(std::string_view path);
    Section& AppendSection(const std::string& path);
    std::vector<Entry>& LastEntries();
    bool EndsWith(std::string_view suffix) const;
    std::string_view Added(std::string text);

    std::unique_ptr<const std::string> text_;  // on the heap, so that views of it survive a move
    std::deque<std::string> added_;  // a deque keeps its elements in place as it grows
    std::string rootName_;
    std::string lineEnd_;
    std::vector<Entry> preamble_;  // the REGEDIT4 line and whatever precedes the first section
    std::vector<Section> sections_;
    bool changed_ = false;
};
