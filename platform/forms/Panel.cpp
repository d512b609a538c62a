// Panels over QFrame, for the wizard's page area and its button strip.
// The bevel is the frame's shape.
#include "platform/forms/Panel.h"

#include <QFrame>

TPanel::TPanel(TComponent* owner, const std::string& name)
    : TControl(owner, name, new QFrame), frame_(static_cast<QFrame*>(Widget()))
{
    SetBevelOuter(bevelOuter_);
}

void TPanel::SetBevelOuter(TPanelBevel bevel)
{
    bevelOuter_ = bevel;
    switch (bevel) {
        case bvNone:
            frame_->setFrameStyle(QFrame::NoFrame);
            break;
        case bvRaised:
            frame_->setFrameStyle(QFrame::Panel | QFrame::Raised);
            break;
    }
}

void TPanel::SetBorderWidth(int width)
{
    borderWidth_ = width;
    frame_->setContentsMargins(width, width, width, width);
}
