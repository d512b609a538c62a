// Geometry, state and tab order of a control, mapped onto its Qt widget; the
// common ground of every control and form.
#include "platform/forms/Control.h"

#include <QWidget>
#include <algorithm>

#include "platform/forms/QtText.h"
#include "platform/forms/FocusChain.h"

TControl::TControl(TComponent* owner, const std::string& name, QWidget* widget, TPlacement placement)
    : TComponent(owner, name), widget_(widget)
{
    widget_->setObjectName(FromCp1251(name));
    auto* ownerControl = dynamic_cast<TControl*>(owner);
    if (placement == InOwner && ownerControl)
        SetParent(ownerControl);
}

TControl::~TControl()
{
    // Owned controls go first, while the widgets they sit in still exist; then
    // the controls placed in this one by other owners, whose widgets Qt would
    // otherwise free under them.
    DestroyComponents();
    while (!children_.empty())
        delete children_.back();  // its destructor takes it off the list
    if (parent_)
        std::erase(parent_->children_, this);
    delete widget_.data();
}

void TControl::SetParent(TControl* parent)
{
    if (parent_)
        std::erase(parent_->children_, this);
    PlaceWidget(parent);
    parent_ = parent;
    if (parent_) {
        parent_->children_.push_back(this);
        parent_->ChainTabOrder();
    }
}

void TControl::PlaceWidget(TControl* parent)
{
    MoveWidget(parent ? parent->ClientWidget() : nullptr);
}

void TControl::MoveWidget(QWidget* parentWidget)
{
    // Qt hides a widget that changes parent; only an explicit SetVisible(false) keeps it hidden.
    bool hiddenOnPurpose = widget_->isHidden() && widget_->testAttribute(Qt::WA_WState_ExplicitShowHide);
    QRect geometry = widget_->geometry();
    widget_->setParent(parentWidget);
    widget_->setGeometry(geometry);
    if (parentWidget)
        widget_->setVisible(!hiddenOnPurpose);
}

QWidget* TControl::Widget() const
{
    return widget_;
}
QWidget* TControl::ClientWidget() const
{
    return widget_;
}

int TControl::Left() const
{
    return widget_->x();
}
int TControl::Top() const
{
    return widget_->y();
}
int TControl::Width() const
{
    return widget_->width();
}
int TControl::Height() const
{
    return widget_->height();
}
void TControl::SetWidth(int width)
{
    SetBounds(Left(), Top(), width, Height());
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    widget_->move(left, top);
    widget_->resize(width, height);
}

bool TControl::Enabled() const
{
    return widget_->isEnabled();
}
void TControl::SetEnabled(bool enabled)
{
    widget_->setEnabled(enabled);
}
bool TControl::Visible() const
{
    return !widget_->isHidden();
}
void TControl::SetVisible(bool visible)
{
    widget_->setVisible(visible);
}

std::string TControl::AccessibleName() const
{
    return ToCp1251(widget_->accessibleName());
}
void TControl::SetAccessibleName(const std::string& name)
{
    widget_->setAccessibleName(FromCp1251(name));
}

void TControl::SetTabOrder(int tabOrder)
{
    tabOrder_ = tabOrder;
    if (parent_)
        parent_->ChainTabOrder();
}

TControl* TControl::FirstTabStop() const
{
    std::vector<TControl*> ordered = children_;
    // Those without a tab order (labels, pages) after the others.
    std::stable_sort(ordered.begin(), ordered.end(), [](TControl* a, TControl* b) {
        return static_cast<unsigned>(a->tabOrder_) < static_cast<unsigned>(b->tabOrder_);
    });
    for (TControl* child : ordered) {
        QWidget* widget = child->widget_;
        if (!widget->isEnabled() || !widget->isVisibleTo(widget->window()))
            continue;
        if (!child->children_.empty()) {
            if (TControl* inner = child->FirstTabStop())
                return inner;
        } else if (widget->focusPolicy() & Qt::TabFocus) {
            return child;
        }
    }
    return nullptr;
}

void TControl::ChainTabOrder() const
{
    std::vector<TControl*> ordered;
    std::copy_if(children_.begin(), children_.end(), std::back_inserter(ordered), [this](TControl* child) {
        return child->tabOrder_ >= 0 && child->widget_->parentWidget() == ClientWidget();
    });
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](TControl* a, TControl* b) { return a->tabOrder_ < b->tabOrder_; });
    // A widget put into a parent goes to the end of the window's focus chain
    // (QWidget::setTabOrder cannot move the chain's last widget on Qt 6.4);
    // those that stand there in order already stay, since moving a widget is
    // what makes a dialog slow to build. A page sits in its page control's
    // stack, not in the client area: its tab keeps it there.
    std::vector<QWidget*> widgets;
    for (TControl* child : ordered)
        widgets.push_back(child->widget_);
    for (std::size_t i = SiblingsChainedLast(widgets); i < ordered.size(); ++i) {
        ordered[i]->MoveWidget(nullptr);
        ordered[i]->MoveWidget(ClientWidget());
    }
    // Stacked as moving them all would stack them: in tab order, on top.
    for (QWidget* widget : widgets)
        widget->raise();
}
