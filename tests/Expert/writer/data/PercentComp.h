//---------------------------------------------------------------------------
#ifndef T%sCompH
#define T%sCompH
//---------------------------------------------------------------------------
#include <vcl\SysUtils.hpp>
#include <vcl\Controls.hpp>
#include <vcl\Classes.hpp>
#include <vcl\Forms.hpp>
//---------------------------------------------------------------------------
class T%sComp : public 
{
private:
    int F%n;
protected:
public:
    __fastcall T%sComp(TComponent* Owner);
    int %s( char* %n);
__published:
    __property %s;
    __property int %n={read=F%n, write=F%n};
};
//---------------------------------------------------------------------------
#endif
