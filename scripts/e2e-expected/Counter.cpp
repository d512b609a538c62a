//---------------------------------------------------------------------------
#include <vcl\vcl.h>
#pragma hdrstop

#include "Counter.h"
//---------------------------------------------------------------------------
static inline TÑ÷¸ò÷èê *ValidCtrCheck()
{
   return new TÑ÷¸ò÷èê(NULL);
}
//---------------------------------------------------------------------------
__fastcall TÑ÷¸ò÷èê::TÑ÷¸ò÷èê(TComponent* Owner)
   : TGauge(Owner)
{
}
__fastcall TÑ÷¸ò÷èê:: virtual TGauge(Classes::TComponent* AOwner)
{
}
void TÑ÷¸ò÷èê:: __fastcall SetValue(int Value)
{
}
void TÑ÷¸ò÷èê:: Place( int Left, int Top, int Width, int Height)
{
}
