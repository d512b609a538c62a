// Choosing the forms' font by measuring: texts whose widths in MS Sans Serif 8
// are known (the autosized captions of the forms) are measured in each
// candidate, and the first candidate that keeps within them wins; when none
// does, the narrowest.
#include "platform/forms/FormFont.h"

#include <QFontMetrics>
#include <algorithm>
#include <array>
#include <limits>

namespace {

constexpr const char* kFontName = "MS Sans Serif";  // asked for; Qt falls back to the desktop's sans font
constexpr int kFontPixelHeight = 11;                // height -11: 8 points on a 96 dpi screen
// A condensed face (fonts-dejavu-extra), for a desktop whose own sans is wider.
constexpr std::array kNarrowFallbacks = {"DejaVu Sans Condensed"};
constexpr int kToleranceInPixels = 2;  // rounding of advances between renderers

struct TCalibration {
    const char16_t* Text;
    int Width;  // in MS Sans Serif 8
};

constexpr std::array<TCalibration, 5> kCalibration = {{
    {u"Классы:", 42},
    {u"Методы:", 43},
    {u"Свойства:", 51},
    {u"Имя эксперта:", 75},
    {u"Расположение DLL:", 101},
}};

QFont Candidate(const char* family)
{
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(kFontPixelHeight);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

// How far the widest calibration text goes beyond its designed width (0 or less: it fits).
int Overflow(const QFont& font)
{
    QFontMetrics metrics(font);
    int overflow = std::numeric_limits<int>::min();
    for (const TCalibration& sample : kCalibration)
        overflow = std::max(overflow, metrics.horizontalAdvance(QString::fromUtf16(sample.Text)) - sample.Width);
    return overflow;
}

QFont ChooseFormFont()
{
    QFont best = Candidate(kFontName);
    int bestOverflow = Overflow(best);
    for (const char* family : kNarrowFallbacks) {
        if (bestOverflow <= kToleranceInPixels)
            break;
        QFont candidate = Candidate(family);
        if (int overflow = Overflow(candidate); overflow < bestOverflow) {
            best = candidate;
            bestOverflow = overflow;
        }
    }
    return best;
}

}  // namespace

QFont FormFont()
{
    static const QFont font = ChooseFormFont();
    return font;
}
