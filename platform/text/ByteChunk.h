// Sixteen bytes at a time, one vector register on every target that has one,
// for the readers that search runs of bytes: the text-mode reader for carriage
// returns, the scanner for the bytes that need a test.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

inline constexpr std::size_t kByteChunk = 16;
using TByteChunk = unsigned char __attribute__((vector_size(kByteChunk)));

inline TByteChunk LoadChunk(const void* from)
{
    TByteChunk chunk;
    std::memcpy(&chunk, from, kByteChunk);
    return chunk;
}

inline void StoreChunk(void* to, TByteChunk chunk)
{
    std::memcpy(to, &chunk, kByteChunk);
}

// Bit i set where lane i is all ones, as a comparison of chunks leaves it.
template <typename Lanes>
std::uint32_t LaneBits(Lanes lanes)
{
#if defined(__SSE2__)
    return static_cast<std::uint32_t>(_mm_movemask_epi8(reinterpret_cast<__m128i>(lanes)));
#else
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < kByteChunk; ++i)
        bits |= static_cast<std::uint32_t>(lanes[i] & 1) << i;
    return bits;
#endif
}

// The first lane that is all ones, or kByteChunk.
template <typename Lanes>
unsigned FirstLane(Lanes lanes)
{
    const std::uint32_t bits = LaneBits(lanes);
    return bits == 0 ? kByteChunk : static_cast<unsigned>(__builtin_ctz(bits));
}
