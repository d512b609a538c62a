// Calls an object's operation by its position in the table of virtual
// operations, never by its C++ name: what an IDE built apart from the expert
// does. On this ABI a member operation is called as a plain function with the
// object first (after a hidden result address, which a plain function takes in
// the same place); references are passed as pointers.
#pragma once

template <class Result, class... Arguments>
Result CallAt(void* object, int position, Arguments... arguments)
{
    using Operation = Result (*)(void*, Arguments...);
    void** table = *static_cast<void***>(object);
    return reinterpret_cast<Operation>(table[position])(object, arguments...);
}
