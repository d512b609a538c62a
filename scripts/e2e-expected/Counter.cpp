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
   : TWidget(Owner)
{
}
void __fastcall TÑ÷¸ò÷èê::Change(void)
{
}
void __fastcall TÑ÷¸ò÷èê::SetStyle(TWidgetStyle Value)
{
}
void TÑ÷¸ò÷èê::Place( int Left, int Top, int Width, int Height)
{
}
