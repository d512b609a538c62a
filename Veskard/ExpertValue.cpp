// The experts value's write through the platform's registry.
#include "Veskard/ExpertValue.h"

#include "platform/registry/ERegistryException.h"
#include "platform/registry/Registry.h"

namespace {

constexpr const char* kExpertsKey = "Software\\Borland\\C++Builder\\1.0\\Experts";

}  // namespace

void WriteExpertValue(const std::string& expertName, const std::string& dllLocation)
{
    TRegistry registry;
    if (!registry.OpenKey(kExpertsKey, true))
        throw ERegistryException(std::string("The registry key ") + kExpertsKey + " cannot be opened");
    registry.WriteString(expertName, dllLocation);
}
