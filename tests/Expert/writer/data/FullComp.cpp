//---------------------------------------------------------------------------
#include <vcl\vcl.h>
#pragma hdrstop

#include "C:\Work\MyComp.h"
//---------------------------------------------------------------------------
static inline TMyComp *ValidCtrCheck()
{
   return new TMyComp(NULL);
}
//---------------------------------------------------------------------------
__fastcall TMyComp::TMyComp(TComponent* Owner)
   : TWinControl(Owner)
{
}
void __fastcall TMyComp::Loaded(void)
{
}
int TMyComp::Foo( int a, char* s)
{
}
void __fastcall TMyComp::Paint(TCanvas* Canvas)
{
}
