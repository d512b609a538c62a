//---------------------------------------------------------------------------
#include <vcl\vcl.h>
#pragma hdrstop

#include "%n%s.h"
//---------------------------------------------------------------------------
static inline T%sComp *ValidCtrCheck()
{
   return new T%sComp(NULL);
}
//---------------------------------------------------------------------------
__fastcall T%sComp::T%sComp(TComponent* Owner)
   : (Owner)
{
}
int T%sComp::%s( char* %n)
{
}
