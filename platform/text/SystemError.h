// The system's reason for an error number, as every message of the suite gives
// it: the C locale's English text, whatever locale the program runs in, so that
// a message never mixes the locale's UTF-8 into its Windows-1251 bytes.
#pragma once

#include <string>

std::string SystemErrorText(int error);
