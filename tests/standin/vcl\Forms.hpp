// Stand-in for the class library's Forms unit as a generated header names it.
// It brings in the components to derive from: the sample header, with its
// property declarations taken out (Widgets.h, on the compiler's include path),
// since no compiler but the class library's own reads them.
#pragma once

#include <Controls.hpp>
#include <Widgets.h>
