// The byte map against a plain search, byte by byte, over random bytes rich in
// the bytes it marks: every size around a block and past the window it maps,
// in each form of making it that this processor runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <random>
#include <string>
#include <vector>

#include "scanner/ByteMap.h"
#include "scanner/Token.h"

namespace {

// Decides one byte by itself, with no regard to its neighbours, so it can serve as the reference
// for a map made block by block. A kind without a case here matches nothing.
bool IsOfKind(TByteMap::Kind kind, unsigned char c)
{
    switch (kind) {
        case TByteMap::kSkipStops:
            return c == ';' || c == '{' || c == '}' || c == '/' || c == '#';
        case TByteMap::kTextStops:
            // The text stops are the skip stops and two more, a line feed and a byte 0.
            return IsOfKind(TByteMap::kSkipStops, c) || c == '\n' || c == 0;
        case TByteMap::kNonBlanks:
            // A byte 0 counts as a blank here, although it is a stop for kTextStops.
            return c != 0 && !IsWhiteSpace(c);
        case TByteMap::kLineFeeds:
            return c == '\n';
        default:
            return false;
    }
}

// Gives end when nothing matches. The test against end comes first, so the byte at end is never
// read and an empty range is fine.
const unsigned char* PlainNext(TByteMap::Kind kind, const unsigned char* p, const unsigned char* end)
{
    while (p != end && !IsOfKind(kind, *p))
        ++p;
    return p;
}

// Find takes its kind as a template argument, so a kind known only at run time has to be switched
// on. Each call makes a new walk from p, so no answer leans on an earlier search.
const unsigned char* MapNext(const TByteMap& map, TByteMap::Kind kind, const unsigned char* p)
{
    TByteMap::TWalk walk(map, p);
    switch (kind) {
        case TByteMap::kSkipStops:
            return walk.Find<TByteMap::kSkipStops>();
        case TByteMap::kTextStops:
            return walk.Find<TByteMap::kTextStops>();
        case TByteMap::kLineFeeds:
            return walk.Find<TByteMap::kLineFeeds>();
        default:
            return walk.Find<TByteMap::kNonBlanks>();
    }
}

// Mostly plain bytes, so that the marked ones stand apart, sometimes far apart.
std::vector<unsigned char> RandomBytes(std::mt19937& random, std::size_t size)
{
    // The byte 0 is appended as a char, because the constructor from a literal would stop at it.
    const std::string marked = std::string(";{}/#\n \t\v\f\r\x80\xff") + '\0';
    std::uniform_int_distribution<int> roll(0, 99);
    std::uniform_int_distribution<std::size_t> pick(0, marked.size() - 1);
    std::uniform_int_distribution<int> byte(0, 255);
    std::vector<unsigned char> bytes(size);
    for (unsigned char& c : bytes) {
        const int r = roll(random);
        // Rolls 0 to 9 give a marked byte, 10 to 14 any byte at all, and the other 85 of 100 an
        // 'x'. For kNonBlanks the 'x' is itself a match, so there the blanks are the rare ones.
        c = r < 10   ? static_cast<unsigned char>(marked[pick(random)])
            : r < 15 ? static_cast<unsigned char>(byte(random))
                     : 'x';
    }
    return bytes;
}

TEST(ByteMap, FindsWhatAPlainSearchFindsFromEveryByte)
{
    constexpr std::size_t kWindow = TByteMap::kWindow;
    // The last size needs more than one window, so mapping has to go on from a later start.
    constexpr std::size_t kSizes[] = {0,   1,   15,  16,          63,      64,          65,
                                      127, 128, 200, kWindow - 1, kWindow, kWindow + 1, 2 * kWindow + 100};
    constexpr TByteMap::Kind kKinds[] = {TByteMap::kSkipStops, TByteMap::kTextStops, TByteMap::kNonBlanks,
                                         TByteMap::kLineFeeds};
    constexpr unsigned kSeed = 4141;
    const std::vector<TByteMap::TMapBlocks> forms = TByteMap::Forms();
    std::mt19937 random(kSeed);
    for (std::size_t size : kSizes) {
        // Each form gets four rounds, each with new bytes: with three forms, form 0 takes rounds
        // 0, 3, 6 and 9.
        for (std::size_t round = 0; round < 4 * forms.size(); ++round) {
            const std::size_t form = round % forms.size();
            SCOPED_TRACE(std::to_string(size) + " bytes, round " + std::to_string(round) + ", form " +
                         std::to_string(form));
            const std::vector<unsigned char> bytes = RandomBytes(random, size);
            const unsigned char* const end = bytes.data() + bytes.size();
            TByteMap map(forms[form]);
            const unsigned char* begin = bytes.data();
            // The body runs once even for size 0, so mapping an empty range is tested too.
            do {
                map.Map(begin, end);
                ASSERT_TRUE(map.Covers(begin) || begin == end);
                ASSERT_LE(map.End(), end);
                // End itself is a valid start and must give End back. The plain search sees all
                // the bytes but the map only its window, hence the min: with the window ending at
                // 100 and the next match at 105, the map must answer 100.
                for (const unsigned char* p = begin; p <= map.End(); ++p) {
                    for (TByteMap::Kind kind : kKinds)
                        ASSERT_EQ(MapNext(map, kind, p), std::min(PlainNext(kind, p, end), map.End()))
                            << "kind " << kind << " from " << (p - bytes.data());
                }
                // The next window starts where this one ended, so no byte between windows goes
                // unchecked.
                begin = map.End();
            } while (begin != end);
        }
    }
}

}  // namespace
