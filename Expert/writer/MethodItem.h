// How a method item is read: its name, the word before its parameter list, and
// the declaration turned into the definition that the source gives it or into
// the declaration that the new class's header gives it. Serves both writers,
// and the wizard, which tells the base class's constructors by their names.
#pragma once

#include <string>

// The word before the parameter list: "Loaded", "~TWidget", "operator==" (from
// "operator" on). Without a parameter list, the last word of the item.
std::string MethodName(const std::string& item);

// Whether the item is a constructor or the destructor of that class.
bool IsLifetimeMethod(const std::string& item, const std::string& className);

// The class name qualifies the method's name; the specifiers that only a
// declaration may carry, default arguments, "= 0", "override", "final" and
// the ";" or inline body that ends the item are left out:
// "virtual void __fastcall Loaded(void);" -> "void __fastcall TMyComp::Loaded(void)".
std::string MethodDefinition(const std::string& className, const std::string& item);

// The item without its "= 0": the new class implements what it redeclares.
std::string RedeclaredMethod(const std::string& item);
