// The map is made sixteen bytes at a time, the vectors that every target of
// the build has; four of them make a block's words.
#include "scanner/ByteMap.h"

#include <algorithm>
#include <cstring>

#include "platform/text/ByteChunk.h"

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
        }
    }
}

}  // namespace

void TByteMap::Map(const unsigned char* begin, const unsigned char* end)
{
    const std::size_t size = std::min(static_cast<std::size_t>(end - begin), kWindow);
    begin_ = begin;
    end_ = begin + size;
    const std::size_t whole = size / kBlock;
    MapBlocks(begin, whole, blocks_.data());
    const std::size_t rest = size % kBlock;
    if (rest == 0) {
        blocks_[whole].fill(kAllBits);
        return;
    }
    unsigned char tail[kBlock] = {};
    std::memcpy(tail, begin + whole * kBlock, rest);
    MapBlocks(tail, 1, &blocks_[whole]);
    for (std::uint64_t& bits : blocks_[whole])
        bits |= kAllBits << rest;
}
