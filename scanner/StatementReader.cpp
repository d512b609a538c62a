// The statement reader takes the text reader's buffer in runs, walking a byte
// map from one byte that matters to the next: blanks before a statement, the
// bytes a kept statement stores as they stand, and the whole of a statement
// that no one wants, line comments and preprocessor lines are passed in one
// search each; comments are searched with memchr. A line break or a comment
// between two bytes that are not blank leaves one space in the text. Labels
// at a statement's front are passed where they stand, or taken off the whole
// text where the bytes in hand end inside one.
#include "scanner/StatementReader.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string_view>

#include "scanner/Token.h"

namespace {

constexpr unsigned char kSpace = ' ';
constexpr std::string_view kPublic = "public:";
constexpr std::string_view kPrivate = "private:";
constexpr std::string_view kProtected = "protected:";
constexpr std::string_view kPublished = "__published:";
constexpr std::ptrdiff_t kLabelUntold = -1;

constexpr bool MayBeginLabel(unsigned char c)
{
    return c == kPublished[0] || c == kPublic[0];
}

// The one label that the bytes from p may begin, told by its first bytes, or
// empty; any label that p's first byte begins serves where p's bytes end there.
std::string_view LabelBegunAt(const unsigned char* p, const unsigned char* end)
{
    if (*p == '_')
        return kPublished;
    if (*p != 'p')
        return {};
    if (end - p < 3)
        return end - p == 2 && p[1] == 'r' ? kPrivate : kPublic;
    if (p[1] == 'u')
        return kPublic;
    if (p[1] == 'r')
        return p[2] == 'i' ? kPrivate : kProtected;
    return {};
}

// The length of the access label that the bytes from p begin with, 0 when
// they begin with none, or kLabelUntold when they end before it is told.
inline std::ptrdiff_t LabelAt(const unsigned char* p, const unsigned char* end)
{
    if (p == end)
        return kLabelUntold;
    const std::string_view label = LabelBegunAt(p, end);
    const std::size_t inHand = std::min(label.size(), static_cast<std::size_t>(end - p));
    // Bytes compared one by one: most texts differ from the label within its first few.
    const auto same = [](unsigned char byte, char labelByte) { return byte == static_cast<unsigned char>(labelByte); };
    if (label.empty() || !std::equal(p, p + inHand, label.begin(), same))
        return 0;
    return inHand == label.size() ? static_cast<std::ptrdiff_t>(label.size()) : kLabelUntold;
}

// White space but the line feed, and the byte 0 that reads as a space: what
// may stand before a '#' that begins a preprocessor line.
constexpr bool IsLineBlank(unsigned char c)
{
    return c != '\n' && (c == 0 || IsWhiteSpace(c));
}

const unsigned char* Find(const unsigned char* p, const unsigned char* end, unsigned char c)
{
    const void* found = std::memchr(p, c, static_cast<std::size_t>(end - p));
    return found ? static_cast<const unsigned char*>(found) : end;
}

// Moves p past the "*/" that closes a comment, or to end when the bytes run
// out first; previous is the byte before p, 0 at the comment's start, so that
// the '*' of the opening "/*" does not count and "/*/" stays open.
bool PassComment(const unsigned char*& p, const unsigned char* end, int& previous)
{
    while (p != end) {
        const unsigned char* const slash = Find(p, end, '/');
        if (slash == end) {
            previous = end[-1];
            p = end;
            return false;
        }
        const int before = slash == p ? previous : slash[-1];
        p = slash + 1;
        previous = '/';
        if (before == '*')
            return true;
    }
    return false;
}

}  // namespace

StatementReader::StatementReader() : text_(std::make_unique_for_overwrite<char[]>(kStatementLimit + 1))
{
    text_[0] = '\0';
    MakeStarts();
}

void StatementReader::WantOnly(const TWantedStarts* starts)
{
    if (starts == wanted_)
        return;
    wanted_ = starts;
    MakeStarts();
}

void StatementReader::MakeStarts()
{
    if (!wanted_) {
        starts_.fill(Start::Kept);
        return;
    }
    std::transform(wanted_->firstBytes.begin(), wanted_->firstBytes.end(), starts_.begin(),
                   [](bool wanted) { return wanted ? Start::Kept : Start::Unwanted; });
    if (!wanted_->word.empty()) {
        Start& wordFirst = starts_[static_cast<unsigned char>(wanted_->word[0])];
        if (wordFirst == Start::Unwanted)
            wordFirst = Start::Word;
    }
}

// A text that the bytes in hand could not tell from a label is told here, when
// it is whole: its labels and the blanks after them go.
void StatementReader::PassLabels()
{
    const auto* text = reinterpret_cast<const unsigned char*>(text_.get());
    const unsigned char* const end = text + length_;
    const unsigned char* p = text;
    for (std::ptrdiff_t label = LabelAt(p, end); label > 0; label = LabelAt(p, end)) {
        p += label;
        while (p != end && IsWhiteSpace(*p))
            ++p;
        labelled_ = true;
    }
    if (p == text)
        return;
    length_ = static_cast<std::size_t>(end - p);
    std::memmove(text_.get(), p, length_);
}

// The text begins as the consumer wants; an empty one says nothing against it.
bool StatementReader::IsWanted() const
{
    if (!wanted_)
        return true;
    if (labelled_ && !wanted_->afterLabels)
        return false;
    if (length_ == 0)
        return true;
    const std::string_view word = wanted_->word;
    return wanted_->firstBytes[static_cast<unsigned char>(text_[0])] ||
           (!word.empty() && std::string_view(text_.get(), length_).starts_with(word));
}

// Up to the end of the bytes in hand, a statement's first bytes are its text
// when they are the word's: any byte that differs, a line break or a comment
// among them included, makes a text that does not begin with the word.
inline bool StatementReader::IsKept(const unsigned char* first) const
{
    const Start start = starts_[*first];
    if (start != Start::Word)
        return start == Start::Kept;
    const std::string_view word = wanted_->word;
    const std::size_t inHand = std::min(word.size(), static_cast<std::size_t>(end_ - first));
    for (std::size_t i = 1; i < inHand; ++i) {
        if (first[i] != static_cast<unsigned char>(word[i]))
            return false;
    }
    return true;
}

// Nothing but blanks between the last line feed (or the file's start) and p,
// told by the bytes themselves, whatever they were read as.
inline bool StatementReader::AtLineStart(const unsigned char* p) const
{
    while (p != begin_ && IsLineBlank(p[-1]))
        --p;
    return p == begin_ ? lineStart_ : p[-1] == '\n';
}

inline void StatementReader::Begin()
{
    length_ = 0;
    tooLong_ = false;
    labelled_ = false;
    labelUntold_ = false;
    gap_ = false;
    phase_ = Phase::Start;
    ended_ = false;
}

inline void StatementReader::End(StatementOutcome outcome)
{
    text_[length_] = '\0';
    outcome_ = outcome;
    ended_ = true;
}

inline void StatementReader::Terminate(unsigned char terminator)
{
    statementDepth_ = depth_;
    depth_ += (terminator == '{') - (terminator == '}');
}

void StatementReader::EndKept(StatementOutcome outcome)
{
    if (labelUntold_)
        PassLabels();
    if (tooLong_)
        outcome = StatementOutcome::TooLong;
    else if (!IsWanted())
        outcome = StatementOutcome::Unwanted;
    End(outcome);
}

// The bytes go into the text as they stand, after the one space that a line
// break or a comment leaves between two bytes that are not blank.
void StatementReader::Store(const unsigned char* from, const unsigned char* to)
{
    if (from == to)
        return;
    if (gap_) {
        gap_ = false;
        if (length_ != 0 && !IsWhiteSpace(static_cast<unsigned char>(text_[length_ - 1])) && !IsWhiteSpace(*from))
            Store(&kSpace, &kSpace + 1);
    }
    std::size_t count = static_cast<std::size_t>(to - from);
    if (count > kStatementLimit - length_) {
        tooLong_ = true;
        count = kStatementLimit - length_;
    }
    std::memcpy(text_.get() + length_, from, count);
    length_ += count;
}

void StatementReader::SlashIsText()
{
    if (phase_ == Phase::Start)
        phase_ = starts_['/'] == Start::Unwanted ? Phase::Skip : Phase::Text;
    if (phase_ == Phase::Text)
        StoreByte('/');
}

StatementOutcome StatementReader::ReadStatement(TextModeReader& file)
{
    for (std::span<const unsigned char> bytes = file.Peek(); !bytes.empty(); bytes = file.Peek()) {
        const unsigned char* next = bytes.data();
        const bool ended = Scan(next, bytes.data() + bytes.size());
        file.Skip(static_cast<std::size_t>(next - bytes.data()));
        if (ended)
            return outcome_;
    }
    return EndOfFile();
}

bool StatementReader::Scan(const unsigned char*& next, const unsigned char* end)
{
    if (ended_)
        Begin();
    if (next != stoppedAt_ || end != end_)
        map_.Forget();
    begin_ = next;
    end_ = end;
    const unsigned char* p = next;
    while (p != end && !ended_) {
        if (hidden_ != Hidden::None)
            p = PassHidden(p);
        else if (phase_ == Phase::Text)
            p = ScanText(p, Mapped(p));
        else
            p = ScanSkipping(p, Mapped(p));
        if (ended_ && !IsHandedOn(outcome_))
            Begin();
    }
    lineStart_ = AtLineStart(p);
    if (p != begin_)
        last_ = p[-1];
    stoppedAt_ = next = p;
    return ended_;
}

StatementOutcome StatementReader::EndOfFile()
{
    if (ended_)
        Begin();
    if (hidden_ == Hidden::Slash)
        SlashIsText();
    hidden_ = Hidden::None;
    statementDepth_ = depth_;
    if (phase_ == Phase::Skip)
        End(StatementOutcome::Unwanted);
    else
        EndKept(StatementOutcome::Cut);
    return outcome_;
}

// The end of the map from p on, made when p lies past the map in hand.
inline const unsigned char* StatementReader::Mapped(const unsigned char* p)
{
    if (!map_.Covers(p))
        map_.Map(p, end_);
    return map_.End();
}

const unsigned char* StatementReader::PassHidden(const unsigned char* p)
{
    switch (hidden_) {
        case Hidden::Slash:
            hidden_ = Hidden::None;
            if (*p == '/') {
                hidden_ = Hidden::LineComment;
                return p + 1;
            }
            if (*p == '*') {
                hidden_ = Hidden::Comment;
                commentPrevious_ = 0;
                return p + 1;
            }
            SlashIsText();
            return p;
        case Hidden::Comment:
            if (PassComment(p, end_, commentPrevious_)) {
                hidden_ = Hidden::None;
                gap_ = true;
            }
            return p;
        case Hidden::LineComment:
        case Hidden::Directive: {
            // The line feed that ends them ends the line as any other.
            const unsigned char* const end = Mapped(p);
            TByteMap::TWalk walk(map_, p);
            p = hidden_ == Hidden::LineComment ? walk.Find<TByteMap::kLineFeeds>() : DirectiveEnd(walk, end);
            if (p != end)
                hidden_ = Hidden::None;
            return p;
        }
        case Hidden::None:
            break;
    }
    return p;
}

// Passes the blanks and labels before a statement, and the statements that are
// not kept one after another, from their first byte to their end, nothing
// stored: most statements are read here. Gives where a kept statement begins,
// or where what hides begins.
const unsigned char* StatementReader::ScanSkipping(const unsigned char* p, const unsigned char* end)
{
    TByteMap::TWalk walk(map_, p);
    // Locals, which the stores of a kept statement's text cannot touch.
    std::int64_t depth = depth_;
    bool begun = phase_ == Phase::Skip;
    const auto stopAt = [&](const unsigned char* at, Hidden hidden) {
        depth_ = depth;
        phase_ = begun ? Phase::Skip : Phase::Start;
        hidden_ = hidden;
        return at;
    };
    for (;;) {
        if (!begun) {
            const unsigned char* const first = walk.Find<TByteMap::kNonBlanks>();
            if (first == end)
                return stopAt(end, Hidden::None);
            if (*first == '/') {
                const unsigned char* at = nullptr;
                if (const Hidden hidden = PassSlash(walk, first, end, at); hidden != Hidden::None)
                    return stopAt(at, hidden);
                continue;
            }
            if (*first == '#' && AtLineStart(first)) {
                if (DirectiveEnd(walk, end) == end)
                    return stopAt(end, Hidden::Directive);
                continue;
            }
            // A label matters where what follows it may be wanted, or the statement itself is.
            const bool afterLabels = !wanted_ || wanted_->afterLabels;
            const std::ptrdiff_t label =
                MayBeginLabel(*first) && (afterLabels || IsKept(first)) ? LabelAt(first, end_) : 0;
            if (label > 0 && afterLabels) {
                labelled_ = true;
                if (first + label >= end)
                    return stopAt(first + label, Hidden::None);
                walk = TByteMap::TWalk(map_, first + label);
                continue;
            }
            if (label == 0 ? IsKept(first) : label == kLabelUntold) {
                labelUntold_ = label == kLabelUntold;
                depth_ = depth;
                phase_ = Phase::Text;
                return first;
            }
            begun = true;
        }
        const unsigned char* const stop = walk.Find<TByteMap::kSkipStops>();
        if (stop == end)
            return stopAt(end, Hidden::None);
        if (*stop == '/') {
            const unsigned char* at = nullptr;
            if (const Hidden hidden = PassSlash(walk, stop, end, at); hidden != Hidden::None)
                return stopAt(at, hidden);
        } else if (*stop == '#') {
            walk.Step();
            if (AtLineStart(stop) && DirectiveEnd(walk, end) == end)
                return stopAt(end, Hidden::Directive);
        } else {
            walk.Step();
            depth += (*stop == '{') - (*stop == '}');
            labelled_ = false;
            begun = false;  // passed over: the next statement begins at once
        }
    }
}

// A '/' that the walk stands on: the line comment or comment that it begins
// is passed in the walk, which goes on after it (None). Otherwise gives what
// the reading is to go on with from at: the comment where the map ends inside
// it, or the '/' where the bytes after it tell no comment.
StatementReader::Hidden StatementReader::PassSlash(TByteMap::TWalk& walk, const unsigned char* slash,
                                                   const unsigned char* end, const unsigned char*& at)
{
    at = slash + 1;
    if (at != end && *at == '/') {
        walk.Step();
        at = walk.Find<TByteMap::kLineFeeds>();
        return at == end ? Hidden::LineComment : Hidden::None;
    }
    if (at == end || *at != '*')
        return Hidden::Slash;
    ++at;
    commentPrevious_ = 0;
    if (!PassComment(at, end, commentPrevious_))
        return Hidden::Comment;
    walk = TByteMap::TWalk(map_, at);
    return Hidden::None;
}

// The line feed that ends the preprocessor line the walk stands in, not
// continued by a trailing backslash, where the walk then stands; or end.
const unsigned char* StatementReader::DirectiveEnd(TByteMap::TWalk& walk, const unsigned char* end) const
{
    for (;;) {
        const unsigned char* const lineFeed = walk.Find<TByteMap::kLineFeeds>();
        if (lineFeed == end || (lineFeed == begin_ ? last_ : lineFeed[-1]) != '\\')
            return lineFeed;
        walk.Step();
    }
}

// Stores the statement up to its end, or to where what hides begins.
const unsigned char* StatementReader::ScanText(const unsigned char* p, const unsigned char* end)
{
    TByteMap::TWalk walk(map_, p);
    for (;;) {
        const unsigned char* const stop = walk.Find<TByteMap::kTextStops>();
        if (stop == end) {
            Store(p, end);
            return end;
        }
        // A terminator, and a '#' that begins no preprocessor line, go with the bytes before them.
        const bool storedAsItStands = IsStatementEnd(*stop) || (*stop == '#' && !AtLineStart(stop));
        Store(p, storedAsItStands ? stop + 1 : stop);
        walk.Step();
        p = stop + 1;
        switch (*stop) {
            case '\n':
                gap_ = true;
                break;
            case '\0':
                StoreByte(kSpace);
                break;
            case '/':
                hidden_ = Hidden::Slash;
                return p;
            case '#':
                if (!storedAsItStands) {
                    hidden_ = Hidden::Directive;
                    return p;
                }
                break;
            default:
                Terminate(*stop);
                EndKept(StatementOutcome::Complete);
                return p;
        }
    }
}
