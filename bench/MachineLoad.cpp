// Reads the load from /proc, where Linux keeps it.
#include "bench/MachineLoad.h"

#include <cstdio>
#include <fstream>
#include <thread>

// Joins the first line of the load file with the processor count, and flushes the printed line so
// that it precedes later output from child processes.
std::string MachineLoad()
{
    std::ifstream file("/proc/loadavg");
    std::string averages;
    if (!std::getline(file, averages))
        averages = "unknown";
    return averages + " (" + std::to_string(std::thread::hardware_concurrency()) + " processors)";
}

void PrintMachineLoad(const char* when)
{
    std::printf("load %s: %s\n", when, MachineLoad().c_str());
    std::fflush(stdout);
}
