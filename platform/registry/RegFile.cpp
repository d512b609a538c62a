// Reading a REGEDIT4 file into sections and entries that keep their own text,
// and the few edits the registry makes: a new key, a new or replaced string
// value. New lines take the line end that the file already uses.
#include "platform/registry/RegFile.h"

#include "platform/registry/ERegistryException.h"
#include "platform/text/CaseFolding.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace {

constexpr std::string_view kHeader = "REGEDIT4";
constexpr std::string_view kWindowsLineEnd = "\r\n";
constexpr std::string_view kBlanks = " \t";
constexpr char kPathSeparator = '\\';
constexpr char kContinuation = '\\';
constexpr char kComment = ';';
constexpr char kSectionOpen = '[';
constexpr char kSectionClose = ']';
constexpr char kDeletionMark = '-';

std::string_view WithoutLineEnd(std::string_view line)
{
    if (line.ends_with('\n'))
        line.remove_suffix(1);
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    return line;
}

std::string_view Trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// An entry's text without its leading blanks and its last line end.
std::string_view Logical(std::string_view raw)
{
    return Trimmed(WithoutLineEnd(raw));
}

// Where the physical line that starts at start ends, past its line end.
std::size_t NextLineStart(std::string_view text, std::size_t start)
{
    const std::size_t end = text.find('\n', start);
    return end == std::string_view::npos ? text.size() : end + 1;
}

std::string DetectLineEnd(std::string_view text)
{
    const std::string_view first = text.substr(0, NextLineStart(text, 0));
    if (!first.ends_with('\n') || first.ends_with(kWindowsLineEnd))
        return std::string(kWindowsLineEnd);
    return "\n";
}

bool IsValueLine(std::string_view logical)
{
    return logical.starts_with('"') || logical.starts_with('@');
}

bool ContinuesOnNextLine(std::string_view line)
{
    return Logical(line).ends_with(kContinuation);
}

[[noreturn]] void FailAtLine(int lineNumber, const std::string& what)
{
    throw ERegistryException("line " + std::to_string(lineNumber) + ": " + what);
}

std::string ValueLabel(std::string_view name)
{
    return name.empty() ? std::string("the default value @") : "the value \"" + ShownInMessage(name) + "\"";
}

struct FoldedHash {
    std::size_t operator()(std::string_view text) const { return FoldedCaseHash(text); }
};

struct SameFolded {
    bool operator()(std::string_view a, std::string_view b) const { return SameTextIgnoringCase(a, b); }
};

using NameLines = std::unordered_map<std::string_view, int, FoldedHash, SameFolded>;

// Notes where name is first given; a second time is an error, which what()
// names only then.
template <typename What>
void CheckFirstTime(NameLines& firstLines, std::string_view name, int lineNumber, What what)
{
    const auto [first, isNew] = firstLines.try_emplace(name, lineNumber);
    if (!isNew)
        FailAtLine(lineNumber,
                   what() + " is given a second time (first at line " + std::to_string(first->second) + ")");
}

}  // namespace

// Where each key and each value of the current key was first given, by their
// names with the letter case folded: a hand-edited file that gives one twice
// is refused, since it does not say which of the two holds. The names are
// views of the text, or of the unescaped names kept here.
struct TRegFile::FirstLines {
    NameLines Keys;
    NameLines Values;
    std::deque<std::string> UnescapedNames;
};

TRegFile::TRegFile(std::string text, std::string rootName)
    : text_(std::make_unique<const std::string>(std::move(text))), rootName_(std::move(rootName))
{
}

TRegFile TRegFile::Parse(std::string text, const std::string& rootName)
{
    TRegFile file(std::move(text), rootName);
    const std::string_view all = *file.text_;
    file.lineEnd_ = DetectLineEnd(all);
    bool headerSeen = false;
    FirstLines firstLines;
    int lineNumber = 0;
    for (std::size_t start = 0; start < all.size();) {
        const int firstLine = ++lineNumber;
        std::size_t lineStart = start;
        std::size_t end = NextLineStart(all, start);
        if (IsValueLine(Logical(all.substr(start, end - start)))) {
            while (ContinuesOnNextLine(all.substr(lineStart, end - lineStart)) && end < all.size()) {
                lineStart = end;
                end = NextLineStart(all, end);
                ++lineNumber;
            }
        }
        const std::string_view raw = all.substr(start, end - start);
        start = end;
        const std::string_view logical = Logical(raw);
        if (!headerSeen && !logical.empty()) {
            if (logical != kHeader)
                FailAtLine(firstLine, "the file does not start with " + std::string(kHeader));
            headerSeen = true;
            file.KeepAsRead(raw);
            continue;
        }
        file.AddLine(raw, logical, firstLine, firstLines);
    }
    if (!headerSeen)
        file.preamble_ = {{file.Added(std::string(kHeader) + file.lineEnd_ + file.lineEnd_), false}};
    return file;
}

void TRegFile::AddLine(std::string_view raw, std::string_view logical, int lineNumber, FirstLines& firstLines)
{
    if (logical.empty() || logical.starts_with(kComment)) {
        KeepAsRead(raw);
    } else if (logical.starts_with(kSectionOpen)) {
        const std::string_view path = SectionPath(logical, lineNumber);
        CheckFirstTime(firstLines.Keys, path, lineNumber, [&] { return "the key " + ShownInMessage(logical); });
        firstLines.Values.clear();
        sections_.push_back({path, raw, {}});
    } else if (IsValueLine(logical)) {
        if (sections_.empty())
            FailAtLine(lineNumber, "a value stands before any key");
        std::string unescaped;
        std::string_view name;
        try {
            name = CheckValueEntry(logical, unescaped);
        } catch (const ERegistryException& error) {
            FailAtLine(lineNumber, error.Message());
        }
        if (!unescaped.empty() && name.data() == unescaped.data())
            name = firstLines.UnescapedNames.emplace_back(std::move(unescaped));
        CheckFirstTime(firstLines.Values, name, lineNumber, [&] { return ValueLabel(name) + " of its key"; });
        sections_.back().Entries.push_back({raw, true});
    } else {
        FailAtLine(lineNumber, "neither a key, a value nor a comment");
    }
}

// Lines that no change touches stay one piece, however many they are.
void TRegFile::KeepAsRead(std::string_view raw)
{
    std::vector<Entry>& entries = LastEntries();
    if (!entries.empty() && !entries.back().IsValue && entries.back().Text.end() == raw.begin())
        entries.back().Text = std::string_view(entries.back().Text.data(), entries.back().Text.size() + raw.size());
    else
        entries.push_back({raw, false});
}

std::string_view TRegFile::SectionPath(std::string_view logical, int lineNumber) const
{
    if (!logical.ends_with(kSectionClose))
        FailAtLine(lineNumber, "a key has no closing bracket");
    const std::string_view key = logical.substr(1, logical.size() - 2);
    if (key.starts_with(kDeletionMark))
        FailAtLine(lineNumber, "a key deletion has no place in a kept registry");
    const std::string_view root = key.substr(0, rootName_.size());
    const bool underRoot =
        SameTextIgnoringCase(root, rootName_) && (key.size() == root.size() || key[root.size()] == kPathSeparator);
    if (!underRoot)
        FailAtLine(lineNumber, "a key lies outside " + rootName_);
    if (key.size() > kMaxRegistryText)
        FailAtLine(lineNumber, "a key name of " + std::to_string(key.size()) + " bytes, longer than a name may be (" +
                                   std::to_string(kMaxRegistryText) + ")");
    return key.substr(std::min(key.size(), root.size() + 1));
}

std::string TRegFile::Text() const
{
    std::size_t size = 0;
    auto count = [&](const std::vector<Entry>& entries) {
        for (const Entry& entry : entries)
            size += entry.Text.size();
    };
    count(preamble_);
    for (const Section& section : sections_) {
        size += section.Head.size();
        count(section.Entries);
    }
    std::string text;
    text.reserve(size);
    auto append = [&](const std::vector<Entry>& entries) {
        for (const Entry& entry : entries)
            text += entry.Text;
    };
    append(preamble_);
    for (const Section& section : sections_) {
        text += section.Head;
        append(section.Entries);
    }
    return text;
}

bool TRegFile::KeyExists(std::string_view path) const
{
    if (path.empty())
        return true;
    return std::any_of(sections_.begin(), sections_.end(), [&](const Section& section) {
        return SameTextIgnoringCase(section.Path.substr(0, path.size()), path) &&
               (section.Path.size() == path.size() || section.Path[path.size()] == kPathSeparator);
    });
}

void TRegFile::CreateKey(const std::string& path)
{
    if (!KeyExists(path))
        AppendSection(path);
}

namespace {

bool IsValueNamed(std::string_view entryText, std::string_view name)
{
    std::string unescaped;
    return SameTextIgnoringCase(ValueEntryName(Logical(entryText), unescaped), name);
}

}  // namespace

std::optional<TRegValue> TRegFile::FindValue(const std::string& path, const std::string& name) const
{
    const Section* section = FindSection(path);
    if (section == nullptr)
        return std::nullopt;
    for (const Entry& entry : section->Entries) {
        if (entry.IsValue && IsValueNamed(entry.Text, name))
            return ParseValueEntry(Logical(entry.Text));
    }
    return std::nullopt;
}

std::vector<TRegValue> TRegFile::Values(const std::string& path) const
{
    std::vector<TRegValue> values;
    if (const Section* section = FindSection(path)) {
        for (const Entry& entry : section->Entries) {
            if (entry.IsValue)
                values.push_back(ParseValueEntry(Logical(entry.Text)));
        }
    }
    return values;
}

void TRegFile::WriteString(const std::string& path, const std::string& name, const std::string& data)
{
    Section* section = FindSection(path);
    if (section == nullptr)
        section = &AppendSection(path);
    std::string written = FormatStringValue(name, data, lineEnd_);
    std::vector<Entry>& entries = section->Entries;
    auto same = std::find_if(entries.begin(), entries.end(),
                             [&](const Entry& entry) { return entry.IsValue && IsValueNamed(entry.Text, name); });
    if (same != entries.end()) {
        if (same->Text != written) {
            same->Text = Added(std::move(written));
            changed_ = true;
        }
        return;
    }
    // A new value goes after the key's last value, before the blank line that ends the key.
    auto lastValue = std::find_if(entries.rbegin(), entries.rend(), [](const Entry& entry) { return entry.IsValue; });
    auto at = lastValue.base();
    const std::string_view before = at == entries.begin() ? section->Head : std::prev(at)->Text;
    if (!before.ends_with('\n'))
        at = std::next(entries.insert(at, {Added(lineEnd_), false}));
    entries.insert(at, {Added(std::move(written)), true});
    changed_ = true;
}

const TRegFile::Section* TRegFile::FindSection(std::string_view path) const
{
    auto found = std::find_if(sections_.begin(), sections_.end(),
                              [&](const Section& section) { return SameTextIgnoringCase(section.Path, path); });
    return found == sections_.end() ? nullptr : &*found;
}

TRegFile::Section* TRegFile::FindSection(std::string_view path)
{
    return const_cast<Section*>(std::as_const(*this).FindSection(path));
}

TRegFile::Section& TRegFile::AppendSection(const std::string& path)
{
    if (!EndsWith("\n"))
        LastEntries().push_back({Added(lineEnd_), false});
    if (!EndsWith(lineEnd_ + lineEnd_))
        LastEntries().push_back({Added(lineEnd_), false});
    const std::string key = path.empty() ? rootName_ : rootName_ + kPathSeparator + path;
    changed_ = true;
    return sections_.emplace_back(
        Section{Added(path), Added(kSectionOpen + key + kSectionClose + lineEnd_), {{Added(lineEnd_), false}}});
}

std::vector<TRegFile::Entry>& TRegFile::LastEntries()
{
    return sections_.empty() ? preamble_ : sections_.back().Entries;
}

bool TRegFile::EndsWith(std::string_view suffix) const
{
    std::string tail;  // the file's last bytes, gathered from its last piece backwards
    auto gather = [&](std::string_view piece) {
        tail.insert(0, piece.substr(piece.size() - std::min(piece.size(), suffix.size() - tail.size())));
        return tail.size() == suffix.size();
    };
    auto gatherAll = [&](const std::vector<Entry>& entries) {
        return std::any_of(entries.rbegin(), entries.rend(), [&](const Entry& entry) { return gather(entry.Text); });
    };
    bool gathered = std::any_of(sections_.rbegin(), sections_.rend(), [&](const Section& section) {
        return gatherAll(section.Entries) || gather(section.Head);
    });
    gathered = gathered || gatherAll(preamble_);
    return gathered && tail == suffix;
}

std::string_view TRegFile::Added(std::string text)
{
    return added_.emplace_back(std::move(text));
}
