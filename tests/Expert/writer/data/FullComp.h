//---------------------------------------------------------------------------
#ifndef TMyCompH
#define TMyCompH
//---------------------------------------------------------------------------
#include <vcl\SysUtils.hpp>
#include <vcl\Controls.hpp>
#include <vcl\Classes.hpp>
#include <vcl\Forms.hpp>
//---------------------------------------------------------------------------
class TMyComp : public TWinControl
{
private:
    int FCount;
    TFont* FFont;
protected:
public:
    __fastcall TMyComp(TComponent* Owner);
    virtual void __fastcall Loaded(void);
    int Foo( int a, char* s);
    virtual void __fastcall Paint(TCanvas* Canvas = NULL);
__published:
    __property Caption;
    __property int Count={read=FCount, write=FCount};
    __property TFont* Font={read=FFont, write=FFont};
};
//---------------------------------------------------------------------------
#endif
