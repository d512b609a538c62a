// The operations read the whole file with the statement reader and judge each
// statement it hands on, the cut one after the last terminator included. A
// class head is listed unless labels stood before it; the member collector
// reads it, and the statements of a class, all the same. The reading of every
// class with its members reads the file twice, so that each class is handed
// on as soon as it is whole.
#include "scanner/ClassScanner.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/text/TextFile.h"
#include "scanner/ClassHead.h"
#include "scanner/HeadCounts.h"
#include "scanner/MemberCollector.h"
#include "scanner/StatementReader.h"

namespace {

// What a consumer that looks only for class heads wants read whole: texts
// that begin with "class", or with a quote or a separator, which "class" may
// yet follow; the class lister lists no head that labels stood before.
constexpr TWantedStarts ClassHeads(bool afterLabels)
{
    TWantedStarts starts{{}, kClassKeyword, afterLabels};
    for (std::size_t c = 0; c < starts.firstBytes.size(); ++c)
        starts.firstBytes[c] = c == '"' || IsSeparator(static_cast<unsigned char>(c));
    return starts;
}
constexpr TWantedStarts kListedHeads = ClassHeads(false);
constexpr TWantedStarts kClassHeads = ClassHeads(true);

// Inside a class every statement may be a member.
const TWantedStarts* WantedFor(bool inClass)
{
    return inClass ? nullptr : &kClassHeads;
}

// The statement in hand, whose length the reader knows.
std::string_view StatementOf(const StatementReader& reader)
{
    return {reader.Text(), reader.Length()};
}

// Names looked up as the parts of statements they are, without a copy.
struct TNameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

constexpr std::int64_t kOutsideEverything = std::numeric_limits<std::int64_t>::min();

// Adds each listed name to a list, or to a count of names.
template <typename TNames>
class TClassLister {
public:
    explicit TClassLister(TNames& classes) : classes_(classes) {}

    void Take(const StatementReader& reader)
    {
        std::string_view name;
        if (!reader.Labelled() && ParseClassHead(StatementOf(reader), name))
            classes_.Add(std::string(name));
    }
    const TWantedStarts* Wanted() const { return &kListedHeads; }

private:
    TNames& classes_;
};

struct TMemberLists {
    TStrings& Properties;
    TStrings& Methods;
};

class TMemberReader {
public:
    TMemberReader(const char* className, TStrings& properties, TStrings& methods)
        : className_(className), lists_{properties, methods}
    {
    }

    void Take(const StatementReader& reader)
    {
        open_.LeaveBefore(reader.Depth(), [](TMemberLists*) {});
        const std::string_view statement = StatementOf(reader);
        std::string_view name;
        if (ParseClassHead(statement, name)) {
            if (name == className_)
                open_.Enter(reader.Depth(), &lists_);
        } else if (TMemberLists* lists = open_.ListsAt(reader.Depth())) {
            AddMember(statement, lists->Properties, lists->Methods);
        }
    }
    const TWantedStarts* Wanted() const { return WantedFor(!open_.Empty()); }

private:
    std::string_view className_;
    TMemberLists lists_;
    TOpenClasses<TMemberLists> open_;
};

// The first reading counts the heads.
class THeadCounter {
public:
    explicit THeadCounter(THeadCounts& counts) : counts_(counts) {}
    void Take(const StatementReader& reader)
    {
        std::string_view name;
        if (ParseClassHead(StatementOf(reader), name))
            counts_.Add(name, !reader.Labelled());
    }
    const TWantedStarts* Wanted() const { return &kClassHeads; }

private:
    THeadCounts& counts_;
};

// The second reading: the members of every listed name, gathered under the
// name of the class head they follow, and each listed class handed on once
// every head of its name has been read and left. Classes are handed in listing
// order, so one that waits holds back those listed after it. A class handed
// on for the last time lends its lists to the next head, so that the reading
// of class after class asks for memory only while its lists grow; only a name
// with several heads is looked up by name.
class TClassStream {
public:
    TClassStream(const THeadCounts& counts, const std::function<bool(THeaderClass&)>& take)
        : counts_(counts), take_(take)
    {
    }

    bool Stopped() const { return stopped_; }

    // A head as it stands is listed; every head, labels before it or not, gathers.
    void Take(const StatementReader& reader)
    {
        Leave(reader.Depth());
        const std::string_view statement = StatementOf(reader);
        std::string_view name;
        if (ParseClassHead(statement, name)) {
            TMembers* members = Enter(name, reader.Depth(), !reader.Labelled());
            if (!reader.Labelled())
                waiting_.push_back(members);
            HandOnReady();
        } else if (TMembers* members = open_.ListsAt(reader.Depth())) {
            AddMember(statement, members->Class.Properties, members->Class.Methods);
        }
    }
    const TWantedStarts* Wanted() const { return WantedFor(!open_.Empty()); }

    void EndOfFile()
    {
        Leave(kOutsideEverything);
        ended_ = true;
        HandOnReady();
    }

private:
    struct TMembers {
        THeaderClass Class;
        std::size_t Listed = 0;  // as the first reading counted them
        std::size_t Heads = 0;
        std::size_t HeadsRead = 0;
        std::size_t Open = 0;  // heads of the name whose braces the reading stands in
        std::size_t HandedOn = 0;

        // Lists left empty by the class handed on before keep their room.
        void Start(std::string_view name, const THeadCounts::TCounts& counts)
        {
            Class.Name = name;
            Listed = counts.Listed;
            Heads = counts.Heads;
            HeadsRead = Open = HandedOn = 0;
        }
    };

    void Leave(std::int64_t depth)
    {
        bool left = false;
        open_.LeaveBefore(depth, [&](TMembers* members) {
            --members->Open;
            left = true;
        });
        if (left)
            HandOnReady();
    }

    TMembers* Enter(std::string_view name, std::int64_t depth, bool listed)
    {
        TMembers* members = MembersOfHead(name, listed);
        if (members == nullptr)
            return nullptr;
        ++members->HeadsRead;
        ++members->Open;
        open_.Enter(depth, members);
        return members;
    }

    // The members of a head; a name that is never listed is wanted by nobody.
    TMembers* MembersOfHead(std::string_view name, bool listed)
    {
        if (!severalHeads_.empty()) {
            if (const auto found = severalHeads_.find(name); found != severalHeads_.end())
                return found->second;
        }
        const THeadCounts::TCounts counts = counts_.Of(name, listed);
        if (counts.Listed == 0)
            return nullptr;
        TMembers* members = Unused();
        members->Start(name, counts);
        if (counts.Heads > 1)
            severalHeads_.emplace(name, members);
        return members;
    }

    TMembers* Unused()
    {
        if (unused_.empty())
            return &kept_.emplace_back();
        TMembers* members = unused_.back();
        unused_.pop_back();
        return members;
    }

    bool IsComplete(const TMembers& members) const
    {
        return ended_ || (members.HeadsRead >= members.Heads && members.Open == 0);
    }

    // The last listing of a name is given its members; each before it a copy.
    void HandOnReady()
    {
        while (!stopped_ && !waiting_.empty() && IsComplete(*waiting_.front())) {
            TMembers& members = *waiting_.front();
            waiting_.pop_front();
            if (++members.HandedOn == members.Listed && members.Open == 0) {
                if (members.Heads > 1)
                    severalHeads_.erase(members.Class.Name);
                stopped_ = !take_(members.Class);
                members.Class.Properties.Clear();
                members.Class.Methods.Clear();
                unused_.push_back(&members);
            } else {
                THeaderClass copy = members.Class;
                stopped_ = !take_(copy);
            }
        }
    }

    const THeadCounts& counts_;
    const std::function<bool(THeaderClass&)>& take_;
    std::deque<TMembers*> waiting_;  // listed, not yet handed on
    std::deque<TMembers> kept_;  // every class's members, in use or not
    std::vector<TMembers*> unused_;
    std::unordered_map<std::string, TMembers*, TNameHash, std::equal_to<>> severalHeads_;
    TOpenClasses<TMembers> open_;
    bool ended_ = false;
    bool stopped_ = false;
};

// Hands each statement of the file to the consumer, which says what it wants
// of the next, until the end or until told to stop; gives false when stopped.
template <typename Consumer, typename Stop>
bool ReadStatements(TextModeReader& file, Consumer& consumer, Stop stopped)
{
    StatementReader reader;
    reader.WantOnly(consumer.Wanted());
    while (!file.AtEnd() && !stopped()) {
        if (IsHandedOn(reader.ReadStatement(file))) {
            consumer.Take(reader);
            reader.WantOnly(consumer.Wanted());
        }
    }
    return !stopped();
}

template <typename Consumer>
void ReadStatements(const char* fileName, Consumer& consumer)
{
    TextModeReader file(fileName);
    if (file.IsOpen())
        ReadStatements(file, consumer, [] { return false; });
}

}  // namespace

void ListHeaderClasses(const char* fileName, TStrings& classes)
{
    TClassLister<TStrings> lister(classes);
    ReadStatements(fileName, lister);
}

void ReadClassMembers(const char* fileName, const char* className, TStrings& properties, TStrings& methods)
{
    TMemberReader collector(className, properties, methods);
    ReadStatements(fileName, collector);
}

std::size_t ReadHeaderClasses(TextModeReader& file, const std::function<bool(THeaderClass&)>& take)
{
    THeadCounts counts;
    THeadCounter counter(counts);
    ReadStatements(file, counter, [] { return false; });
    if (!file.ReadFailure().empty())
        return 0;
    counts.Seal();

    file.Rewind();
    TClassStream stream(counts, take);
    if (ReadStatements(file, stream, [&] { return stream.Stopped(); }) && file.ReadFailure().empty())
        stream.EndOfFile();
    return counts.Listed();
}

std::vector<THeaderClass> ReadHeaderClasses(const char* fileName)
{
    std::vector<THeaderClass> classes;
    TextModeReader file(fileName);
    if (file.IsOpen())
        ReadHeaderClasses(file, [&](THeaderClass& read) {
            classes.push_back(read);  // a copy takes no more room than it needs; the lists lent keep theirs
            return true;
        });
    return classes;
}
