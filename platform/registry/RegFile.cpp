// Reading a REGEDIT4 file into sections and entries that keep their own text,
// and the few edits the registry makes: a new key, a new or replaced string
// value. New lines take the line end that the file already uses.
#include "platform/registry/RegFile.h"

#include "platform/registry/ERegistryException.h"

#include <algorithm>
#include <array>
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

// Key and value names are compared without regard to letter case, as Windows
// does, Cyrillic included; a name is stored as it was first written.
constexpr std::array<std::pair<unsigned char, unsigned char>, 15> kCp1251CasePairs{{
    {0x80, 0x90},
    {0x81, 0x83},
    {0x8A, 0x9A},
    {0x8C, 0x9C},
    {0x8D, 0x9D},
    {0x8E, 0x9E},
    {0x8F, 0x9F},
    {0xA1, 0xA2},
    {0xA3, 0xBC},
    {0xA5, 0xB4},
    {0xA8, 0xB8},
    {0xAA, 0xBA},
    {0xAF, 0xBF},
    {0xB2, 0xB3},
    {0xBD, 0xBE},
}};
constexpr unsigned char kCp1251UpperFirst = 0xC0;
constexpr unsigned char kCp1251UpperLast = 0xDF;
constexpr unsigned char kCaseDistance = 0x20;

unsigned char FoldCase(unsigned char c)
{
    if ((c >= 'A' && c <= 'Z') || (c >= kCp1251UpperFirst && c <= kCp1251UpperLast))
        return static_cast<unsigned char>(c + kCaseDistance);
    for (auto [upper, lower] : kCp1251CasePairs) {
        if (c == upper)
            return lower;
    }
    return c;
}

std::string FoldedName(std::string_view name)
{
    std::string folded(name);
    for (char& c : folded)
        c = static_cast<char>(FoldCase(static_cast<unsigned char>(c)));
    return folded;
}

bool SameName(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return FoldCase(static_cast<unsigned char>(x)) == FoldCase(static_cast<unsigned char>(y));
    });
}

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

// The physical lines of the text, each with its line end.
std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        end = end == std::string::npos ? text.size() : end + 1;
        lines.push_back(text.substr(start, end - start));
        start = end;
    }
    return lines;
}

std::string DetectLineEnd(const std::vector<std::string>& lines)
{
    if (lines.empty() || !lines.front().ends_with('\n'))
        return std::string(kWindowsLineEnd);
    return lines.front().ends_with(kWindowsLineEnd) ? std::string(kWindowsLineEnd) : std::string("\n");
}

bool IsValueLine(std::string_view logical)
{
    return logical.starts_with('"') || logical.starts_with('@');
}

bool ContinuesOnNextLine(std::string_view line)
{
    return Trimmed(WithoutLineEnd(line)).ends_with(kContinuation);
}

void EnsureLineEnd(std::string& text, const std::string& lineEnd)
{
    if (!text.empty() && !text.ends_with('\n'))
        text += lineEnd;
}

[[noreturn]] void FailAtLine(int lineNumber, const std::string& what)
{
    throw ERegistryException("line " + std::to_string(lineNumber) + ": " + what);
}

// Notes where name is first given; a second time is an error.
void CheckFirstTime(std::unordered_map<std::string, int>& firstLines, std::string_view name, int lineNumber,
                    const std::string& what)
{
    const auto [first, isNew] = firstLines.try_emplace(FoldedName(name), lineNumber);
    if (!isNew)
        FailAtLine(lineNumber, what + " is given a second time (first at line " + std::to_string(first->second) + ")");
}

std::string ValueLabel(const std::string& name)
{
    return name.empty() ? std::string("the default value @") : "the value \"" + name + "\"";
}

}  // namespace

TRegFile TRegFile::Parse(const std::string& text, const std::string& rootName)
{
    TRegFile file(rootName);
    const std::vector<std::string> lines = SplitLines(text);
    file.lineEnd_ = DetectLineEnd(lines);
    bool headerSeen = false;
    FirstLines firstLines;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int lineNumber = static_cast<int>(i) + 1;
        std::string raw = lines[i];
        std::string logical(Trimmed(WithoutLineEnd(raw)));
        // A hex list goes on over the following lines while a line ends in a backslash.
        while (IsValueLine(logical) && ContinuesOnNextLine(lines[i]) && i + 1 < lines.size()) {
            logical.pop_back();
            raw += lines[++i];
            logical += Trimmed(WithoutLineEnd(lines[i]));
        }
        if (!headerSeen && !logical.empty()) {
            if (logical != kHeader)
                FailAtLine(lineNumber, "the file does not start with " + std::string(kHeader));
            headerSeen = true;
            file.preamble_ += raw;
            continue;
        }
        file.AddLine(raw, logical, lineNumber, firstLines);
    }
    if (!headerSeen)
        file.preamble_ = std::string(kHeader) + file.lineEnd_ + file.lineEnd_;
    return file;
}

void TRegFile::AddLine(const std::string& raw, const std::string& logical, int lineNumber, FirstLines& firstLines)
{
    if (logical.empty() || logical.starts_with(kComment)) {
        if (sections_.empty())
            preamble_ += raw;
        else
            sections_.back().Entries.push_back({raw, std::nullopt});
    } else if (logical.starts_with(kSectionOpen)) {
        std::string path = SectionPath(logical, lineNumber);
        CheckFirstTime(firstLines.Keys, path, lineNumber, "the key " + logical);
        firstLines.Values.clear();
        sections_.push_back({std::move(path), raw, {}});
    } else if (IsValueLine(logical)) {
        if (sections_.empty())
            FailAtLine(lineNumber, "a value stands before any key");
        TRegValue value;
        try {
            value = ParseValueEntry(logical);
        } catch (const ERegistryException& error) {
            FailAtLine(lineNumber, error.Message());
        }
        CheckFirstTime(firstLines.Values, value.Name, lineNumber, ValueLabel(value.Name) + " of its key");
        sections_.back().Entries.push_back({raw, std::move(value)});
    } else {
        FailAtLine(lineNumber, "neither a key, a value nor a comment");
    }
}

std::string TRegFile::SectionPath(std::string_view logical, int lineNumber) const
{
    if (!logical.ends_with(kSectionClose))
        FailAtLine(lineNumber, "a key has no closing bracket");
    const std::string_view key = logical.substr(1, logical.size() - 2);
    if (key.starts_with(kDeletionMark))
        FailAtLine(lineNumber, "a key deletion has no place in a kept registry");
    const std::string_view root = key.substr(0, rootName_.size());
    const bool underRoot =
        SameName(root, rootName_) && (key.size() == root.size() || key[root.size()] == kPathSeparator);
    if (!underRoot)
        FailAtLine(lineNumber, "a key lies outside " + rootName_);
    return std::string(key.substr(std::min(key.size(), root.size() + 1)));
}

std::string TRegFile::Text() const
{
    std::string text = preamble_;
    for (const Section& section : sections_) {
        text += section.Head;
        for (const Entry& entry : section.Entries)
            text += entry.Text;
    }
    return text;
}

bool TRegFile::KeyExists(const std::string& path) const
{
    if (path.empty())
        return true;
    return std::any_of(sections_.begin(), sections_.end(), [&](const Section& section) {
        const std::string_view head = std::string_view(section.Path).substr(0, path.size());
        return SameName(head, path) &&
               (section.Path.size() == path.size() || section.Path[path.size()] == kPathSeparator);
    });
}

void TRegFile::CreateKey(const std::string& path)
{
    if (!KeyExists(path))
        AppendSection(path);
}

std::optional<TRegValue> TRegFile::FindValue(const std::string& path, const std::string& name) const
{
    const Section* section = FindSection(path);
    if (section == nullptr)
        return std::nullopt;
    for (const Entry& entry : section->Entries) {
        if (entry.Value && SameName(entry.Value->Name, name))
            return entry.Value;
    }
    return std::nullopt;
}

std::vector<TRegValue> TRegFile::Values(const std::string& path) const
{
    std::vector<TRegValue> values;
    if (const Section* section = FindSection(path)) {
        for (const Entry& entry : section->Entries) {
            if (entry.Value)
                values.push_back(*entry.Value);
        }
    }
    return values;
}

void TRegFile::WriteString(const std::string& path, const std::string& name, const std::string& data)
{
    Section* section = FindSection(path);
    if (section == nullptr)
        section = &AppendSection(path);
    Entry written{FormatStringValue(name, data, lineEnd_), TRegValue{name, TRegDataType::String, data}};
    std::vector<Entry>& entries = section->Entries;
    auto same = std::find_if(entries.begin(), entries.end(),
                             [&](const Entry& entry) { return entry.Value && SameName(entry.Value->Name, name); });
    if (same != entries.end()) {
        *same = std::move(written);
        return;
    }
    // A new value goes after the key's last value, before the blank line that ends the key.
    auto lastValue =
        std::find_if(entries.rbegin(), entries.rend(), [](const Entry& entry) { return entry.Value.has_value(); });
    auto at = lastValue.base();
    EnsureLineEnd(at == entries.begin() ? section->Head : std::prev(at)->Text, lineEnd_);
    entries.insert(at, std::move(written));
}

const TRegFile::Section* TRegFile::FindSection(const std::string& path) const
{
    auto found = std::find_if(sections_.begin(), sections_.end(),
                              [&](const Section& section) { return SameName(section.Path, path); });
    return found == sections_.end() ? nullptr : &*found;
}

TRegFile::Section* TRegFile::FindSection(const std::string& path)
{
    return const_cast<Section*>(std::as_const(*this).FindSection(path));
}

TRegFile::Section& TRegFile::AppendSection(const std::string& path)
{
    std::string& last = LastText();
    EnsureLineEnd(last, lineEnd_);
    if (!Text().ends_with(lineEnd_ + lineEnd_))
        last += lineEnd_;
    const std::string key = path.empty() ? rootName_ : rootName_ + kPathSeparator + path;
    return sections_.emplace_back(
        Section{path, kSectionOpen + key + kSectionClose + lineEnd_, {{lineEnd_, std::nullopt}}});
}

std::string& TRegFile::LastText()
{
    if (sections_.empty())
        return preamble_;
    Section& last = sections_.back();
    return last.Entries.empty() ? last.Head : last.Entries.back().Text;
}
