// The map is made a block of sixty-four bytes at a time, with the widest
// vectors the processor has: the build may assume only sixteen-byte ones, so
// the wider forms are chosen once, at run time, by what the processor says.
#include "scanner/ByteMap.h"

#include <algorithm>
#include <cstring>

#include "platform/text/ByteChunk.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define BYTE_MAP_WIDE_FORMS 1
#endif

namespace {

constexpr std::uint64_t kAllBits = ~std::uint64_t{0};
constexpr unsigned char kFirstControlBlank = '\t';
constexpr unsigned char kControlBlanks = '\r' - '\t';

void Store(TByteMap::TBlockBits& bits, std::uint64_t stops, std::uint64_t lineFeeds, std::uint64_t blanks)
{
    bits[TByteMap::kStops] = stops;
    bits[TByteMap::kLineFeeds] = lineFeeds;
    bits[TByteMap::kNonBlanks] = ~blanks;
}

void MapChunks(const unsigned char* begin, std::size_t blocks, TByteMap::TBlockBits* bits)
{
    for (std::size_t block = 0; block < blocks; ++block) {
        std::uint64_t stops = 0;
        std::uint64_t lineFeeds = 0;
        std::uint64_t blanks = 0;
        for (std::size_t i = 0; i < TByteMap::kBlock / kByteChunk; ++i) {
            const TByteChunk chunk = LoadChunk(begin + block * TByteMap::kBlock + i * kByteChunk);
            const unsigned shift = i * kByteChunk;
            stops |= std::uint64_t{LaneBits((chunk == ';') | (chunk == '{') | (chunk == '}') | (chunk == '/'))}
                     << shift;
            lineFeeds |= std::uint64_t{LaneBits(chunk == '\n')} << shift;
            const auto controlBlank = static_cast<TByteChunk>(chunk - kFirstControlBlank) <= kControlBlanks;
            blanks |= std::uint64_t{LaneBits((chunk == ' ') | controlBlank)} << shift;
        }
        Store(bits[block], stops, lineFeeds, blanks);
    }
}

#if BYTE_MAP_WIDE_FORMS

__attribute__((target("avx2"))) void MapAvx2(const unsigned char* begin, std::size_t blocks, TByteMap::TBlockBits* bits)
{
    const __m256i semicolon = _mm256_set1_epi8(';');
    const __m256i open = _mm256_set1_epi8('{');
    const __m256i close = _mm256_set1_epi8('}');
    const __m256i slash = _mm256_set1_epi8('/');
    const __m256i lineFeed = _mm256_set1_epi8('\n');
    const __m256i space = _mm256_set1_epi8(' ');
    const __m256i firstControl = _mm256_set1_epi8(kFirstControlBlank);
    const __m256i controls = _mm256_set1_epi8(kControlBlanks);
    constexpr std::size_t kHalf = TByteMap::kBlock / 2;
    for (std::size_t block = 0; block < blocks; ++block) {
        std::uint64_t stops = 0;
        std::uint64_t lineFeeds = 0;
        std::uint64_t blanks = 0;
        for (std::size_t half = 0; half < 2; ++half) {
            const __m256i x =
                _mm256_loadu_si256(reinterpret_cast<const __m256i*>(begin + block * TByteMap::kBlock + half * kHalf));
            const __m256i stop =
                _mm256_or_si256(_mm256_or_si256(_mm256_cmpeq_epi8(x, semicolon), _mm256_cmpeq_epi8(x, open)),
                                _mm256_or_si256(_mm256_cmpeq_epi8(x, close), _mm256_cmpeq_epi8(x, slash)));
            const __m256i control = _mm256_sub_epi8(x, firstControl);
            const __m256i blank = _mm256_or_si256(_mm256_cmpeq_epi8(x, space),
                                                  _mm256_cmpeq_epi8(_mm256_min_epu8(control, controls), control));
            const unsigned shift = half * kHalf;
            stops |= std::uint64_t{static_cast<std::uint32_t>(_mm256_movemask_epi8(stop))} << shift;
            lineFeeds |= std::uint64_t{static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(x, lineFeed)))}
                         << shift;
            blanks |= std::uint64_t{static_cast<std::uint32_t>(_mm256_movemask_epi8(blank))} << shift;
        }
        Store(bits[block], stops, lineFeeds, blanks);
    }
}

__attribute__((target("avx512bw"))) void MapAvx512(const unsigned char* begin, std::size_t blocks,
                                                   TByteMap::TBlockBits* bits)
{
    const __m512i semicolon = _mm512_set1_epi8(';');
    const __m512i open = _mm512_set1_epi8('{');
    const __m512i close = _mm512_set1_epi8('}');
    const __m512i slash = _mm512_set1_epi8('/');
    const __m512i lineFeed = _mm512_set1_epi8('\n');
    const __m512i space = _mm512_set1_epi8(' ');
    const __m512i firstControl = _mm512_set1_epi8(kFirstControlBlank);
    const __m512i controls = _mm512_set1_epi8(kControlBlanks);
    for (std::size_t block = 0; block < blocks; ++block) {
        const __m512i x = _mm512_loadu_si512(begin + block * TByteMap::kBlock);
        const std::uint64_t stops = _mm512_cmpeq_epi8_mask(x, semicolon) | _mm512_cmpeq_epi8_mask(x, open) |
                                    _mm512_cmpeq_epi8_mask(x, close) | _mm512_cmpeq_epi8_mask(x, slash);
        const std::uint64_t blanks =
            _mm512_cmpeq_epi8_mask(x, space) | _mm512_cmple_epu8_mask(_mm512_sub_epi8(x, firstControl), controls);
        Store(bits[block], stops, _mm512_cmpeq_epi8_mask(x, lineFeed), blanks);
    }
}

#endif

}  // namespace

std::vector<TByteMap::TMapBlocks> TByteMap::Forms()
{
    std::vector<TMapBlocks> forms{MapChunks};
#if BYTE_MAP_WIDE_FORMS
    if (__builtin_cpu_supports("avx2"))
        forms.push_back(MapAvx2);
    if (__builtin_cpu_supports("avx512bw"))
        forms.push_back(MapAvx512);
#endif
    return forms;
}

TByteMap::TByteMap(TMapBlocks form) : form_(form) {}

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
