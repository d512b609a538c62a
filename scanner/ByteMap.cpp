// The map is made sixteen bytes at a time, the vectors that every target of
// the build has, or a block at once where the processor has 64-byte vectors:
// that form is chosen at run time, and it reads a class-dense header about a
// fifth faster.
#include "scanner/ByteMap.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/text/ByteChunk.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace {

constexpr std::uint64_t kAllBits = ~std::uint64_t{0};
constexpr unsigned char kFirstControlBlank = '\t';
constexpr unsigned char kControlBlanks = '\r' - '\t';

void MapBlocks(const unsigned char* begin, std::size_t blocks, TByteMap::TBlockBits* bits)
{
    for (std::size_t block = 0; block < blocks; ++block) {
        TByteMap::TBlockBits& words = bits[block];
        words.fill(0);
        for (std::size_t i = 0; i < TByteMap::kBlock / kByteChunk; ++i) {
            const TByteChunk chunk = LoadChunk(begin + block * TByteMap::kBlock + i * kByteChunk);
            const auto skipStops = (chunk == ';') | (chunk == '{') | (chunk == '}') | (chunk == '/') | (chunk == '#');
            const auto lineFeeds = chunk == '\n';
            const auto zeros = chunk == 0;
            const auto controlBlanks = static_cast<TByteChunk>(chunk - kFirstControlBlank) <= kControlBlanks;
            const unsigned shift = i * kByteChunk;
            words[TByteMap::kSkipStops] |= std::uint64_t{LaneBits(skipStops)} << shift;
            words[TByteMap::kTextStops] |= std::uint64_t{LaneBits(skipStops | lineFeeds | zeros)} << shift;
            words[TByteMap::kNonBlanks] |= std::uint64_t{LaneBits(~((chunk == ' ') | controlBlanks | zeros))} << shift;
            words[TByteMap::kLineFeeds] |= std::uint64_t{LaneBits(lineFeeds)} << shift;
        }
    }
}

#if defined(__x86_64__)

__attribute__((target("avx512bw"))) void MapBlocksWide(const unsigned char* begin, std::size_t blocks,
                                                       TByteMap::TBlockBits* bits)
{
    for (std::size_t block = 0; block < blocks; ++block) {
        const __m512i x = _mm512_loadu_si512(begin + block * TByteMap::kBlock);
        const std::uint64_t skipStops =
            _mm512_cmpeq_epi8_mask(x, _mm512_set1_epi8(';')) | _mm512_cmpeq_epi8_mask(x, _mm512_set1_epi8('{')) |
            _mm512_cmpeq_epi8_mask(x, _mm512_set1_epi8('}')) | _mm512_cmpeq_epi8_mask(x, _mm512_set1_epi8('/')) |
            _mm512_cmpeq_epi8_mask(x, _mm512_set1_epi8('#'));
        const std::uint64_t zeros = _mm512_cmpeq_epi8_mask(x, _mm512_setzero_si512());
        const std::uint64_t lineFeeds = _mm512_cmpeq_epi8_mask(x, _mm512_set1_epi8('\n'));
        const std::uint64_t blanks = _mm512_cmpeq_epi8_mask(x, _mm512_set1_epi8(' ')) |
                                     _mm512_cmple_epu8_mask(_mm512_sub_epi8(x, _mm512_set1_epi8(kFirstControlBlank)),
                                                            _mm512_set1_epi8(kControlBlanks)) |
                                     zeros;
        bits[block] = {skipStops, skipStops | lineFeeds | zeros, ~blanks, lineFeeds};
    }
}

#endif

}  // namespace

std::vector<TByteMap::TMapBlocks> TByteMap::Forms()
{
    std::vector<TMapBlocks> forms{MapBlocks};
#if defined(__x86_64__)
    if (__builtin_cpu_supports("avx512bw"))
        forms.push_back(MapBlocksWide);
#endif
    return forms;
}

TByteMap::TByteMap()
{
    static const TMapBlocks widest = Forms().back();
    form_ = widest;
}

void TByteMap::Map(const unsigned char* begin, const unsigned char* end)
{
    const std::size_t size = std::min(static_cast<std::size_t>(end - begin), kWindow);
    begin_ = begin;
    end_ = begin + size;
    const std::size_t whole = size / kBlock;
    form_(begin, whole, blocks_.data());
    const std::size_t rest = size % kBlock;
    if (rest == 0) {
        blocks_[whole].fill(kAllBits);
        return;
    }
    unsigned char tail[kBlock] = {};
    std::memcpy(tail, begin + whole * kBlock, rest);
    form_(tail, 1, &blocks_[whole]);
    for (std::uint64_t& bits : blocks_[whole])
        bits |= kAllBits << rest;
}
