// strerror_l over one C locale made once: strerror itself follows the locale
// that Qt sets from the environment.
#include "platform/text/SystemError.h"

#include <locale.h>
#include <string.h>

std::string SystemErrorText(int error)
{
    static const locale_t cLocale = ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    if (cLocale == static_cast<locale_t>(0))
        return "system error " + std::to_string(error);
    return ::strerror_l(error, cLocale);
}
