// The IDE's services as the IDE handed them to the expert library's
// initialisation: kept, never dropped, for the library's whole life.
#pragma once

#include "platform/hostapi/HostServices.h"

extern HostServices* HostServicesRef;  // null until an initialisation succeeds
