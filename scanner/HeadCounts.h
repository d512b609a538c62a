// How often each class name stands in a head of a header, and how often in a
// head that is listed, in little memory: the first reading of every class
// counts the heads, and the second asks, head by head, whether the reading of
// a name's members ends at this head or waits for another.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

class THeadCounts {
public:
    struct TCounts {
        std::size_t Listed = 0;
        std::size_t Heads = 0;
    };

    void Add(std::string_view name, bool listed);

    // Ends the counting: from here on only the names of several heads are kept.
    void Seal();

    // The heads listed, as Add was told of them.
    std::size_t Listed() const { return listed_; }

    // The counts of the name of a head, listed or not. Two names of one
    // fingerprint only hold a class back longer, never change what it is given.
    TCounts Of(std::string_view name, bool listed) const;

private:
    // One fingerprint for each head, its lowest bit set when the head is
    // listed; once sealed, only those of fingerprints that stand more than
    // once, sorted.
    std::vector<std::uint64_t> marks_;
    std::size_t listed_ = 0;
};
