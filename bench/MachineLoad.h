// The machine's load as every benchmark prints it beside its figures: the
// machine is shared, and a figure taken under load reads differently.
#pragma once

#include <string>

// The load averages and the runnable and total tasks (/proc/loadavg), and the
// number of processors; "unknown" where the system does not tell.
std::string MachineLoad();

// One line "load <when>: ..." on standard output.
void PrintMachineLoad(const char* when);
