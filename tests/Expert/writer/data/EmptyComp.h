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
protected:
public:
    __fastcall TMyComp(TComponent* Owner);
__published:
};
//---------------------------------------------------------------------------
#endif
