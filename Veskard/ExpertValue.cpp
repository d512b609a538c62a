// The experts value's write through the platform's registry.
#include "Veskard/ExpertValue.h"

#include "platform/hostapi/ExpertsKey.h"
#include "platform/registry/ERegistryException.h"
#include "platform/registry/Registry.h"

void WriteExpertValue(const std::string& expertName, const std::string& dllLocation)
{
    if (dllLocation.empty())
        throw EEmptyLibraryLocation("The expert's library location is empty");
    TRegistry registry;
    if (!registry.OpenKey(kExpertsKey, true))
        throw ERegistryException(std::string("The registry key ") + kExpertsKey + " cannot be opened");
    registry.WriteString(expertName, dllLocation);
}
