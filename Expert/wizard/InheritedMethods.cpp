// The catalogue's list operation adds to a TStrings as it reads; a list that
// passes on only the offered methods keeps that, so the methods read before a
// failing record stay shown.
#include "Expert/wizard/InheritedMethods.h"

#include "Expert/writer/MethodItem.h"

namespace {

constexpr int kNotAdded = -1;

class TOfferedMethods : public TStrings {
public:
    TOfferedMethods(TStrings& methods, const std::string& className) : methods_(methods), className_(className) {}

    int Add(const std::string& text) override
    {
        return IsLifetimeMethod(text, className_) ? kNotAdded : methods_.Add(text);
    }
    int Count() const override { return methods_.Count(); }
    std::string Strings(int index) const override { return methods_.Strings(index); }
    void Clear() override { methods_.Clear(); }

private:
    TStrings& methods_;
    const std::string& className_;
};

}  // namespace

void ListInheritedMethods(const TCatalogue& catalogue, const std::string& classId, const std::string& className,
                          TStrings& methods)
{
    TOfferedMethods offered(methods, className);
    ListClassMethods(catalogue, classId, offered);
}
