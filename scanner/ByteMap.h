// Where the bytes that the statement reader stops at stand in a window of the
// text, one bit a byte, found sixty-four bytes at a time before the reader
// walks the window: the walk then hops from one such byte to the next instead
// of testing the bytes between.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

class TByteMap {
public:
    enum Kind {
        kSkipStops,  // ';', '{', '}', '/' and '#': what ends a statement or may hide its end
        kTextStops,  // the same, line feeds and bytes 0: what a kept statement does not store as it stands
        kNonBlanks,  // what begins a statement (a byte 0 reads as a space)
        kLineFeeds,  // what ends a line comment or a preprocessor line
        kKinds,
    };

    static constexpr std::size_t kBlock = 64;  // bytes, one bit each in a word
    // At most so many bytes at once: the bytes and their words stay in the
    // first-level cache, and the walk is seldom cut.
    static constexpr std::size_t kWindow = 256 * kBlock;
    using TBlockBits = std::array<std::uint64_t, kKinds>;
    // Makes the words of a number of whole blocks.
    using TMapBlocks = void (*)(const unsigned char* begin, std::size_t blocks, TBlockBits* bits);
    // The forms this processor can run, the portable one first and the widest last.
    static std::vector<TMapBlocks> Forms();

    TByteMap();  // in the widest form
    explicit TByteMap(TMapBlocks form) : form_(form) {}

    // Maps the bytes from begin on, as many as fit and no further than end.
    void Map(const unsigned char* begin, const unsigned char* end);
    void Forget() { begin_ = end_ = nullptr; }
    bool Covers(const unsigned char* p) const { return p >= begin_ && p < end_; }
    const unsigned char* End() const { return end_; }

    class TWalk;

private:
    static constexpr std::size_t kBlocks = kWindow / kBlock;

    TMapBlocks form_;
    const unsigned char* begin_ = nullptr;
    const unsigned char* end_ = nullptr;
    std::array<TBlockBits, kBlocks + 1> blocks_;  // and room for one past the last whole block, all bits set
};

// A walk through a map from each byte it finds to the next, at the words of
// the block it stands in: most bytes it finds lie in the same block, and a
// step to the next block reads only the word of the kind it looks for.
class TByteMap::TWalk {
public:
    TWalk(const TByteMap& map, const unsigned char* from)
        : map_(&map),
          block_(static_cast<std::size_t>(from - map.begin_) / kBlock),
          words_(&map.blocks_[block_]),
          from_(~std::uint64_t{0} << (static_cast<std::size_t>(from - map.begin_) % kBlock))
    {
    }

    // The first byte of the kind from the walk's place on, where the walk
    // then stands, or the map's end.
    template <Kind kind>
    const unsigned char* Find()
    {
        std::uint64_t bits = (*words_)[kind] & from_;
        // From the end on every bit is set, so the search stops there at the latest.
        while (bits == 0) {
            words_ = &map_->blocks_[++block_];
            from_ = ~std::uint64_t{0};
            bits = (*words_)[kind];
        }
        const unsigned at = static_cast<unsigned>(std::countr_zero(bits));
        from_ = ~std::uint64_t{0} << at;
        return map_->begin_ + block_ * kBlock + at;
    }

    // The walk moves one byte on from where it stands.
    void Step() { from_ <<= 1; }

private:
    const TByteMap* map_;
    std::size_t block_;
    const TBlockBits* words_;
    std::uint64_t from_;  // the bits of the block from the walk's place on
};
