// strerror_l and uselocale over one C locale made once: the C library's own
// texts follow the locale that Qt sets from the environment.
#include "platform/text/SystemError.h"

#include <locale.h>
#include <string.h>

namespace {

locale_t CLocale()
{
    static const locale_t c = ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return c;
}

}  // namespace

std::string SystemErrorText(int error)
{
    if (CLocale() == static_cast<locale_t>(0))
        return "system error " + std::to_string(error);
    return ::strerror_l(error, CLocale());
}

std::string InCLocale(const std::function<const char*()>& text)
{
    const locale_t previous = CLocale() ? ::uselocale(CLocale()) : static_cast<locale_t>(0);
    const char* said = text();
    std::string copy = said ? said : "";
    if (previous)
        ::uselocale(previous);
    return copy;
}
