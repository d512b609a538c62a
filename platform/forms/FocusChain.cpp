// Reading the focus chain: each widget of the window tagged with the sibling
// that holds it, and the tags checked from the window's first widget to its
// last.
#include "platform/forms/FocusChain.h"

#include <QWidget>
#include <algorithm>

namespace {

constexpr int kNoSibling = -1;

struct TChained {
    int Sibling;  // the index of the sibling that holds it, or kNoSibling
    bool IsSibling;
};

std::vector<TChained> TaggedChain(const std::vector<QWidget*>& siblings)
{
    QWidget* parent = siblings.front()->parentWidget();
    QWidget* window = siblings.front()->window();
    std::vector<TChained> chain;
    for (QWidget* widget = window->nextInFocusChain(); widget != window; widget = widget->nextInFocusChain()) {
        QWidget* holder = widget;
        while (holder && holder->parentWidget() != parent && !holder->isWindow())
            holder = holder->parentWidget();
        const auto found = std::find(siblings.begin(), siblings.end(), holder);
        const int sibling = found == siblings.end() ? kNoSibling : static_cast<int>(found - siblings.begin());
        chain.push_back({sibling, sibling != kNoSibling && widget == holder});
    }
    return chain;
}

// Without the siblings from staying on: first the other widgets, then each
// sibling before staying, in order, with what it holds right behind it.
bool StayInPlace(const std::vector<TChained>& chain, int staying)
{
    int current = kNoSibling;
    int next = 0;
    for (const TChained& widget : chain) {
        if (widget.Sibling >= staying)
            continue;
        if (widget.Sibling == kNoSibling) {
            if (current != kNoSibling)
                return false;
        } else if (widget.Sibling != current) {
            if (widget.Sibling != next || !widget.IsSibling)
                return false;
            current = next++;
        }
    }
    return next == staying;
}

}  // namespace

std::size_t SiblingsChainedLast(const std::vector<QWidget*>& siblings)
{
    if (siblings.empty())
        return 0;
    const std::vector<TChained> chain = TaggedChain(siblings);
    int staying = static_cast<int>(siblings.size());
    while (staying > 0 && !StayInPlace(chain, staying))
        --staying;
    return static_cast<std::size_t>(staying);
}
