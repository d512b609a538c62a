// The operations read the whole file with the statement reader and judge each
// statement it hands on, the cut one after the last terminator included. The
// reading of every class at once feeds one reader of each mode from the same
// bytes, since the two modes can cut a file into different statements.
#include "scanner/ClassScanner.h"

#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/text/TextFile.h"
#include "scanner/ClassHead.h"
#include "scanner/MemberCollector.h"
#include "scanner/StatementReader.h"

namespace {

class TClassLister {
public:
    explicit TClassLister(TStrings& classes) : classes_(classes) {}

    void Take(const StatementReader& reader)
    {
        if (reader.BraceCount() != 0 && MayOpenClass(reader.Text()) && ParseClassHead(reader.Text(), name_))
            classes_.Add(name_);
    }

private:
    TStrings& classes_;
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

private:
    const char* className_;
    TStrings& properties_;
    TStrings& methods_;
    MemberTokens tokens_;
    int state_ = kOutsideClass;
};

// The members of every class name at once: what ReadClassMembers would collect
// for each name, gathered under the name of the class head they follow.
class TMemberSorter {
public:
    void Take(const StatementReader& reader)
    {
        std::size_t offset = 0;
        switch (JudgeMemberStatement(reader.Text(), tokens_, offset)) {
        case MemberStatement::PassedOver:
            break;
        case MemberStatement::ClassHead:
            current_ = &members_[tokens_.name];
            break;
        case MemberStatement::Other:
            if (current_)
                AddMember(reader.Text(), offset, tokens_, current_->Properties, current_->Methods);
            break;
        }
    }

    // Each listed name with its members, in the order given. A name listed
    // more than once gets a copy each time but the last, which takes them.
    std::vector<THeaderClass> ClassesNamed(const TStrings& names)
    {
        for (int i = 0; i < names.Count(); ++i)
            ++members_[names.Strings(i)].Listed;
        std::vector<THeaderClass> classes;
        classes.reserve(names.Count());
        for (int i = 0; i < names.Count(); ++i) {
            const std::string name = names.Strings(i);
            TMembers& members = members_[name];
            if (--members.Listed == 0)
                classes.push_back({name, std::move(members.Properties), std::move(members.Methods)});
            else
                classes.push_back({name, members.Properties, members.Methods});
        }
        return classes;
    }

private:
    struct TMembers {
        TStringList Properties;
        TStringList Methods;
        int Listed = 0;  // how often ListHeaderClasses gives the name
    };
    std::map<std::string, TMembers> members_;
    TMembers* current_ = nullptr;  // the class of the last head; none before the first
    MemberTokens tokens_;
};

template <typename Consumer>
void ReadStatements(const char* fileName, StatementMode mode, Consumer& consumer)
{
    TextModeReader file(fileName);
    if (!file.IsOpen())
        return;
    StatementReader reader(mode);
    while (!file.AtEnd()) {
        if (IsHandedOn(reader.ReadStatement(file)))
            consumer.Take(reader);
    }
}

template <typename Consumer>
void Feed(StatementReader& reader, std::span<const unsigned char> bytes, Consumer& consumer)
{
    const unsigned char* next = bytes.data();
    const unsigned char* const end = next + bytes.size();
    while (next != end) {
        if (reader.Scan(next, end) && IsHandedOn(reader.Outcome()))
            consumer.Take(reader);
    }
}

template <typename Consumer>
void FeedEndOfFile(StatementReader& reader, Consumer& consumer)
{
    if (IsHandedOn(reader.EndOfFile()))
        consumer.Take(reader);
}

}  // namespace

void ListHeaderClasses(const char* fileName, TStrings& classes)
{
    TClassLister lister(classes);
    ReadStatements(fileName, StatementMode::ClassListing, lister);
}

void ReadClassMembers(const char* fileName, const char* className, TStrings& properties, TStrings& methods)
{
    TMemberReader collector(className, properties, methods);
    ReadStatements(fileName, StatementMode::Member, collector);
}

std::vector<THeaderClass> ReadHeaderClasses(const char* fileName)
{
    TextModeReader file(fileName);
    if (!file.IsOpen())
        return {};
    TStringList names;
    TClassLister lister(names);
    TMemberSorter sorter;
    StatementReader listing(StatementMode::ClassListing);
    StatementReader member(StatementMode::Member);
    for (std::span<const unsigned char> bytes = file.Peek(); !bytes.empty(); bytes = file.Peek()) {
        Feed(listing, bytes, lister);
        Feed(member, bytes, sorter);
        file.Skip(bytes.size());
    }
    FeedEndOfFile(listing, lister);
    FeedEndOfFile(member, sorter);

    return sorter.ClassesNamed(names);
}
