// Stand-in for the class library's Controls and Graphics units: the controls
// the sample header's widgets descend from, and its font and colour types.
#pragma once

#include <Classes.hpp>

namespace Graphics {
typedef int TColor;

class TFont : public TPersistent {};
}  // namespace Graphics
using namespace Graphics;

namespace Controls {
class TControl : public TComponent {
public:
    __fastcall virtual TControl(TComponent* AOwner);
};

class TWinControl : public TControl {
public:
    __fastcall virtual TWinControl(TComponent* AOwner);
};

class TCustomControl : public TWinControl {
public:
    __fastcall virtual TCustomControl(TComponent* AOwner);
};
}  // namespace Controls
using namespace Controls;
