// A test expert library whose entry refuses to set up: gives false.
#include "platform/hostapi/Expert.h"

extern "C" __attribute__((visibility("default"))) bool INITEXPERT0016(HostServices*, ExpertRegistrar,
                                                                      ExpertDoneProcedure*)
{
    return false;
}
