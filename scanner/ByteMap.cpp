// The map is made a chunk of sixteen bytes at a time, the widest vector every
// target has; four chunks give a block's word of each kind.
#include "scanner/ByteMap.h"

#include <algorithm>
#include <cstring>

#include "platform/text/ByteChunk.h"

namespace {

constexpr std::uint64_t kAllBits = ~std::uint64_t{0};

template <typename Bits>
inline void ClassifyBlock(const unsigned char* block, Bits& bits)
{
    constexpr unsigned char kFirstControlBlank = '\t';
    constexpr unsigned char kControlBlanks = '\r' - '\t';
    std::uint64_t stops = 0;
    std::uint64_t lineFeeds = 0;
    std::uint64_t blanks = 0;
    for (std::size_t i = 0; i < sizeof(std::uint64_t) * 8 / kByteChunk; ++i) {
        const TByteChunk chunk = LoadChunk(block + i * kByteChunk);
        const unsigned shift = i * kByteChunk;
        stops |= std::uint64_t{LaneBits((chunk == ';') | (chunk == '{') | (chunk == '}') | (chunk == '/'))} << shift;
        lineFeeds |= std::uint64_t{LaneBits(chunk == '\n')} << shift;
        const auto controlBlank = static_cast<TByteChunk>(chunk - kFirstControlBlank) <= kControlBlanks;
        blanks |= std::uint64_t{LaneBits((chunk == ' ') | controlBlank)} << shift;
    }
    bits[TByteMap::kStops] = stops;
    bits[TByteMap::kLineFeeds] = lineFeeds;
    bits[TByteMap::kNonBlanks] = ~blanks;
}

}  // namespace

void TByteMap::Map(const unsigned char* begin, const unsigned char* end)
{
    const std::size_t size = std::min(static_cast<std::size_t>(end - begin), kBlocks * kBlock);
    begin_ = begin;
    end_ = begin + size;
    const std::size_t whole = size / kBlock;
    for (std::size_t i = 0; i < whole; ++i)
        ClassifyBlock(begin + i * kBlock, blocks_[i]);
    const std::size_t rest = size % kBlock;
    if (rest == 0) {
        blocks_[whole].fill(kAllBits);
        return;
    }
    unsigned char tail[kBlock] = {};
    std::memcpy(tail, begin + whole * kBlock, rest);
    ClassifyBlock(tail, blocks_[whole]);
    for (std::uint64_t& bits : blocks_[whole])
        bits |= kAllBits << rest;
}
