// The expert object's answers that build a text, and its menu click.
#include "Expert/BrimvexExpert.h"

#include "Expert/RunWizard.h"

namespace {

constexpr const char* kExpertName = "Brimvex";
constexpr const char* kExpertIdentity = "BVX100";

// The text, or the empty text if it cannot be built.
std::string TextOrEmpty(const char* text) noexcept
{
    try {
        return text;
    } catch (...) {
        return {};
    }
}

}  // namespace

std::string Brimvex::ExpertName()
{
    return TextOrEmpty(kExpertName);
}

std::string Brimvex::ExpertIdentity()
{
    return TextOrEmpty(kExpertIdentity);
}

void Brimvex::MenuClicked(HostMenuItem*)
{
    try {
        RunWizard();
    } catch (...) {
    }
}
