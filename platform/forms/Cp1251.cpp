// Windows-1251 texts handed to Qt and read back, through the codec that the
// whole system shares, and the input filter that keeps edits to what the code
// page can hold.
#include "platform/forms/Cp1251.h"

#include <QLineEdit>
#include <QString>
#include <QValidator>

#include <limits>

#include "platform/text/Cp1251.h"

namespace {

std::string_view Utf8View(const QByteArray& utf8)
{
    return std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}

class Cp1251Validator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int&) const override
    {
        return IsCp1251(input) ? Acceptable : Invalid;
    }
};

}  // namespace

QString FromCp1251(std::string_view bytes)
{
    std::string utf8 = Cp1251ToUtf8(bytes);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string ToCp1251(const QString& text)
{
    return Utf8ToCp1251(Utf8View(text.toUtf8()));
}

bool IsCp1251(const QString& text)
{
    return HoldsInCp1251(Utf8View(text.toUtf8()));
}

void HoldCp1251Text(QLineEdit* line)
{
    line->setValidator(new Cp1251Validator(line));
    line->setMaxLength(std::numeric_limits<int>::max());  // Qt's default would cut at 32767
    line->setCompleter(nullptr);                           // an editable combo box's would add to the text
}
