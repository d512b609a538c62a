// The case pairs of Windows-1251: the Latin and the Russian alphabets each lie
// in two runs of capitals and small letters 32 apart; the other Cyrillic
// letters stand in pairs of their own.
#include "platform/text/CaseFolding.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace {

constexpr std::array<std::pair<unsigned char, unsigned char>, 15> kCp1251CasePairs{{
    {0x80, 0x90},
    {0x81, 0x83},
    {0x8A, 0x9A},
    {0x8C, 0x9C},
    {0x8D, 0x9D},
    {0x8E, 0x9E},
    {0x8F, 0x9F},
    {0xA1, 0xA2},
    {0xA3, 0xBC},
    {0xA5, 0xB4},
    {0xA8, 0xB8},
    {0xAA, 0xBA},
    {0xAF, 0xBF},
    {0xB2, 0xB3},
    {0xBD, 0xBE},
}};
constexpr unsigned char kCp1251UpperFirst = 0xC0;
constexpr unsigned char kCp1251UpperLast = 0xDF;
constexpr unsigned char kCaseDistance = 0x20;

// One look-up for every byte instead of the runs and pairs each time.
constexpr std::array<unsigned char, 256> FoldingTable()
{
    std::array<unsigned char, 256> table{};
    for (std::size_t c = 0; c < table.size(); ++c) {
        const bool inRun = (c >= 'A' && c <= 'Z') || (c >= kCp1251UpperFirst && c <= kCp1251UpperLast);
        table[c] = static_cast<unsigned char>(inRun ? c + kCaseDistance : c);
    }
    for (auto [upper, lower] : kCp1251CasePairs)
        table[upper] = lower;
    return table;
}

constexpr std::array<unsigned char, 256> kFolded = FoldingTable();

constexpr std::uint64_t kFnvOffset = 14695981039346656037ULL;
constexpr std::uint64_t kFnvPrime = 1099511628211ULL;

unsigned char FoldedCase(char c)
{
    return kFolded[static_cast<unsigned char>(c)];
}

}  // namespace

bool SameTextIgnoringCase(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return FoldedCase(x) == FoldedCase(y); });
}

std::size_t FoldedCaseHash(std::string_view text)
{
    std::uint64_t hash = kFnvOffset;
    for (char c : text)
        hash = (hash ^ FoldedCase(c)) * kFnvPrime;
    return static_cast<std::size_t>(hash);
}
