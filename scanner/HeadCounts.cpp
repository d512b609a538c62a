// The heads are counted by a fingerprint of their name. Fingerprints spread
// evenly over their range, which both the sealing and the search rely on: the
// sealing tells most fingerprints that stand once by their top bits alone, the
// search guesses a mark's place from its value. Most names stand once, and
// once sealed cost no memory at all.
#include "scanner/HeadCounts.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

namespace {

using TMarkAt = std::vector<std::uint64_t>::const_iterator;

constexpr std::uint64_t kSpreading = 0x9E3779B97F4A7C15;  // 2^64 over the golden ratio, odd

// The mixing step of MurmurHash3's 64-bit finish: each bit of the input moves
// about half the bits of the result.
constexpr std::uint64_t Mixed(std::uint64_t value)
{
    value ^= value >> 33;
    value *= 0xFF51AFD7ED558CCD;
    value ^= value >> 33;
    value *= 0xC4CEB9FE1A85EC53;
    return value ^ (value >> 33);
}

// Eight bytes a step; names that differ in one step never meet, as each step
// is one to one.
std::uint64_t Fingerprint(std::string_view name)
{
    std::uint64_t hash = name.size();
    std::size_t at = 0;
    for (; name.size() - at >= sizeof hash; at += sizeof hash) {
        std::uint64_t word = 0;
        std::memcpy(&word, name.data() + at, sizeof word);
        hash = (hash ^ word) * kSpreading;
        hash ^= hash >> 32;
    }
    std::uint64_t rest = 0;
    for (; at < name.size(); ++at)
        rest = rest << 8 | static_cast<unsigned char>(name[at]);
    return Mixed(hash ^ rest);
}

// A mark without its listed bit.
constexpr std::uint64_t UnlistedMark(std::uint64_t fingerprint)
{
    return fingerprint << 1;
}

// Leaves the marks whose fingerprint another mark may share, told by two
// tables of bits at the place their top bits give: seen, and seen again. Few
// marks stay beside those that do share one, and the tables take two bytes a
// mark, where sorting all the marks would take far longer.
void KeepPossiblySeveral(std::vector<std::uint64_t>& marks)
{
    constexpr std::size_t kBitsPerMark = 8;
    constexpr std::size_t kWordBits = 64;
    const std::size_t tableBits = std::bit_ceil(std::max(kWordBits, marks.size() * kBitsPerMark));
    const int shift = 64 - std::countr_zero(tableBits);
    std::vector<std::uint64_t> seen(tableBits / kWordBits, 0);
    std::vector<std::uint64_t> seenAgain(seen.size(), 0);
    const auto place = [&](std::uint64_t mark) { return mark >> shift; };
    for (const std::uint64_t mark : marks) {
        const std::uint64_t bit = std::uint64_t{1} << (place(mark) % kWordBits);
        std::uint64_t& word = seen[place(mark) / kWordBits];
        seenAgain[place(mark) / kWordBits] |= word & bit;
        word |= bit;
    }
    std::erase_if(marks, [&](std::uint64_t mark) {
        return (seenAgain[place(mark) / kWordBits] & (std::uint64_t{1} << (place(mark) % kWordBits))) == 0;
    });
}

// The sorted marks of fingerprints that stand more than once, in place.
void KeepSeveral(std::vector<std::uint64_t>& marks)
{
    auto kept = marks.begin();
    for (auto run = marks.begin(); run != marks.end();) {
        const std::uint64_t unlisted = *run & ~std::uint64_t{1};
        const auto runEnd = std::find_if(run, marks.end(), [&](std::uint64_t mark) { return mark > (unlisted | 1); });
        if (runEnd - run > 1)
            kept = std::copy(run, runEnd, kept);
        run = runEnd;
    }
    marks.erase(kept, marks.end());
    marks.shrink_to_fit();
}

// The marks of a fingerprint and their neighbours, within a few cache lines
// of the place its value gives, where a search of the whole would miss the
// cache at every step.
std::pair<TMarkAt, TMarkAt> Around(const std::vector<std::uint64_t>& marks, std::uint64_t unlisted)
{
    constexpr std::size_t kFirstReach = 16;
    const std::size_t size = marks.size();
    const auto guess = static_cast<std::size_t>((static_cast<unsigned __int128>(unlisted) * size) >> 64);
    for (std::size_t reach = kFirstReach;; reach *= 2) {
        const std::size_t low = guess > reach ? guess - reach : 0;
        const std::size_t high = std::min(size, guess + reach);
        if ((low == 0 || marks[low - 1] < unlisted) && (high == size || marks[high] > (unlisted | 1)))
            return {marks.begin() + static_cast<std::ptrdiff_t>(low),
                    marks.begin() + static_cast<std::ptrdiff_t>(high)};
    }
}

}  // namespace

void THeadCounts::Add(std::string_view name, bool listed)
{
    marks_.push_back(UnlistedMark(Fingerprint(name)) | listed);
    listed_ += listed;
}

void THeadCounts::Seal()
{
    KeepPossiblySeveral(marks_);
    std::sort(marks_.begin(), marks_.end());
    KeepSeveral(marks_);
}

THeadCounts::TCounts THeadCounts::Of(std::string_view name, bool listed) const
{
    const std::uint64_t unlisted = UnlistedMark(Fingerprint(name));
    if (!marks_.empty()) {
        const auto [low, high] = Around(marks_, unlisted);
        const auto first = std::lower_bound(low, high, unlisted);
        const auto firstListed = std::lower_bound(first, high, unlisted | 1);
        const auto last = std::upper_bound(firstListed, high, unlisted | 1);
        if (last != first)
            return {static_cast<std::size_t>(last - firstListed), static_cast<std::size_t>(last - first)};
    }
    return {listed, 1};
}
