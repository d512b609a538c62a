// libFuzzer entry for the header scanner: any bytes as a header file, listed and
// then searched for the members of each class found (or of the empty name), read
// in one pass for every class at once, which must give the same, and as a text
// walked token by token. Sanitizers catch what goes wrong.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/text/Strings.h"
#include "scanner/ClassScanner.h"
#include "scanner/Token.h"
#include "tests/support/TempDir.h"

namespace {

constexpr int kMostClassesSearched = 4;

// One folder for the whole run, removed when the fuzzer exits.
const std::string& HeaderPath()
{
    static const TempDir folder;
    static const std::string path = folder.Path("Fuzz.h");
    return path;
}

void WriteHeader(const uint8_t* data, size_t size)
{
    std::FILE* file = std::fopen(HeaderPath().c_str(), "wb");
    if (!file)
        std::abort();
    if (size > 0 && std::fwrite(data, 1, size, file) != size)
        std::abort();
    std::fclose(file);
}

// Each step must stay inside the text, or a caller walking it would run off.
void WalkTokens(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const size_t length = std::char_traits<char>::length(text.c_str());
    std::string token;
    for (size_t i = 0; i < length;) {
        const std::size_t step = NextToken(text.c_str() + i, token);
        if (i + step > length || token.size() > length - i)
            std::abort();
        if (step == 0)
            break;
        i += step;
    }
}

bool SameItems(const TStrings& left, const TStrings& right)
{
    if (left.Count() != right.Count())
        return false;
    for (int i = 0; i < left.Count(); ++i) {
        if (left.Strings(i) != right.Strings(i))
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    WalkTokens(data, size);
    WriteHeader(data, size);

    TStringList classes;
    ListHeaderClasses(HeaderPath().c_str(), classes);
    const std::vector<THeaderClass> atOnce = ReadHeaderClasses(HeaderPath().c_str());
    if (static_cast<int>(atOnce.size()) != classes.Count())
        std::abort();
    const int searched = classes.Count() < kMostClassesSearched ? classes.Count() : kMostClassesSearched;
    for (int i = 0; i <= searched; ++i) {
        const std::string className = i < searched ? classes.Strings(i) : std::string();
        TStringList properties;
        TStringList methods;
        ReadClassMembers(HeaderPath().c_str(), className.c_str(), properties, methods);
        if (i < searched && (atOnce[i].Name != className || !SameItems(atOnce[i].Properties, properties) ||
                             !SameItems(atOnce[i].Methods, methods)))
            std::abort();
    }
    return 0;
}
