// The component descriptions behind the stored header and source files in
// data/: between them they reach every line of both templates.
#pragma once

#include "Expert/writer/ComponentDescription.h"

inline ComponentDescription EmptyDescription()
{
    return {"TMyComp", "TWinControl", "MyComp.h", "MyComp.cpp", {}, {}};
}

inline ComponentDescription FullDescription()
{
    return {"TMyComp",
            "TWinControl",
            "C:\\Work\\MyComp.h",
            "C:\\Work\\MyComp.cpp",
            {"virtual void __fastcall Loaded(void);", "int Foo( int a, char* s);",
             "virtual void __fastcall Paint(TCanvas* Canvas = NULL) = 0;"},
            {"Caption", "int Count", "TFont *Font"}};
}

// Texts that a format string would misread, and no base class.
inline ComponentDescription PercentDescription()
{
    return {"T%sComp", "", "%n%s.h", "%s.cpp", {"int %s( char* %n);"}, {"%s", "int %n"}};
}
