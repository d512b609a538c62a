// The header template, line by line. Values are joined in as text, so whatever
// the user typed, "%" included, stands in the file exactly as typed.
#include "Expert/writer/HeaderWriter.h"

#include "Expert/writer/MethodItem.h"
#include "Expert/writer/PropertyItem.h"

namespace {

constexpr std::string_view kMemberIndent = "    ";

void WriteLibraryIncludes(TextModeWriter& out)
{
    out.WriteLine("#include <vcl\\SysUtils.hpp>");
    out.WriteLine("#include <vcl\\Controls.hpp>");
    out.WriteLine("#include <vcl\\Classes.hpp>");
    out.WriteLine("#include <vcl\\Forms.hpp>");
}

// The constructor first: the source defines it.
void WritePublicMethods(TextModeWriter& out, const std::string& className, const std::vector<std::string>& methodItems)
{
    out.WriteLine(std::string(kMemberIndent) + "__fastcall " + className + "(TComponent* Owner);");
    for (const std::string& item : methodItems)
        out.WriteLine(std::string(kMemberIndent) + RedeclaredMethod(item));
}

}  // namespace

void WriteComponentHeader(TextModeWriter& out, const ComponentDescription& description)
{
    const std::string& className = description.ClassName;
    out.WriteLine(kSeparatorLine);
    out.WriteLine("#ifndef " + className + "H");
    out.WriteLine("#define " + className + "H");
    out.WriteLine(kSeparatorLine);
    WriteLibraryIncludes(out);
    out.WriteLine(kSeparatorLine);
    out.WriteLine("class " + className + " : public " + description.BaseClassName);
    out.WriteLine("{");
    out.WriteLine("private:");
    WritePrivateFields(out, description.PropertyItems);
    out.WriteLine("protected:");
    out.WriteLine("public:");
    WritePublicMethods(out, className, description.MethodItems);
    out.WriteLine("__published:");
    WritePublishedProperties(out, description.PropertyItems);
    out.WriteLine("};");
    out.WriteLine(kSeparatorLine);
    out.WriteLine("#endif");
}

void WritePrivateFields(TextModeWriter& out, const std::vector<std::string>& propertyItems)
{
    for (const std::string& item : propertyItems) {
        if (!IsTypedProperty(item))
            continue;
        TypedProperty property = ReadTypedProperty(item);
        out.WriteLine(std::string(kMemberIndent) + property.Type + " F" + property.Name + ";");
    }
}

void WritePublishedProperties(TextModeWriter& out, const std::vector<std::string>& propertyItems)
{
    for (const std::string& item : propertyItems) {
        std::string line = std::string(kMemberIndent) + "__property ";
        if (IsTypedProperty(item)) {
            TypedProperty property = ReadTypedProperty(item);
            const std::string field = "F" + property.Name;
            line += property.Type + " " + property.Name + "={read=" + field + ", write=" + field + "};";
        } else {
            line += item + ";";
        }
        out.WriteLine(line);
    }
}
