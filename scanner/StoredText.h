// Catalogue texts written by earlier versions of the scanner read through
// today's rules: a class name with its colon, a property name with what stood
// after it, a method with its inline body's brace. The wizard offers what these give.
#pragma once

#include <string>

// "TFoo:" -> "TFoo"; a name as the scanner lists it stays as it is.
std::string StoredClassName(const std::string& stored);

// "Percent=" -> "Percent", "*TitleFont" -> "TitleFont"; empty when the text
// names no property the scanner would store ("Items[int", "TFont*").
std::string StoredPropertyName(const std::string& stored);

// "int __fastcall GetPercent(void) {" -> "int __fastcall GetPercent(void);";
// a declaration that ends with ';' stays as it is.
std::string StoredMethodDeclaration(const std::string& stored);
