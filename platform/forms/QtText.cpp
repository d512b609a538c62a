// Windows-1251 texts handed to Qt and read back as UTF-16 through the codec
// that the whole system shares, and the input filter that keeps edits to what
// the code page can hold.
#include "platform/forms/QtText.h"

#include <QLineEdit>
#include <QString>
#include <QValidator>

#include <limits>
#include <optional>

#include "platform/forms/AltKeys.h"
#include "platform/text/Cp1251.h"
#include "platform/text/Exception.h"

namespace {

std::u16string_view Utf16(const QString& text)
{
    return std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size()));
}

class Cp1251Validator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int&) const override { return IsCp1251(input) ? Acceptable : Invalid; }
};

}  // namespace

QString FromCp1251(std::string_view bytes)
{
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    Cp1251ToUtf16(bytes, reinterpret_cast<char16_t*>(text.data()));
    return text;
}

QStringList FromCp1251(const std::deque<std::string>& texts)
{
    QStringList decoded;
    decoded.reserve(static_cast<qsizetype>(texts.size()));
    for (const std::string& text : texts)
        decoded.append(FromCp1251(text));
    return decoded;
}

std::string ToCp1251(const QString& text)
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    if (std::optional<char32_t> unheld = Utf16ToCp1251(Utf16(text), bytes))
        throw Exception(CannotHold(*unheld));
    return bytes;
}

bool IsCp1251(const QString& text)
{
    std::string bytes;
    return !Utf16ToCp1251(Utf16(text), bytes);
}

void HoldCp1251Text(QLineEdit* line)
{
    line->setValidator(new Cp1251Validator(line));
    line->setMaxLength(std::numeric_limits<int>::max());  // Qt's default would cut at 32767
    line->setCompleter(nullptr);  // an editable combo box's would add to the text
    RefuseAltLetters(line);
}
