// The catalogue's list operations add to a TStrings as they read; a list that
// reads each text through before passing it on keeps that.
#include "Expert/wizard/OfferedMembers.h"

#include <functional>
#include <utility>

#include "Expert/writer/MethodItem.h"
#include "scanner/StoredText.h"

namespace {

constexpr int kNotAdded = -1;

// Passes on the offered form of each text added, or nothing when it gives "".
class TReadThrough : public TStrings {
public:
    using TOffer = std::function<std::string(const std::string& stored)>;

    TReadThrough(TStrings& offered, TOffer offer) : offered_(offered), offer_(std::move(offer)) {}

    int Add(const std::string& stored) override
    {
        const std::string text = offer_(stored);
        return text.empty() ? kNotAdded : offered_.Add(text);
    }
    int Count() const override { return offered_.Count(); }
    std::string Strings(int index) const override { return offered_.Strings(index); }
    void Clear() override { offered_.Clear(); }

private:
    TStrings& offered_;
    TOffer offer_;
};

}  // namespace

void TOfferedClasses::List(const TCatalogue& catalogue, TStrings& names)
{
    storedSpellings_.clear();
    TReadThrough offered(names, [this](const std::string& stored) {
        std::string name = StoredClassName(stored);
        if (name == stored)
            storedSpellings_.erase(name);  // the last record of a name is the one looked up
        else
            storedSpellings_[name] = stored;
        return name;
    });
    ListCatalogueClasses(catalogue, offered);
}

std::string TOfferedClasses::FindClassId(const TCatalogue& catalogue, const std::string& offeredName) const
{
    const auto stored = storedSpellings_.find(offeredName);
    return ::FindClassId(catalogue, stored == storedSpellings_.end() ? offeredName : stored->second);
}

void ListOfferedMethods(const TCatalogue& catalogue, const std::string& classId, const std::string& className,
                        TStrings& methods)
{
    TReadThrough offered(methods, [&className](const std::string& stored) {
        std::string method = StoredMethodDeclaration(stored);
        return IsLifetimeMethod(method, className) ? std::string() : method;
    });
    ListClassMethods(catalogue, classId, offered);
}

void ListOfferedProperties(const TCatalogue& catalogue, const std::string& classId, TStrings& properties)
{
    TReadThrough offered(properties, StoredPropertyName);
    ListClassProperties(catalogue, classId, offered);
}
