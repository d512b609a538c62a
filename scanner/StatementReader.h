// The statement reader: turns a header read in text mode into statements that
// end with ';', '{' or '}', without comments, preprocessor lines, line feeds or
// leading white space. The class lister and the member collector read with it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/text/TextFile.h"
#include "scanner/ByteMap.h"

// A statement longer than this is read to its end, its braces counted, but it
// is neither kept past the limit nor handed on: memory stays bounded whatever a
// file holds, and every shorter text stays whole.
constexpr std::size_t kStatementLimit = 1024 * 1024;

enum class StatementMode {
    ClassListing,  // also counts every brace read from the file
    Member,  // also removes the labels "public:", "private:" and "protected:"
};

enum class StatementOutcome {
    Complete,  // ended by its terminator, which is the text's last character
    Cut,  // the file ended; the text is what was gathered, possibly empty
    Dropped,  // a preprocessor line or a line comment began; nothing to hand on
    TooLong,  // complete or cut, but longer than kStatementLimit; nothing to hand on
    Unwanted,  // complete or cut, but it does not begin as the consumer wants; its text is not kept
};

// Complete and cut statements go to the consumer; the others are passed over.
constexpr bool IsHandedOn(StatementOutcome outcome)
{
    return outcome == StatementOutcome::Complete || outcome == StatementOutcome::Cut;
}

constexpr bool IsStatementEnd(int c)
{
    return c == ';' || c == '{' || c == '}';
}

// The statements a consumer wants, by how their text begins: with one of the
// bytes marked, or with the word.
struct TWantedStarts {
    std::array<bool, 256> firstBytes;
    std::string_view word;
};

// Called right after "/*": reads past the comment and gives the character that
// follows it, or TextModeReader::kEndOfFile.
int SkipBlockComment(TextModeReader& file);

class StatementReader {
public:
    explicit StatementReader(StatementMode mode);

    StatementOutcome ReadStatement(TextModeReader& file);
    // ReadStatement until a statement to hand on, or the end of the file.
    StatementOutcome ReadHandedOn(TextModeReader& file);

    // Statements whose text begins neither with one of these bytes nor with
    // the word are read only for their end and their braces, and given as
    // Unwanted: most statements are of no use to a consumer that looks at the
    // first token. Statements that may yet lose their first byte (to a comment
    // or a removed label) are kept. nullptr, as at the start, wants every
    // statement. Takes effect from the next statement on; the starts must
    // outlive the reading.
    void WantOnly(const TWantedStarts* starts);

    // ReadStatement in pieces, so that one reading of a file can feed a reader
    // of each mode: Scan takes bytes from next on, as the file's reader gives
    // them, until the statement ends (true; Outcome tells how) or end is
    // reached; EndOfFile ends the statement in hand. A statement begins with
    // the first byte taken after the previous one ended. A Scan that goes on
    // where the last one stopped, before the same end, takes the bytes there
    // to be as they were: what it learnt of them is kept.
    bool Scan(const unsigned char*& next, const unsigned char* end) { return Scan(next, end, false); }
    // Scan until a statement to hand on ends, or end is reached.
    bool ScanHandedOn(const unsigned char*& next, const unsigned char* end) { return Scan(next, end, true); }
    StatementOutcome EndOfFile();
    StatementOutcome Outcome() const { return outcome_; }

    // The statement as a zero-terminated text: it ends at a byte 0 read from the
    // file, as every text handed on does. Valid until the next statement begins.
    const char* Text() const { return text_.get(); }

    // '{' and '}' read so far in class-listing mode; nothing lowers it.
    std::int64_t BraceCount() const { return braceCount_; }

private:
    // What the first byte of a statement asks of the reader.
    enum class Start : unsigned char {
        Unwanted,
        Kept,
        Word,  // kept while its text may begin with the word
        DroppedLine,  // '#'
        Slash,  // a line comment, a comment, or a kept statement
    };

    enum class Phase {
        Start,  // nothing stored yet, no '/' waiting for the byte after it
        Statement,
        Comment,  // inside "/*", its '/' taken back from the text
        AfterComment,  // the character after "*/" is stored without further tests
        DroppedLine,  // read and thrown away up to the line feed
    };

    StatementOutcome Read(TextModeReader& file, bool passOver);
    // passOver: a statement not to hand on ends nothing, the next one begins.
    bool Scan(const unsigned char*& next, const unsigned char* end, bool passOver);
    void Begin();
    void End(StatementOutcome outcome);
    void MakeStarts();
    Start JudgeWord(const unsigned char* first, const unsigned char* end) const;
    bool BeginsWithWord(const char* text, std::size_t length) const;
    const unsigned char* ScanStatement(const unsigned char* p, const unsigned char* end);
    const unsigned char* ScanUnwanted(const unsigned char* p, const unsigned char* end);
    const unsigned char* ScanStarts(const unsigned char* p, const unsigned char* end, bool passOver);
    const unsigned char* PassDroppedLine(const unsigned char* p, const unsigned char* end);
    const unsigned char* Mapped(const unsigned char* p, const unsigned char* end);

    const StatementMode mode_;
    Phase phase_ = Phase::Start;
    std::unique_ptr<char[]> text_;  // kStatementLimit bytes, a terminator, and room for a chunk copied ahead
    std::size_t length_ = 0;
    int previous_ = 0;  // the character handled last in this statement, for "//" and "/*"
    int commentPrevious_ = 0;  // the byte before the next one in a comment, for "*/"
    bool tooLong_ = false;  // text_ stopped growing at kStatementLimit
    bool kept_ = true;  // false once the statement's first byte is one not wanted: nothing is stored
    const TWantedStarts* wanted_ = nullptr;
    std::array<Start, 256> stored_;  // by the first byte of a statement's text, as wanted_ and the mode make it
    std::array<Start, 256> starts_;  // the same for the first byte read, where '#' and '/' ask for more
    bool wordPending_ = false;  // the text begins with the word's first byte; kept until it shows the rest
    TByteMap map_;  // of the bytes from where the last Scan stopped, while it goes on there
    const unsigned char* stoppedAt_ = nullptr;
    const unsigned char* stoppedBefore_ = nullptr;  // the end that Scan was given
    bool ended_ = false;
    StatementOutcome outcome_ = StatementOutcome::Cut;
    std::int64_t braceCount_ = 0;  // wide enough that no file can wrap it to 0
};
