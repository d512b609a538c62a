// The IDE's services for the library's whole life (see the header).
#include "Expert/HostServicesRef.h"

HostServices* HostServicesRef = nullptr;
