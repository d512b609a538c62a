//---------------------------------------------------------------------------
#ifndef T—чЄтчикH
#define T—чЄтчикH
//---------------------------------------------------------------------------
#include <vcl\SysUtils.hpp>
#include <vcl\Controls.hpp>
#include <vcl\Classes.hpp>
#include <vcl\Forms.hpp>
//---------------------------------------------------------------------------
class T—чЄтчик : public TGauge
{
private:
    int FCount;
protected:
public:
    __fastcall T—чЄтчик(TComponent* Owner);
    void __fastcall Reset(void) {
    void __fastcall SetValue(int Value);
    void Place( int Left, int Top, int Width, int Height);
__published:
    __property Max;
    __property «начение;
    __property int Count={read=FCount, write=FCount};
};
//---------------------------------------------------------------------------
#endif
