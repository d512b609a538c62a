//---------------------------------------------------------------------------
#ifndef T—чЄтчикH
#define T—чЄтчикH
//---------------------------------------------------------------------------
#include <vclSysUtils.hpp>
#include <vclControls.hpp>
#include <vclClasses.hpp>
#include <vclForms.hpp>
//---------------------------------------------------------------------------
class T—чЄтчик : public TGauge
{
private:
    int FCount;
protected:
public:
    __fastcall virtual TGauge(Classes::TComponent* AOwner);
    void __fastcall SetValue(int Value);
    void Place( int Left, int Top, int Width, int Height);
__published:
    __property Max;
    __property «начение;
    __property int Count={read=FCount, write=FCount};
};
//---------------------------------------------------------------------------
#endif
