// A component-library header for the benchmarks: numbered copies of one class
// (TGauge0, TGauge1, ...), each listed once, with the twelve members the scanner
// collects from it (a few more stand where it does not look).
#pragma once

#include <string>

std::string GeneratedClass(int number);  // the text of one copy, with carriage returns

void WriteGeneratedHeader(const std::string& path, int classes);
