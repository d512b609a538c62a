// The label room check: the room of a label runs from its left edge to the
// nearest control on its right whose height overlaps the label's, or to the
// edge of the parent; the label needs the width of its text.
#include "tests/support/LabelRoom.h"

#include <QLabel>
#include <QWidget>

namespace {

bool SharesALine(const QWidget& a, const QWidget& b)
{
    return a.y() < b.y() + b.height() && b.y() < a.y() + a.height();
}

std::string Describe(const QWidget& widget)
{
    return widget.objectName().toStdString();
}

}  // namespace

std::vector<std::string> LabelsWithoutRoom(const QWidget& window)
{
    std::vector<std::string> faults;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        const QWidget* parent = label->parentWidget();
        int room = parent->width() - label->x();
        std::string limit = "the edge of " + Describe(*parent);
        for (const QWidget* sibling : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (sibling == label || sibling->isWindow() || sibling->x() < label->x() || !SharesALine(*label, *sibling))
                continue;
            if (sibling->x() - label->x() < room) {
                room = sibling->x() - label->x();
                limit = Describe(*sibling);
            }
        }
        int needs = label->sizeHint().width();
        if (needs > room)
            faults.push_back(Describe(*label) + " \"" + label->text().toStdString() + "\" needs " +
                             std::to_string(needs) + " px, has " + std::to_string(room) + " before " + limit);
    }
    return faults;
}
