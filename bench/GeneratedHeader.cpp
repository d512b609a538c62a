// The generated header: numbered copies of one component class as a RAD
// library header declares it, with comments, labels and preprocessor lines.
#include "bench/GeneratedHeader.h"

#include <fstream>
#include <stdexcept>

namespace {

constexpr char kNumberMark = '@';

// One component class of a RAD library header; '@' becomes the copy's number.
constexpr const char* kClassTemplate =
    "//---------------------------------------------------------------------------\r\n"
    "class __declspec(delphiclass) TGauge@;\r\n"
    "/* TGauge@: a gauge that shows a value between its bounds.\r\n"
    "   Comments like this one vanish without a trace. */\r\n"
    "class __declspec(pascalimplementation) TGauge@ : public Controls::TGraphicControl\r\n"
    "{\r\n"
    "    typedef Controls::TGraphicControl inherited;\r\n"
    "\r\n"
    "private:\r\n"
    "    int FMin;\r\n"
    "    int FMax;\r\n"
    "    int FValue;\r\n"
    "    Graphics::TFont* FFont;\r\n"
    "    void __fastcall SetValue(int Value);\r\n"
    "    int __fastcall GetPercent(void) { return (FValue - FMin) * 100 / (FMax - FMin); }\r\n"
    "\r\n"
    "protected:\r\n"
    "    virtual void __fastcall Paint(void);\r\n"
    "    DYNAMIC void __fastcall Change(void);  // tells the owner\r\n"
    "\r\n"
    "public:\r\n"
    "    __fastcall virtual TGauge@(Classes::TComponent* AOwner);\r\n"
    "    /* TGraphicControl.Destroy */ __fastcall virtual ~TGauge@(void) { }\r\n"
    "#pragma option push -w-inl\r\n"
    "    __property int Percent = {read=GetPercent, nodefault};\r\n"
    "\r\n"
    "__published:\r\n"
    "    __property Align;\r\n"
    "    __property int Min = {read=FMin, write=FMin, default=0};\r\n"
    "    __property int Max = {read=FMax, write=FMax, default=100};\r\n"
    "    __property int Value = {read=FValue, write=SetValue, default=0};\r\n"
    "    __property Graphics::TFont * Font = {read=FFont, write=FFont};\r\n"
    "    __property OnClick;\r\n"
    "};\r\n"
    "\r\n";

}  // namespace

std::string GeneratedClass(int number)
{
    const std::string pattern = kClassTemplate;
    const std::string digits = std::to_string(number);
    std::string copy;
    for (size_t start = 0;;) {
        const size_t at = pattern.find(kNumberMark, start);
        copy.append(pattern, start, at == std::string::npos ? std::string::npos : at - start);
        if (at == std::string::npos)
            return copy;
        copy += digits;
        start = at + 1;
    }
}

void WriteGeneratedHeader(const std::string& path, int classes)
{
    std::ofstream out(path, std::ios::binary);
    for (int number = 0; number < classes; ++number)
        out << GeneratedClass(number);
    if (!out.flush())
        throw std::runtime_error("cannot write " + path);
}
