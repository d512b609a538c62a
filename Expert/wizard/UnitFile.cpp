// One generated file from open to close through the platform's text-mode writer.
#include "Expert/wizard/UnitFile.h"

#include <memory>

#include "platform/text/Exception.h"

bool WriteUnitFile(const std::string& fileName, TUnitWriter write, const ComponentDescription& description)
{
    std::unique_ptr<TextModeWriter> out;
    try {
        out = std::make_unique<TextModeWriter>(fileName);
    } catch (const Exception&) {
        return false;
    }
    write(*out, description);
    out->Close();
    return true;
}
