// A test expert library whose entry lets an exception out to the IDE.
#include <stdexcept>

#include "platform/hostapi/Expert.h"

extern "C" __attribute__((visibility("default"))) bool INITEXPERT0016(HostServices*, ExpertRegistrar,
                                                                      ExpertDoneProcedure*)
{
    throw std::runtime_error("the expert refuses to start");
}
