// A set over the members 0 to Members-1, held in the bits of Storage (bit n
// for member n), as the IDE takes its flag sets: by value, in that many bytes.
#pragma once

#include <climits>
#include <cstdint>
#include <stdexcept>

template <class Storage, int Members>
class TSet {
    static_assert(Members <= static_cast<int>(sizeof(Storage) * CHAR_BIT), "members beyond the storage's bits");

public:
    constexpr TSet& Include(int member)
    {
        if (member < 0 || member >= Members)
            throw std::out_of_range("set member out of range");
        bits_ = static_cast<Storage>(bits_ | (Storage{1} << member));
        return *this;
    }
    constexpr bool Contains(int member) const { return member >= 0 && member < Members && (bits_ >> member & 1) != 0; }
    constexpr Storage Value() const { return bits_; }

private:
    Storage bits_ = 0;
};

using TMenuFlags = TSet<std::uint8_t, 7>;  // a menu item's flags
using TModuleFlags = TSet<std::uint16_t, 10>;  // how the IDE opens a module
