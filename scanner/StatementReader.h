// The statement reader: turns a header read in text mode into statements that
// end with ';', '{' or '}', without comments, preprocessor lines, line feeds,
// leading white space or the access labels before them, and keeps the depth of
// the braces they stand in. The class lister and the member collector read with it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/text/TextFile.h"
#include "scanner/ByteMap.h"

// A statement longer than this is read to its end, its brace counted, but it
// is neither kept past the limit nor handed on: memory stays bounded whatever a
// file holds, and every shorter text stays whole.
constexpr std::size_t kStatementLimit = 1024 * 1024;

enum class StatementOutcome {
    Complete,  // ended by its terminator, which is the text's last character
    Cut,  // the file ended; the text is what was gathered, possibly empty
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
// bytes marked, or with the word; and whether those that labels stood before
// are wanted too.
struct TWantedStarts {
    std::array<bool, 256> firstBytes;
    std::string_view word;
    bool afterLabels;
};

class StatementReader {
public:
    StatementReader();

    // Statements whose text begins neither with one of these bytes nor with
    // the word are read only for their end and their brace, and passed over:
    // most statements are of no use to a consumer that looks at the first
    // token. nullptr, as at the start, wants every statement. Takes effect
    // from the next statement on; the starts must outlive the reading.
    void WantOnly(const TWantedStarts* starts);

    // Reads on to the next statement to hand on (Complete), or to the end of
    // the file, where the statement in hand ends (Cut, or not handed on).
    StatementOutcome ReadStatement(TextModeReader& file);

    // The same in pieces, so that the caller can hand the text reader's bytes
    // on as they come: Scan takes bytes from next on until a statement to hand
    // on ends (true) or end is reached; EndOfFile ends the statement in hand.
    // A Scan that goes on where the last one stopped, before the same end,
    // takes the bytes there to be as they were.
    bool Scan(const unsigned char*& next, const unsigned char* end);
    StatementOutcome EndOfFile();

    // The statement as a zero-terminated text (a byte 0 of the file reads as a
    // space). Valid until the next statement begins.
    const char* Text() const { return text_.get(); }
    std::size_t Length() const { return length_; }

    // Access labels ("public:", "private:", "protected:", "__published:")
    // stood before the text: the class lister does not list a head after one.
    bool Labelled() const { return labelled_; }

    // The braces opened and not closed before the statement's terminator:
    // '{' opens one, '}' closes one, wherever they end a statement.
    std::int64_t Depth() const { return statementDepth_; }

private:
    // What the first byte of a statement asks of the reader.
    enum class Start : unsigned char {
        Unwanted,
        Kept,
        Word,  // kept when its first bytes are the word's
    };

    enum class Phase {
        Start,  // nothing of the statement read yet but blanks
        Text,  // a statement that is kept
        Skip,  // a statement that is not: only its end counts
    };

    // What is being passed over, whatever the phase.
    enum class Hidden {
        None,
        Slash,  // a '/' that the next byte tells apart: a comment, a line comment, or text
        Comment,
        LineComment,
        Directive,  // a preprocessor line and the lines its trailing '\' continues
    };

    void Begin();
    void End(StatementOutcome outcome);
    void Terminate(unsigned char terminator);
    void EndKept(StatementOutcome outcome);
    void PassLabels();
    void MakeStarts();
    bool IsWanted() const;
    bool IsKept(const unsigned char* first) const;
    bool AtLineStart(const unsigned char* p) const;
    void Store(const unsigned char* from, const unsigned char* to);
    void StoreByte(unsigned char c) { Store(&c, &c + 1); }
    void SlashIsText();
    const unsigned char* Mapped(const unsigned char* p);
    const unsigned char* PassHidden(const unsigned char* p);
    const unsigned char* ScanSkipping(const unsigned char* p, const unsigned char* end);
    Hidden PassSlash(TByteMap::TWalk& walk, const unsigned char* slash, const unsigned char* end,
                     const unsigned char*& at);
    const unsigned char* DirectiveEnd(TByteMap::TWalk& walk, const unsigned char* end) const;
    const unsigned char* ScanText(const unsigned char* p, const unsigned char* end);

    Phase phase_ = Phase::Start;
    Hidden hidden_ = Hidden::None;
    std::unique_ptr<char[]> text_;  // kStatementLimit bytes and a terminator
    std::size_t length_ = 0;
    bool tooLong_ = false;  // text_ stopped growing at kStatementLimit
    bool labelled_ = false;
    bool labelUntold_ = false;  // the text began where the bytes in hand could not tell a label
    bool gap_ = false;  // a line break or a comment since the last byte stored
    int commentPrevious_ = 0;  // the byte before the next one in a comment, for "*/"
    const TWantedStarts* wanted_ = nullptr;
    std::array<Start, 256> starts_;  // by the first byte of a statement, as wanted_ makes it
    TByteMap map_;  // of the bytes from where the last Scan stopped, while it goes on there
    const unsigned char* begin_ = nullptr;  // the bytes of this Scan
    const unsigned char* end_ = nullptr;
    const unsigned char* stoppedAt_ = nullptr;  // where the last Scan stopped, before end_
    bool lineStart_ = true;  // nothing but blanks between the last line feed and begin_
    unsigned char last_ = 0;  // the byte before begin_
    bool ended_ = false;
    StatementOutcome outcome_ = StatementOutcome::Cut;
    std::int64_t depth_ = 0;  // wide enough that no file can wrap it
    std::int64_t statementDepth_ = 0;
};
