// The statement reader takes the text reader's buffer in runs. Most
// statements are of no use to the consumer, which says so by their first
// bytes: those, and dropped lines, are walked on a byte map from one stop to
// the next, in one loop, nothing stored. Inside a kept statement most bytes
// only get stored: they are copied sixty-four at a time, the block's bytes
// that need a test found once as one bit each (sixteen at a time near the end
// of the bytes in hand); comments are searched with memchr. The order of the
// tests in ScanStatement is what decides the odd cases (a brace right after a
// comment is not counted, a '#' after a comment is text).
#include "scanner/StatementReader.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>

#include "platform/text/ByteChunk.h"
#include "scanner/Token.h"

namespace {

constexpr int kEndOfFile = TextModeReader::kEndOfFile;

// What class-listing mode counts.
constexpr bool IsBrace(int c)
{
    return c == '{' || c == '}';
}
constexpr std::string_view kRemovedLabels[] = {"public:", "private:", "protected:"};
constexpr size_t kLongestLabel =
    std::max({kRemovedLabels[0].size(), kRemovedLabels[1].size(), kRemovedLabels[2].size()});
constexpr size_t kByteValues = 256;

// Once a statement has begun, every other byte only gets stored. A '*' needs a
// test only right after a '/', which the '/' itself takes care of; a ':' only in
// member mode, while the text is short enough to become a label.
constexpr std::string_view kTested = "{};/\n";
constexpr unsigned char kColon = ':';

// The same for the bytes taken one at a time; ':' goes the slow way in both modes.
constexpr std::array<bool, kByteValues> kStoredOnly = [] {
    std::array<bool, kByteValues> stored{};
    stored.fill(true);
    for (unsigned char c : kTested)
        stored[c] = false;
    stored[kColon] = false;
    return stored;
}();

constexpr size_t kChunk = kByteChunk;
using TChunk = TByteChunk;
constexpr size_t kBlock = 4 * kChunk;  // one bit a byte in a 64-bit word
constexpr unsigned kBlockChunks = kBlock / kChunk;

// A lane of all ones where the chunk holds a tested byte; unrolled into one
// comparison with a constant per tested byte.
template <size_t... Index>
auto TestedLanes(TChunk chunk, std::index_sequence<Index...>)
{
    return ((chunk == kTested[Index]) | ...);
}

auto TestedLanes(TChunk chunk, bool colonTested)
{
    auto lanes = TestedLanes(chunk, std::make_index_sequence<kTested.size()>());
    if (colonTested)
        lanes |= chunk == kColon;
    return lanes;
}

// Where the first byte of the chunk that needs a test stands, or kChunk.
unsigned FirstTested(TChunk chunk, bool colonTested)
{
    return FirstLane(TestedLanes(chunk, colonTested));
}

// Bit i set where block[i] needs a test.
std::uint64_t TestedBits(const unsigned char* block, bool colonTested)
{
    std::uint64_t bits = 0;
    for (unsigned i = 0; i < kBlockChunks; ++i)
        bits |= std::uint64_t{LaneBits(TestedLanes(LoadChunk(block + i * kChunk), colonTested))} << (i * kChunk);
    return bits;
}

void CopyBlock(char* to, const unsigned char* from)
{
    for (unsigned i = 0; i < kBlockChunks; ++i)
        StoreChunk(to + i * kChunk, LoadChunk(from + i * kChunk));
}

// Where the first byte of the chunk that is not white space stands, or kChunk.
unsigned FirstNonBlank(TChunk chunk)
{
    constexpr unsigned char kFirstControlBlank = '\t';
    constexpr unsigned char kControlBlanks = '\r' - '\t';
    const auto blank = (chunk == ' ') | (static_cast<TChunk>(chunk - kFirstControlBlank) <= kControlBlanks);
    return FirstLane(~blank);
}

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

// The statement's text while a scan runs, held in locals: the stores into the
// text could alias the reader's members. Past the limit the length stays
// there, and what is stored overwrites itself.
struct TTextInHand {
    char* text;
    size_t length;
    bool tooLong;

    void Grow(size_t count)
    {
        length += count;
        if (length > kStatementLimit) {
            tooLong = true;
            length = kStatementLimit;
        }
    }

    void Store(unsigned char c)
    {
        text[length] = static_cast<char>(c);
        Grow(1);
    }
};

// Passes over the white space before a statement; gives where it stops.
const unsigned char* PassBlanks(const unsigned char* p, const unsigned char* end)
{
    for (unsigned blanks = kChunk; blanks == kChunk && static_cast<size_t>(end - p) >= kChunk; p += blanks) {
        TChunk chunk;
        std::memcpy(&chunk, p, kChunk);
        blanks = FirstNonBlank(chunk);
    }
    while (p != end && IsWhiteSpace(*p))
        ++p;
    return p;
}

// What a run stopped at may need nothing but to be stored (a ':' too far into
// the text to end a label, a '/' that opens no comment), or passed over (a
// line feed).
bool IsPlainInRun(const unsigned char* p, const unsigned char* end, const TTextInHand& hand)
{
    const unsigned char c = *p;
    const bool plainColon = c == kColon && hand.length >= kLongestLabel;
    const bool plainSlash = c == '/' && p + 1 != end && p[1] != '/' && p[1] != '*';
    return c == '\n' || plainColon || plainSlash;
}

// Stores the bytes that need no test, copying whole blocks and chunks ahead into the room
// the text keeps past the limit, and passes over line feeds; gives where it
// stops, at a byte that needs a test or at end.
const unsigned char* StoreUntested(const unsigned char* p, const unsigned char* end, TTextInHand& hand, bool member)
{
    // A block's bits are found once; its bytes are copied whole and again from
    // past each line feed, which the text leaves out.
    while (static_cast<size_t>(end - p) >= kBlock) {
        const unsigned char* const block = p;
        std::uint64_t tested = TestedBits(block, member && hand.length < kLongestLabel);
        CopyBlock(hand.text + hand.length, block);  // the length is at most the limit
        size_t copied = 0;  // block[copied] stands at hand.text + hand.length
        for (;;) {
            if (tested == 0) {
                hand.Grow(kBlock - copied);
                p = block + kBlock;
                break;
            }
            const size_t at = std::countr_zero(tested);
            tested &= tested - 1;
            hand.Grow(at - copied);
            p = block + at;
            if (!IsPlainInRun(p, end, hand))
                return p;
            copied = at + 1;
            if (*p++ != '\n') {
                hand.Grow(1);  // already copied with the block
                continue;
            }
            if (static_cast<size_t>(end - p) < kBlock)
                break;
            CopyBlock(hand.text + hand.length, p);
        }
    }
    while (static_cast<size_t>(end - p) >= kChunk) {
        TChunk chunk;
        std::memcpy(&chunk, p, kChunk);
        std::memcpy(hand.text + hand.length, &chunk, kChunk);  // the length is at most the limit
        const unsigned stored = FirstTested(chunk, member && hand.length < kLongestLabel);
        p += stored;
        hand.Grow(stored);
        if (stored == kChunk)
            continue;
        if (!IsPlainInRun(p, end, hand))
            return p;
        if (*p++ != '\n')
            hand.Grow(1);  // already copied with the chunk
    }
    for (; p != end && kStoredOnly[*p]; ++p)
        hand.Store(*p);
    return p;
}

bool IsRemovedLabel(std::string_view text)
{
    for (std::string_view label : kRemovedLabels) {
        if (text == label)
            return true;
    }
    return false;
}

}  // namespace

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

StatementReader::StatementReader(StatementMode mode)
    : mode_(mode), text_(std::make_unique_for_overwrite<char[]>(kStatementLimit + kBlock))
{
    text_[0] = '\0';
    MakeStarts();
}

inline void StatementReader::Begin()
{
    length_ = 0;
    previous_ = 0;
    phase_ = Phase::Start;
    tooLong_ = false;
    kept_ = true;
    wordPending_ = false;
    ended_ = false;
}

void StatementReader::WantOnly(const TWantedStarts* starts)
{
    if (starts == wanted_)
        return;
    wanted_ = starts;
    MakeStarts();
}

// A '/' may yet open a comment that takes it back, a 'p' may yet become a
// label that is removed: what follows them may be wanted.
void StatementReader::MakeStarts()
{
    if (!wanted_)
        stored_.fill(Start::Kept);
    else
        std::transform(wanted_->firstBytes.begin(), wanted_->firstBytes.end(), stored_.begin(),
                       [](bool wanted) { return wanted ? Start::Kept : Start::Unwanted; });
    if (wanted_ && !wanted_->word.empty()) {
        Start& wordFirst = stored_[static_cast<unsigned char>(wanted_->word[0])];
        if (wordFirst == Start::Unwanted)
            wordFirst = wanted_->word.size() > 1 ? Start::Word : Start::Kept;
    }
    stored_['/'] = Start::Kept;
    if (mode_ == StatementMode::Member)
        stored_['p'] = Start::Kept;
    starts_ = stored_;
    starts_['#'] = Start::DroppedLine;
    starts_['/'] = Start::Slash;
}

bool StatementReader::BeginsWithWord(const char* text, std::size_t length) const
{
    return std::string_view(text, length).starts_with(wanted_->word);
}

// A statement that begins at first with the word's first byte: up to a line
// feed or a '/' (which may begin a comment or a line comment), its bytes are
// its text, so most are judged at once, by the first byte that differs from
// the word; the others are kept and judged by their text as it grows.
inline StatementReader::Start StatementReader::JudgeWord(const unsigned char* first, const unsigned char* end) const
{
    const std::string_view word = wanted_->word;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (first + i == end || first[i] == '\n' || first[i] == '/')
            return Start::Word;
        if (first[i] != static_cast<unsigned char>(word[i]))
            return Start::Unwanted;
    }
    return Start::Kept;
}

inline void StatementReader::End(StatementOutcome outcome)
{
    text_[length_] = '\0';
    outcome_ = outcome;
    ended_ = true;
}

StatementOutcome StatementReader::ReadStatement(TextModeReader& file)
{
    return Read(file, false);
}

StatementOutcome StatementReader::ReadHandedOn(TextModeReader& file)
{
    return Read(file, true);
}

StatementOutcome StatementReader::Read(TextModeReader& file, bool passOver)
{
    for (std::span<const unsigned char> bytes = file.Peek(); !bytes.empty(); bytes = file.Peek()) {
        const unsigned char* next = bytes.data();
        const bool ended = Scan(next, bytes.data() + bytes.size(), passOver);
        file.Skip(next - bytes.data());
        if (ended)
            return outcome_;
    }
    return EndOfFile();
}

bool StatementReader::Scan(const unsigned char*& next, const unsigned char* end, bool passOver)
{
    if (ended_)
        Begin();
    if (next != stoppedAt_ || end != stoppedBefore_)
        map_.Forget();
    const unsigned char* p = next;
    while (p != end && !ended_) {
        switch (phase_) {
            case Phase::Start:
                p = ScanStarts(p, Mapped(p, end), passOver);
                break;
            case Phase::Statement:
            case Phase::AfterComment:
                p = kept_ ? ScanStatement(p, end) : ScanUnwanted(p, Mapped(p, end));
                break;
            case Phase::Comment:
                if (PassComment(p, end, commentPrevious_))
                    phase_ = Phase::AfterComment;
                break;
            case Phase::DroppedLine:
                p = PassDroppedLine(p, Mapped(p, end));
                break;
        }
        if (passOver && ended_ && !IsHandedOn(outcome_))
            Begin();
    }
    stoppedAt_ = next = p;
    stoppedBefore_ = end;
    return ended_;
}

// The end of the map from p on, made when p lies past the map in hand.
inline const unsigned char* StatementReader::Mapped(const unsigned char* p, const unsigned char* end)
{
    if (!map_.Covers(p))
        map_.Map(p, end);
    return map_.End();
}

const unsigned char* StatementReader::PassDroppedLine(const unsigned char* p, const unsigned char* end)
{
    p = map_.Next<TByteMap::kLineFeeds>(p);
    if (p == end)
        return end;
    End(StatementOutcome::Dropped);
    return p + 1;
}

StatementOutcome StatementReader::EndOfFile()
{
    if (ended_)
        Begin();
    if (phase_ == Phase::DroppedLine)
        End(StatementOutcome::Dropped);
    else if (!kept_ || (wordPending_ && !BeginsWithWord(text_.get(), length_)))
        End(StatementOutcome::Unwanted);
    else
        End(tooLong_ ? StatementOutcome::TooLong : StatementOutcome::Cut);
    return outcome_;
}

// Most statements are not wanted and most dropped lines are plain: both are
// read here from their first byte to their end, and the next begun, without
// leaving the loop when they are passed over. No blank and no byte that
// begins a statement not wanted is a stop, so its end is searched for from
// where the previous one ended while its first byte is judged. Gives where it
// stopped: where a kept statement or a comment begins, where a statement
// ended when it is not passed over, or at end, the end of the map.
const unsigned char* StatementReader::ScanStarts(const unsigned char* p, const unsigned char* end, bool passOver)
{
    const std::int64_t braceStep = mode_ == StatementMode::ClassListing;
    std::int64_t braces = braceCount_;
    TByteMap::TWalk walk(map_, p);
    while (p != end) {
        const unsigned char* const first = walk.Find<TByteMap::kNonBlanks>();
        if (first == end) {
            p = end;
            break;
        }
        Start start = starts_[*first];
        if (start == Start::Word)
            start = JudgeWord(first, end);
        StatementOutcome outcome = StatementOutcome::Unwanted;
        if (start == Start::Unwanted) {
            const unsigned char* const stop = walk.Find<TByteMap::kStops>();
            if (stop == end || *stop == '/') {
                phase_ = Phase::Statement;
                kept_ = false;
                p = stop == end ? end : first;  // ScanUnwanted goes on, and tells "//" and "/*" apart
                break;
            }
            braces += braceStep & IsBrace(*stop);
            p = stop + 1;
        } else if (start == Start::DroppedLine || (start == Start::Slash && end - first > 1 && first[1] == '/')) {
            walk.Step();
            const unsigned char* const lineFeed = walk.Find<TByteMap::kLineFeeds>();
            if (lineFeed == end) {
                phase_ = Phase::DroppedLine;
                p = end;
                break;
            }
            outcome = StatementOutcome::Dropped;
            p = lineFeed + 1;
        } else if (start == Start::Slash && end - first > 1 && first[1] == '*') {
            // A comment before the statement leaves it empty: blank after it, it is yet to begin.
            const unsigned char* next = first + 2;
            int previous = 0;
            if (!PassComment(next, end, previous)) {
                phase_ = Phase::Comment;
                commentPrevious_ = previous;
                p = end;
                break;
            }
            if (next == end || !IsWhiteSpace(*next)) {
                phase_ = Phase::AfterComment;
                p = next;
                break;
            }
            p = next + 1;
            walk = TByteMap::TWalk(map_, p);
            continue;
        } else {
            phase_ = Phase::Statement;  // kept, or a '/' that ScanStatement tells apart
            wordPending_ = start == Start::Word;
            p = first;
            break;
        }
        walk.Step();
        if (!passOver) {
            End(outcome);
            break;
        }
    }
    braceCount_ = braces;
    return p;
}

// Gives where it stopped: at the statement's end, or where the bytes ran out
// inside it, a comment or a dropped line. Runs of bytes that need no test but
// the limit's are taken at once: blanks before the statement (only the last is
// remembered) and bytes that only get stored. A first byte not wanted leaves
// the rest of the statement to ScanUnwanted.
const unsigned char* StatementReader::ScanStatement(const unsigned char* p, const unsigned char* end)
{
    TTextInHand hand{text_.get(), length_, tooLong_};
    int previous = previous_;
    bool ended = false;
    bool unwanted = false;
    bool untested = phase_ == Phase::AfterComment;  // the byte after "*/" only gets stored
    const bool member = mode_ == StatementMode::Member;

    phase_ = Phase::Statement;
    while (p != end) {
        const unsigned char* const run = p;
        // After a '/' the next byte is always tested: it may open a comment or end the line.
        if (!untested && previous != '/')
            p = hand.length == 0 ? PassBlanks(p, end) : StoreUntested(p, end, hand, member);
        if (p != run) {
            previous = p[-1];
            if (p == end)
                break;
        }

        // The byte the run stopped at, or a byte that no run takes.
        const unsigned char c = *p++;
        if (untested) {
            untested = false;
        } else {
            if (!member && IsBrace(c))
                ++braceCount_;
            if ((c == '#' && hand.length == 0) || (c == '/' && previous == '/')) {
                phase_ = Phase::DroppedLine;
                break;
            }
            if (c == '*' && previous == '/') {
                if (!hand.tooLong)
                    --hand.length;  // the '/' of "/*": a comment leaves no trace
                commentPrevious_ = 0;
                phase_ = Phase::Comment;
                if (!PassComment(p, end, commentPrevious_))
                    break;
                phase_ = Phase::Statement;
                untested = true;
                continue;
            }
        }
        previous = c;
        if (c != '\n' && (hand.length != 0 || !IsWhiteSpace(c))) {
            if (hand.length == 0 && !wordPending_) {
                const Start start = stored_[c];
                if (start == Start::Unwanted) {
                    unwanted = true;
                    ended = IsStatementEnd(c);
                    break;
                }
                wordPending_ = start == Start::Word;
            }
            hand.Store(c);
            if (c == kColon && member && IsRemovedLabel({hand.text, hand.length}))
                hand.length = 0;
        }
        if (wordPending_ && (hand.length >= wanted_->word.size() || IsStatementEnd(c))) {
            wordPending_ = false;
            if (!BeginsWithWord(hand.text, hand.length)) {
                unwanted = true;
                ended = IsStatementEnd(c);
                break;
            }
        }
        if (IsStatementEnd(c)) {
            ended = true;
            break;
        }
    }
    if (untested)
        phase_ = Phase::AfterComment;  // the bytes ran out right after a comment
    length_ = hand.length;
    tooLong_ = hand.tooLong;
    previous_ = previous;
    if (unwanted) {
        kept_ = false;
        if (ended)
            End(StatementOutcome::Unwanted);
        return p;
    }
    if (ended)
        End(hand.tooLong ? StatementOutcome::TooLong : StatementOutcome::Complete);
    return p;
}

// The rest of a statement not wanted: only what ends it (its terminator, a
// line comment) or opens a comment, and its braces, count. Nothing is stored;
// once its first byte is read, no '#' and no label can change it.
const unsigned char* StatementReader::ScanUnwanted(const unsigned char* p, const unsigned char* end)
{
    if (phase_ == Phase::AfterComment && p != end) {
        phase_ = Phase::Statement;
        previous_ = *p++;
        if (IsStatementEnd(previous_)) {
            End(StatementOutcome::Unwanted);  // not counted, as after a comment in any statement
            return p;
        }
    }
    while (p != end) {
        if (previous_ == '/') {
            if (*p == '/') {
                phase_ = Phase::DroppedLine;
                return PassDroppedLine(p + 1, end);
            }
            if (*p == '*') {
                commentPrevious_ = 0;
                phase_ = Phase::Comment;
                return p + 1;
            }
        }
        p = map_.Next<TByteMap::kStops>(p);
        if (p == end) {
            previous_ = 0;  // whatever it was, not a '/'
            break;
        }
        previous_ = *p++;
        if (previous_ != '/') {
            braceCount_ += mode_ == StatementMode::ClassListing && IsBrace(previous_);
            End(StatementOutcome::Unwanted);
            break;
        }
    }
    return p;
}
