// The operations read the whole file with the statement reader and judge each
// statement it hands on, the cut one after the last terminator included. The
// reading of every class with its members feeds one reader of each mode from
// the same bytes, since the two modes can cut a file into different statements,
// and reads the file twice so that each class is handed on as soon as it is whole.
#include "scanner/ClassScanner.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <span>
#include <unordered_map>
#include <string>
#include <utility>
#include <vector>

#include "platform/text/TextFile.h"
#include "scanner/ClassHead.h"
#include "scanner/MemberCollector.h"
#include "scanner/StatementReader.h"

namespace {

// What a consumer that looks only for class heads wants read whole: texts
// that begin with "class", or with a quote or a separator, which "class" may
// yet follow.
constexpr TWantedStarts kClassHeads = [] {
    TWantedStarts starts{{}, kClassKeyword};
    for (std::size_t c = 0; c < starts.firstBytes.size(); ++c)
        starts.firstBytes[c] = c == '"' || IsSeparator(static_cast<unsigned char>(c));
    return starts;
}();

// Inside the wanted class every statement may be a member.
const TWantedStarts* WantedFor(bool collecting)
{
    return collecting ? nullptr : &kClassHeads;
}

// A statement that ListHeaderClasses lists, with the name it lists.
bool IsListedHead(const StatementReader& reader, std::string& name)
{
    return reader.BraceCount() != 0 && MayOpenClass(reader.Text()) && ParseClassHead(reader.Text(), name);
}

// Adds each listed name to a list, or to a count of names.
template <typename TNames>
class TClassLister {
public:
    explicit TClassLister(TNames& classes) : classes_(classes) {}

    void Take(const StatementReader& reader)
    {
        if (IsListedHead(reader, name_))
            classes_.Add(name_);
    }
    const TWantedStarts* Wanted() const { return &kClassHeads; }

private:
    TNames& classes_;
    std::string name_;
};

class TMemberReader {
public:
    TMemberReader(const char* className, TStrings& properties, TStrings& methods)
        : className_(className), properties_(properties), methods_(methods)
    {
    }

    void Take(const StatementReader& reader)
    {
        state_ = CollectMember(state_, reader.Text(), className_, properties_, methods_, tokens_);
    }
    const TWantedStarts* Wanted() const { return WantedFor(state_ == kInsideClass); }

private:
    const char* className_;
    TStrings& properties_;
    TStrings& methods_;
    MemberTokens tokens_;
    int state_ = kOutsideClass;
};

// One fingerprint for each time a name occurs, sorted: how often a name occurs
// is told in little memory. Two names of one fingerprint only hold a class back
// longer, never change what it is given.
class TOccurrences {
public:
    void Add(const std::string& name) { fingerprints_.push_back(Fingerprint(name)); }
    void Seal() { std::sort(fingerprints_.begin(), fingerprints_.end()); }
    std::size_t Count() const { return fingerprints_.size(); }
    std::size_t Of(const std::string& name) const
    {
        const auto [first, last] = std::equal_range(fingerprints_.begin(), fingerprints_.end(), Fingerprint(name));
        return static_cast<std::size_t>(last - first);
    }

private:
    static std::uint64_t Fingerprint(const std::string& name) { return std::hash<std::string>{}(name); }

    std::vector<std::uint64_t> fingerprints_;
};

// The first reading: how often each name is listed, and how often a class head
// of member mode names it.
struct THeadCounts {
    TOccurrences Listed;
    TOccurrences Heads;
};

class THeadCounter {
public:
    explicit THeadCounter(TOccurrences& heads) : heads_(heads) {}
    void Take(const StatementReader& reader)
    {
        std::size_t offset = 0;
        if (JudgeMemberStatement(reader.Text(), tokens_, offset) == MemberStatement::ClassHead)
            heads_.Add(tokens_.name);
    }
    const TWantedStarts* Wanted() const { return &kClassHeads; }

private:
    TOccurrences& heads_;
    MemberTokens tokens_;
};

// The second reading: the members of every listed name, gathered under the
// name of the class head they follow, and each listed class handed on once
// every head of its name has been read and left. Classes are handed in listing
// order, so one that waits holds back those listed after it.
class TClassStream {
public:
    TClassStream(const THeadCounts& counts, const std::function<bool(THeaderClass&)>& take)
        : counts_(counts), take_(take)
    {
    }

    bool Stopped() const { return stopped_; }

    void TakeListed(const StatementReader& reader)
    {
        if (IsListedHead(reader, name_)) {
            waiting_.push_back(name_);
            HandOnReady();
        }
    }

    void TakeMember(const StatementReader& reader)
    {
        std::size_t offset = 0;
        switch (JudgeMemberStatement(reader.Text(), tokens_, offset)) {
            case MemberStatement::PassedOver:
                break;
            case MemberStatement::ClassHead:
                current_ = Enter(tokens_.name);
                HandOnReady();
                break;
            case MemberStatement::Other:
                if (current_)
                    AddMember(reader.Text(), offset, tokens_, current_->Properties, current_->Methods);
                break;
        }
    }

    const TWantedStarts* ListingWanted() const { return &kClassHeads; }
    const TWantedStarts* MemberWanted() const { return WantedFor(current_ != nullptr); }

    void EndOfFile()
    {
        current_ = nullptr;
        ended_ = true;
        HandOnReady();
    }

private:
    struct TMembers {
        TStringList Properties;
        TStringList Methods;
        std::size_t HeadsRead = 0;
        std::size_t HandedOn = 0;
    };

    // The members of a name that is never listed are wanted by nobody.
    TMembers* Enter(const std::string& name)
    {
        if (counts_.Listed.Of(name) == 0)
            return nullptr;
        TMembers& members = members_[name];
        ++members.HeadsRead;
        return &members;
    }

    bool IsComplete(const std::string& name) const
    {
        const std::size_t heads = counts_.Heads.Of(name);
        if (ended_ || heads == 0)
            return true;
        const auto found = members_.find(name);
        return found != members_.end() && found->second.HeadsRead >= heads && current_ != &found->second;
    }

    // The last listing of a name takes its members; each before it gets a copy.
    void HandOnReady()
    {
        while (!stopped_ && !waiting_.empty() && IsComplete(waiting_.front())) {
            THeaderClass read{std::move(waiting_.front()), {}, {}};
            waiting_.pop_front();
            if (const auto found = members_.find(read.Name); found != members_.end()) {
                TMembers& members = found->second;
                if (++members.HandedOn == counts_.Listed.Of(read.Name) && current_ != &members) {
                    read.Properties = std::move(members.Properties);
                    read.Methods = std::move(members.Methods);
                    members_.erase(found);
                } else {
                    read.Properties = members.Properties;
                    read.Methods = members.Methods;
                }
            }
            stopped_ = !take_(read);
        }
    }

    const THeadCounts& counts_;
    const std::function<bool(THeaderClass&)>& take_;
    std::deque<std::string> waiting_;  // listed, not yet handed on
    std::unordered_map<std::string, TMembers> members_;
    TMembers* current_ = nullptr;  // the listed class of the last head; none before the first
    MemberTokens tokens_;
    std::string name_;
    bool ended_ = false;
    bool stopped_ = false;
};

// The consumer takes the statement, and says what it wants of the next.
template <typename Consumer>
void HandOn(StatementReader& reader, Consumer& consumer)
{
    consumer.Take(reader);
    reader.WantOnly(consumer.Wanted());
}

template <typename Consumer>
void ReadStatements(const char* fileName, StatementMode mode, Consumer& consumer)
{
    TextModeReader file(fileName);
    if (!file.IsOpen())
        return;
    StatementReader reader(mode);
    reader.WantOnly(consumer.Wanted());
    while (!file.AtEnd()) {
        if (IsHandedOn(reader.ReadHandedOn(file)))
            HandOn(reader, consumer);
    }
}

template <typename Consumer>
void Feed(StatementReader& reader, std::span<const unsigned char> bytes, Consumer& consumer)
{
    const unsigned char* next = bytes.data();
    const unsigned char* const end = next + bytes.size();
    while (next != end) {
        if (reader.ScanHandedOn(next, end))
            HandOn(reader, consumer);
    }
}

template <typename Consumer>
void FeedEndOfFile(StatementReader& reader, Consumer& consumer)
{
    if (IsHandedOn(reader.EndOfFile()))
        consumer.Take(reader);
}

// Hands the listing reader's statements to one consumer and the member
// reader's to another, from one pass over the file's bytes, since the two modes
// can cut a file into different statements. Stops early when told to.
template <typename Listing, typename Member, typename Stop>
void ReadInBothModes(TextModeReader& file, Listing& listing, Member& member, Stop stopped)
{
    StatementReader listingReader(StatementMode::ClassListing);
    StatementReader memberReader(StatementMode::Member);
    listingReader.WantOnly(listing.Wanted());
    memberReader.WantOnly(member.Wanted());
    for (std::span<const unsigned char> bytes = file.Peek(); !bytes.empty() && !stopped(); bytes = file.Peek()) {
        Feed(listingReader, bytes, listing);
        Feed(memberReader, bytes, member);
        file.Skip(bytes.size());
    }
    if (stopped() || !file.ReadFailure().empty())
        return;
    FeedEndOfFile(listingReader, listing);
    FeedEndOfFile(memberReader, member);
}

// Adapts one of TClassStream's two sides to the consumer shape Feed takes.
template <void (TClassStream::*Side)(const StatementReader&), const TWantedStarts* (TClassStream::*Wants)() const>
struct TStreamSide {
    TClassStream& Stream;
    void Take(const StatementReader& reader) { (Stream.*Side)(reader); }
    const TWantedStarts* Wanted() const { return (Stream.*Wants)(); }
};

}  // namespace

void ListHeaderClasses(const char* fileName, TStrings& classes)
{
    TClassLister<TStrings> lister(classes);
    ReadStatements(fileName, StatementMode::ClassListing, lister);
}

void ReadClassMembers(const char* fileName, const char* className, TStrings& properties, TStrings& methods)
{
    TMemberReader collector(className, properties, methods);
    ReadStatements(fileName, StatementMode::Member, collector);
}

std::size_t ReadHeaderClasses(TextModeReader& file, const std::function<bool(THeaderClass&)>& take)
{
    THeadCounts counts;
    TClassLister<TOccurrences> listedCounter(counts.Listed);
    THeadCounter headCounter(counts.Heads);
    ReadInBothModes(file, listedCounter, headCounter, [] { return false; });
    if (!file.ReadFailure().empty())
        return 0;
    counts.Listed.Seal();
    counts.Heads.Seal();

    file.Rewind();
    TClassStream stream(counts, take);
    TStreamSide<&TClassStream::TakeListed, &TClassStream::ListingWanted> listing{stream};
    TStreamSide<&TClassStream::TakeMember, &TClassStream::MemberWanted> member{stream};
    ReadInBothModes(file, listing, member, [&] { return stream.Stopped(); });
    if (file.ReadFailure().empty())
        stream.EndOfFile();
    return counts.Listed.Count();
}

std::vector<THeaderClass> ReadHeaderClasses(const char* fileName)
{
    std::vector<THeaderClass> classes;
    TextModeReader file(fileName);
    if (file.IsOpen())
        ReadHeaderClasses(file, [&](THeaderClass& read) {
            classes.push_back(std::move(read));
            return true;
        });
    return classes;
}
