// Choosing a form's font by measuring: each label's caption is measured in
// each candidate face against its room, the space up to the nearest control
// on its right that shares its line; the first face that keeps every label
// clear of its neighbour wins, else the one that overruns least.
#include "platform/forms/FormFont.h"

#include <QFontMetrics>
#include <QLabel>
#include <QWidget>
#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <vector>

namespace {

constexpr const char* kFontName = "MS Sans Serif";  // asked for; Qt falls back to the desktop's sans font
constexpr int kFontPixelHeight = 11;  // height -11: 8 points on a 96 dpi screen
// Narrower faces, for a desktop whose own sans is wider: DejaVu's condensed face
// (fonts-dejavu-extra), else Liberation Sans, whose widths are Arial's.
constexpr std::array kNarrowFallbacks = {"DejaVu Sans Condensed", "Liberation Sans"};
constexpr int kClearance = 4;  // pixels a caption keeps clear of the control beside it

struct TMeasure {
    QString Caption;
    int Margins;  // what the label adds to its caption's advance
    int Room;
};

QFont Candidate(const char* family)
{
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(kFontPixelHeight);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

bool SharesALine(const QWidget& a, const QWidget& b)
{
    return a.y() < b.y() + b.height() && b.y() < a.y() + a.height();
}

// The space up to the nearest control on the label's right on its line; none: no limit.
std::optional<int> Room(const QLabel& label)
{
    std::optional<int> room;
    for (const QWidget* sibling : label.parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (sibling == &label || sibling->isWindow() || sibling->x() < label.x() || !SharesALine(label, *sibling))
            continue;
        room = std::min(room.value_or(std::numeric_limits<int>::max()), sibling->x() - label.x());
    }
    return room;
}

std::vector<TMeasure> Measures(const QWidget& window)
{
    std::vector<TMeasure> measures;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        std::optional<int> room = Room(*label);
        if (label->window() != &window || !room)
            continue;
        int margins = label->sizeHint().width() - label->fontMetrics().horizontalAdvance(label->text());
        measures.push_back({label->text(), margins, *room - kClearance});
    }
    return measures;
}

// How far the most crowded caption runs into its clearance (0 or less: every one keeps clear).
int Overrun(const QFont& font, const std::vector<TMeasure>& measures)
{
    QFontMetrics metrics(font);
    int overrun = std::numeric_limits<int>::min();
    for (const TMeasure& measure : measures)
        overrun = std::max(overrun, metrics.horizontalAdvance(measure.Caption) + measure.Margins - measure.Room);
    return overrun;
}

}  // namespace

QFont FormFont()
{
    return Candidate(kFontName);
}

QFont FormFontFitting(const QWidget& window)
{
    const std::vector<TMeasure> measures = Measures(window);
    QFont best = FormFont();
    int bestOverrun = Overrun(best, measures);
    for (const char* family : kNarrowFallbacks) {
        if (bestOverrun <= 0)
            break;
        QFont candidate = Candidate(family);
        if (int overrun = Overrun(candidate, measures); overrun < bestOverrun) {
            best = candidate;
            bestOverrun = overrun;
        }
    }
    return best;
}
