// A visible control: a component that owns one Qt widget, sits inside a
// parent control at absolute pixel positions and takes part in its parent's
// tab order. The widget's object name is the control's name. A control freed
// frees the controls placed in it, whoever owns them, as their widgets go with its own.
#pragma once

#include <QPointer>
#include <functional>
#include <string>
#include <vector>

#include "platform/forms/Component.h"

class QWidget;

using TNotifyEvent = std::function<void(TObject* Sender)>;

class TControl : public TComponent {
public:
    enum TPlacement { InOwner, TopLevel };

    // InOwner: the parent is the owner when the owner is a control; SetParent moves it.
    TControl(TComponent* owner, const std::string& name, QWidget* widget, TPlacement placement = InOwner);
    ~TControl() override;

    TControl* Parent() const { return parent_; }
    void SetParent(TControl* parent);

    int Left() const;
    int Top() const;
    virtual int Width() const;  // a window's are its frame's
    virtual int Height() const;
    void SetWidth(int width);
    virtual void SetBounds(int left, int top, int width, int height);

    bool Enabled() const;
    void SetEnabled(bool enabled);
    bool Visible() const;
    void SetVisible(bool visible);
    int TabOrder() const { return tabOrder_; }
    void SetTabOrder(int tabOrder);
    // What a screen reader calls the control where its caption says too little
    // ("...", ">"); a label names the control it is the FocusControl of.
    std::string AccessibleName() const;
    void SetAccessibleName(const std::string& name);

    // The first control placed inside this one, in tab order and within the
    // controls that hold others, that Tab can focus (enabled, shown with its
    // window, on the page shown); null when there is none.
    TControl* FirstTabStop() const;

    // The control's own Qt widget, for the layer and for tests that inspect the real window.
    QWidget* Widget() const;

protected:
    // Where child controls sit; a form's client area lies below its menu.
    virtual QWidget* ClientWidget() const;
    // Puts the widget into its new parent's widget (a page control takes a page as a
    // tab); Parent() is still the previous parent here.
    virtual void PlaceWidget(TControl* parent);

private:
    void MoveWidget(QWidget* parentWidget);
    void ChainTabOrder() const;

    QPointer<QWidget> widget_;  // null once Qt has freed it with a parent widget
    TControl* parent_ = nullptr;
    std::vector<TControl*> children_;
    int tabOrder_ = -1;  // -1: takes no part in the tab order
};

// A control's place as a form's layout table gives it: left, top, width, height.
struct TPlace {
    int Left, Top, Width, Height;
};

inline void Place(TControl* control, const TPlace& place)
{
    control->SetBounds(place.Left, place.Top, place.Width, place.Height);
}
