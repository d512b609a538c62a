// A test expert library that sets up without an expert and whose done
// procedure throws: the report of each finish tells which library it was.
#include <stdexcept>

#include "platform/hostapi/Expert.h"

namespace {

void Done()
{
    throw std::runtime_error("the expert cannot finish");
}

}  // namespace

extern "C" __attribute__((visibility("default"))) bool INITEXPERT0016(HostServices*, ExpertRegistrar,
                                                                      ExpertDoneProcedure* done)
{
    *done = &Done;
    return true;
}
