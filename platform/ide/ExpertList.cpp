// The experts' key read through TRegistry. A value that is not a string is one
// expert that cannot be loaded, not a reason to skip the others.
#include "platform/ide/ExpertList.h"

#include "platform/registry/Registry.h"

namespace {

constexpr const char* kExpertsKey = "\\Software\\Borland\\C++Builder\\1.0\\Experts";

RegisteredExpert ReadExpert(const TRegistry& registry, const std::string& name)
{
    try {
        return {name, registry.ReadString(name), {}};
    } catch (const ERegistryException& error) {
        return {name, {}, error.Message()};
    }
}

}  // namespace

std::vector<RegisteredExpert> ListRegisteredExperts()
{
    TRegistry registry;
    if (!registry.OpenKey(kExpertsKey, false))
        return {};
    TStringList names;
    registry.GetValueNames(names);
    std::vector<RegisteredExpert> experts;
    for (int i = 0; i < names.Count(); ++i)
        experts.push_back(ReadExpert(registry, names.Strings(i)));
    return experts;
}
