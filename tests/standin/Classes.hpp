// Stand-in for the class library's Classes unit: the root of the class tree
// and the component with an owner, as much of them as a component unit of the
// sample header needs to be read by a compiler.
#pragma once

#include <cstddef>

namespace System {
class TObject {
public:
    virtual ~TObject() {}
};
}  // namespace System
using namespace System;

namespace Classes {
class TPersistent : public TObject {};

class TComponent : public TPersistent {
public:
    __fastcall virtual TComponent(TComponent* AOwner);
};

class TList : public TObject {};
}  // namespace Classes
using namespace Classes;
