// The date stamp that the dBase header carries, written at every header update.
#include "platform/db/DbfFormat.h"

#include <ctime>

namespace dbf {

constexpr int kTmYearBase = 1900;  // std::tm counts years from here

void WriteUpdateDate(char* out)
{
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    out[0] = static_cast<char>(local.tm_year + kTmYearBase - kYearBase);
    out[1] = static_cast<char>(local.tm_mon + 1);
    out[2] = static_cast<char>(local.tm_mday);
}

}  // namespace dbf
