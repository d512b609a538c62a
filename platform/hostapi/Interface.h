// The IDE's base interface, which every object passed between the IDE and an
// expert derives from: a reference count and three operations.
//
// ABI: the order of the virtual operations is the contract between the IDE and
// an expert built apart from it. Each operation carries its position in the
// table of virtual operations, counted from 0. Never add, remove or reorder one,
// and never give these classes a virtual destructor: its two table entries
// would shift every position after it. An object is destroyed by its final
// class instead (`Referenced`), which alone knows what it is.
//
// The positions are not the whole contract: the operations pass `std::string`
// and other class types (by value and by reference), whose layout and copying
// belong to the C++ compiler and its standard library. An expert works only in
// an IDE built with the same compiler and library (here g++ and libstdc++, with
// the same C++ ABI settings); across others, the tables line up and the
// arguments do not.
#pragma once

#include <cstdint>
#include <type_traits>

class TInterface {
public:
    static constexpr std::int32_t kInterfaceVersion = 2;

    /* 0 */ virtual std::int32_t AddReference() { return ++referenceCount_; }
    /* 1 */ virtual std::int32_t DropReference() = 0;  // at zero the object destroys itself
    /* 2 */ virtual std::int32_t InterfaceVersion() { return kInterfaceVersion; }

    TInterface(const TInterface&) = delete;
    TInterface& operator=(const TInterface&) = delete;

protected:
    TInterface() = default;
    ~TInterface() = default;  // not virtual, see above; nobody deletes through an interface

    std::int32_t DecrementReferenceCount() { return --referenceCount_; }

private:
    std::int32_t referenceCount_ = 1;  // one reference, the creator's
};

// The implementation of a host or expert object: `class X final : public
// Referenced<X, HostServices>`. Dropping the last reference deletes it as X;
// X may override DropReference to watch it, calling this one last.
template <class Self, class Interface>
class Referenced : public Interface {
public:
    std::int32_t DropReference() override
    {
        static_assert(std::is_final_v<Self>, "only a final class may delete itself as itself");
        const std::int32_t count = this->DecrementReferenceCount();
        if (count == 0)
            delete static_cast<Self*>(this);
        return count;
    }

protected:
    ~Referenced() = default;
};
