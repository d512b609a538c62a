// The system's reason for an error, as every message of the suite gives it: the
// C locale's English text, whatever locale the program runs in, so that a
// message never mixes the locale's UTF-8 into its Windows-1251 bytes.
#pragma once

#include <functional>
#include <string>

std::string SystemErrorText(int error);

// What text gives while this thread speaks the C locale: for the C library's
// own reports that follow the locale (dlerror's).
std::string InCLocale(const std::function<const char*()>& text);
