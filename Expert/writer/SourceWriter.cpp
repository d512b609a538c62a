// The source template, line by line, and the method bodies. Values are joined
// in as text, never used as a format, and items of any length are kept whole.
#include "Expert/writer/SourceWriter.h"

#include "Expert/writer/HeaderWriter.h"
#include "Expert/writer/MethodItem.h"

void WriteComponentSource(TextModeWriter& out, const ComponentDescription& description)
{
    const std::string& className = description.ClassName;
    out.WriteLine(kSeparatorLine);
    out.WriteLine("#include <vcl\\vcl.h>");
    out.WriteLine("#pragma hdrstop");
    out.WriteLine("");
    out.WriteLine("#include \"" + description.HeaderFileName + "\"");
    out.WriteLine(kSeparatorLine);
    out.WriteLine("static inline " + className + " *ValidCtrCheck()");
    out.WriteLine("{");
    out.WriteLine("   return new " + className + "(NULL);");
    out.WriteLine("}");
    out.WriteLine(kSeparatorLine);
    out.WriteLine("__fastcall " + className + "::" + className + "(TComponent* Owner)");
    out.WriteLine("   : " + description.BaseClassName + "(Owner)");
    out.WriteLine("{");
    out.WriteLine("}");
    WriteMethodBodies(out, className, description.MethodItems);
}

void WriteMethodBodies(TextModeWriter& out, const std::string& className, const std::vector<std::string>& methodItems)
{
    for (const std::string& item : methodItems) {
        out.WriteLine(MethodDefinition(className, item));
        out.WriteLine("{");
        out.WriteLine("}");
    }
}
