// The statement reader takes the text reader's buffer in runs: a run of bytes
// that only get stored is appended at once, comments and dropped lines are
// searched with memchr. The order of the tests in ScanStatement is what decides
// the odd cases (a brace right after a comment is not counted, a '#' after a
// comment is text).
#include "scanner/StatementReader.h"

#include <array>
#include <cstring>
#include <string_view>

#include "scanner/Token.h"

namespace {

constexpr int kEndOfFile = TextModeReader::kEndOfFile;
constexpr std::string_view kRemovedLabels[] = {"public:", "private:", "protected:"};
constexpr size_t kByteValues = 256;

// Bytes that, once a statement has begun, only get stored: none of the steps of
// ReadStatement but the append applies to them. The hot loop's fast path.
constexpr std::array<bool, kByteValues> kStoredOnly = [] {
    std::array<bool, kByteValues> stored{};
    stored.fill(true);
    for (unsigned char c : std::string_view("{};/*:\n"))
        stored[c] = false;
    return stored;
}();

const unsigned char* Find(const unsigned char* next, const unsigned char* end, unsigned char c)
{
    const void* found = std::memchr(next, c, end - next);
    return found ? static_cast<const unsigned char*>(found) : end;
}

// Moves next past the "*/" that closes a comment, or to end when the bytes run
// out first; previous is the byte before next, 0 at the comment's start, so
// that the '*' of the opening "/*" does not count and "/*/" stays open.
bool PassComment(const unsigned char*& next, const unsigned char* end, int& previous)
{
    while (next != end) {
        const unsigned char* slash = Find(next, end, '/');
        if (slash == end) {
            previous = end[-1];
            next = end;
            return false;
        }
        const int before = slash == next ? previous : slash[-1];
        next = slash + 1;
        previous = '/';
        if (before == '*')
            return true;
    }
    return false;
}

}  // namespace

bool IsHandedOn(StatementOutcome outcome)
{
    return outcome == StatementOutcome::Complete || outcome == StatementOutcome::Cut;
}

bool IsStatementEnd(int c)
{
    return c == ';' || c == '{' || c == '}';
}

int SkipBlockComment(TextModeReader& file)
{
    int previous = 0;
    for (std::span<const unsigned char> bytes = file.Peek(); !bytes.empty(); bytes = file.Peek()) {
        const unsigned char* next = bytes.data();
        const bool closed = PassComment(next, bytes.data() + bytes.size(), previous);
        file.Skip(next - bytes.data());
        if (closed)
            return file.Get();
    }
    return kEndOfFile;
}

StatementReader::StatementReader(StatementMode mode) : mode_(mode)
{
}

StatementOutcome StatementReader::ReadStatement(TextModeReader& file)
{
    for (std::span<const unsigned char> bytes = file.Peek(); !bytes.empty(); bytes = file.Peek()) {
        const unsigned char* next = bytes.data();
        const std::optional<StatementOutcome> outcome = Scan(next, bytes.data() + bytes.size());
        file.Skip(next - bytes.data());
        if (outcome)
            return *outcome;
    }
    return EndOfFile();
}

std::optional<StatementOutcome> StatementReader::Scan(const unsigned char*& next, const unsigned char* end)
{
    if (ended_)
        Begin();
    while (next != end && !ended_) {
        switch (phase_) {
        case Phase::Statement:
            ScanStatement(next, end);
            break;
        case Phase::Comment:
            if (PassComment(next, end, commentPrevious_))
                phase_ = Phase::AfterComment;
            break;
        case Phase::AfterComment:
            phase_ = Phase::Statement;
            Store(*next++);
            break;
        case Phase::DroppedLine:
            next = Find(next, end, '\n');
            if (next != end) {
                ++next;
                End(StatementOutcome::Dropped);
            }
            break;
        }
    }
    return ended_ ? std::optional(outcome_) : std::nullopt;
}

StatementOutcome StatementReader::EndOfFile()
{
    if (ended_)
        Begin();
    if (phase_ == Phase::DroppedLine)
        End(StatementOutcome::Dropped);
    else
        End(tooLong_ ? StatementOutcome::TooLong : StatementOutcome::Cut);
    return outcome_;
}

void StatementReader::Begin()
{
    text_.clear();
    previous_ = 0;
    phase_ = Phase::Statement;
    tooLong_ = false;
    ended_ = false;
}

void StatementReader::End(StatementOutcome outcome)
{
    outcome_ = outcome;
    ended_ = true;
}

// Leaves at the statement's end or where the phase changes.
void StatementReader::ScanStatement(const unsigned char*& next, const unsigned char* end)
{
    while (next != end) {
        if (kStoredOnly[*next] && !text_.empty()) {
            const unsigned char* run = next;
            while (++next != end && kStoredOnly[*next]) {
            }
            Append(run, next);
            previous_ = next[-1];
            continue;
        }
        const unsigned char c = *next++;
        if (mode_ == StatementMode::ClassListing && (c == '{' || c == '}'))
            ++braceCount_;
        if ((c == '#' && text_.empty()) || (c == '/' && previous_ == '/')) {
            phase_ = Phase::DroppedLine;
            return;
        }
        if (c == '*' && previous_ == '/') {
            if (!tooLong_)
                text_.pop_back();  // the '/' of "/*": a comment leaves no trace
            commentPrevious_ = 0;
            phase_ = Phase::Comment;
            return;
        }
        Store(c);
        if (ended_)
            return;
    }
}

void StatementReader::Store(unsigned char c)
{
    if (c != '\n' && (!text_.empty() || !IsWhiteSpace(c))) {
        Append(&c, &c + 1);
        if (c == ':' && mode_ == StatementMode::Member && IsRemovedLabel())
            text_.clear();
    }
    previous_ = c;
    if (IsStatementEnd(c))
        End(tooLong_ ? StatementOutcome::TooLong : StatementOutcome::Complete);
}

// Past the limit nothing more is kept; the text is then never handed on, and
// stays non-empty, as the whole statement would be.
void StatementReader::Append(const unsigned char* first, const unsigned char* last)
{
    if (tooLong_)
        return;
    const size_t count = last - first;
    if (text_.size() + count > kStatementLimit) {
        tooLong_ = true;
        return;
    }
    text_.append(reinterpret_cast<const char*>(first), count);
}

bool StatementReader::IsRemovedLabel() const
{
    for (std::string_view label : kRemovedLabels) {
        if (text_ == label)
            return true;
    }
    return false;
}
