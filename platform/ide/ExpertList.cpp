// The experts' key read through TRegistry, all of it from one reading of the
// file. A value that is not a string is one expert that cannot be loaded, not
// a reason to skip the others.
#include "platform/ide/ExpertList.h"

#include "platform/hostapi/ExpertsKey.h"
#include "platform/registry/Registry.h"

std::vector<RegisteredExpert> ListRegisteredExperts()
{
    std::vector<RegisteredExpert> experts;
    for (TRegStringValue& value : TRegistry().ReadStringValues(kExpertsKey).value_or(std::vector<TRegStringValue>()))
        experts.push_back({std::move(value.Name), std::move(value.Data), std::move(value.Error)});
    return experts;
}
