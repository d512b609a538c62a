//---------------------------------------------------------------------------
#ifndef TÑ÷¸ò÷èêH
#define TÑ÷¸ò÷èêH
//---------------------------------------------------------------------------
#include <vclSysUtils.hpp>
#include <vclControls.hpp>
#include <vclClasses.hpp>
#include <vclForms.hpp>
//---------------------------------------------------------------------------
class TÑ÷¸ò÷èê : public TGauge
{
private:
    int FCount;
protected:
public:
    __fastcall virtual TGauge(Classes::TComponent* AOwner);
    void __fastcall SetValue(int Value);
    void Place( int Left, int Top, int Width, int Height);
__published:
    __property Min;
    __property Çíà÷åíèå;
    __property int Count={read=FCount, write=FCount};
};
//---------------------------------------------------------------------------
#endif
