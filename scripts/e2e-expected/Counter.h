//---------------------------------------------------------------------------
#ifndef TÑ÷¸ò÷èêH
#define TÑ÷¸ò÷èêH
//---------------------------------------------------------------------------
#include <vcl\SysUtils.hpp>
#include <vcl\Controls.hpp>
#include <vcl\Classes.hpp>
#include <vcl\Forms.hpp>
//---------------------------------------------------------------------------
class TÑ÷¸ò÷èê : public TWidget
{
private:
    int FCount;
protected:
public:
    __fastcall TÑ÷¸ò÷èê(TComponent* Owner);
    DYNAMIC void __fastcall Change(void);
    void __fastcall SetStyle(TWidgetStyle Value);
    void Place( int Left, int Top, int Width, int Height);
__published:
    __property Style;
    __property Align;
    __property int Count={read=FCount, write=FCount};
};
//---------------------------------------------------------------------------
#endif
