// Matching a message to its template: each template becomes an anchored
// pattern whose literal text must match and whose "%n" take the parts; where
// several match, the one with the most literal text is the message's own.
#include "platform/forms/MessageTranslation.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <optional>
#include <vector>

#include "platform/forms/QtText.h"
#include "platform/forms/MessageTemplates.h"
#include "platform/text/Exception.h"
#include "platform/text/SystemError.h"

namespace {

constexpr const char* kTranslationsFolder = ":/translations";
constexpr const char* kTranslationsName = "component-suite";
constexpr int kMaxParts = 9;  // "%1".."%9"
constexpr int kLastErrorNumber = EHWPOISON;

struct TTemplate {
    const char* Source;
    QRegularExpression Pattern;
    qsizetype LiteralLength = 0;
    int Parts = 0;  // the highest n of its "%n"
};

std::optional<int> PartNumberAt(const QString& text, qsizetype at)
{
    if (text[at] != u'%' || at + 1 >= text.size() || text[at + 1] < u'1' || text[at + 1] > u'9')
        return std::nullopt;
    return text[at + 1].unicode() - u'0';
}

QString PartName(int number)
{
    return QStringLiteral("p%1").arg(number);
}

// A part seen again must be the same text.
TTemplate Parsed(const char* source)
{
    const QString text = QString::fromUtf8(source);
    TTemplate parsed{source, {}, 0, 0};
    QString pattern, literal;
    bool seen[kMaxParts + 1] = {};
    for (qsizetype at = 0; at < text.size(); ++at) {
        const std::optional<int> part = PartNumberAt(text, at);
        if (!part) {
            literal += text[at];
            continue;
        }
        parsed.LiteralLength += literal.size();
        pattern += QRegularExpression::escape(literal);
        literal.clear();
        pattern += seen[*part] ? QStringLiteral("\\k<%1>").arg(PartName(*part))
                               : QStringLiteral("(?<%1>.*?)").arg(PartName(*part));
        seen[*part] = true;
        parsed.Parts = std::max(parsed.Parts, *part);
        ++at;
    }
    parsed.LiteralLength += literal.size();
    pattern += QRegularExpression::escape(literal);
    parsed.Pattern = QRegularExpression(QRegularExpression::anchoredPattern(pattern),
                                        QRegularExpression::DotMatchesEverythingOption);
    return parsed;
}

const std::vector<TTemplate>& Templates()
{
    static const std::vector<TTemplate> templates = [] {
        std::vector<TTemplate> all;
        for (const char* source : MessageTemplates())
            all.push_back(Parsed(source));
        return all;
    }();
    return templates;
}

struct TMatch {
    const TTemplate* Template = nullptr;
    QRegularExpressionMatch Parts;
};

std::optional<TMatch> OwnTemplate(const QString& message)
{
    std::optional<TMatch> best;
    for (const TTemplate& candidate : Templates()) {
        if (best && best->Template->LiteralLength >= candidate.LiteralLength)
            continue;
        QRegularExpressionMatch match = candidate.Pattern.match(message);
        if (match.hasMatch())
            best = TMatch{&candidate, match};
    }
    return best;
}

// The C library's reasons reach the messages in its C locale's English.
std::optional<QString> SystemErrorInUserLanguage(const QString& text)
{
    static const std::map<QString, int> numbers = [] {
        std::map<QString, int> byText;
        for (int error = 1; error <= kLastErrorNumber; ++error)
            byText.emplace(QString::fromLatin1(SystemErrorText(error)), error);
        return byText;
    }();
    const auto found = numbers.find(text);
    if (found == numbers.end())
        return std::nullopt;
    return QString::fromLocal8Bit(std::strerror(found->second));
}

// "%n" replaced in one pass, so that a part holding "%2" stays as it is.
QString Filled(const QString& translation, const std::vector<QString>& parts)
{
    QString filled;
    for (qsizetype at = 0; at < translation.size(); ++at) {
        const std::optional<int> part = PartNumberAt(translation, at);
        if (part && *part <= static_cast<int>(parts.size())) {
            filled += parts[*part - 1];
            ++at;
        } else {
            filled += translation[at];
        }
    }
    return filled;
}

QString Translated(const QString& message)
{
    const std::optional<TMatch> match = OwnTemplate(message);
    if (!match)
        return SystemErrorInUserLanguage(message).value_or(message);
    const QString source = QString::fromUtf8(match->Template->Source);
    const QString translation = QCoreApplication::translate(kMessageContext, match->Template->Source);
    if (translation == source)
        return message;
    std::vector<QString> parts;
    for (int number = 1; number <= match->Template->Parts; ++number)
        parts.push_back(Translated(match->Parts.captured(PartName(number))));
    return Filled(translation, parts);
}

}  // namespace

std::unique_ptr<QTranslator> SuiteTranslator(const QLocale& locale)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(locale, QString::fromLatin1(kTranslationsName), QStringLiteral("_"),
                          QString::fromLatin1(kTranslationsFolder)))
        return nullptr;
    return translator;
}

void LoadSuiteTranslations()
{
    if (std::unique_ptr<QTranslator> translator = SuiteTranslator(QLocale::system())) {
        translator->setParent(QCoreApplication::instance());
        QCoreApplication::installTranslator(translator.release());
    }
}

std::string TranslatedMessage(const std::string& message)
{
    try {
        return ToCp1251(Translated(FromCp1251(message)));
    } catch (const Exception&) {
        return message;  // a translation that Windows-1251 cannot hold: the message as it was
    }
}
