// Labels over QLabel, sized to their caption unless told otherwise; the
// captions of every form's lists and edits, linked to them as Qt's buddies so
// that a screen reader finds the label of the control as well as its name.
#include "platform/forms/Label.h"

#include <QEvent>
#include <QLabel>

#include "platform/forms/QtText.h"

// A caption that takes its size again when its form's font is chosen.
class TLabel::TText : public QLabel {
public:
    bool AutoSize = true;

    void Fit()
    {
        if (AutoSize)
            resize(sizeHint());
    }

protected:
    void changeEvent(QEvent* event) override
    {
        QLabel::changeEvent(event);
        if (event->type() == QEvent::FontChange)
            Fit();
    }
};

TLabel::TLabel(TComponent* owner, const std::string& name)
    : TControl(owner, name, new TText), label_(static_cast<TText*>(Widget()))
{
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_->setTextFormat(Qt::PlainText);  // a caption that looks like markup is still shown as it is
}

std::string TLabel::Caption() const
{
    return ToCp1251(label_->text());
}

void TLabel::SetCaption(const std::string& caption)
{
    label_->setText(FromCp1251(caption));
    label_->Fit();
    NameFocusControl();
}

bool TLabel::AutoSize() const
{
    return label_->AutoSize;
}

void TLabel::SetAutoSize(bool autoSize)
{
    label_->AutoSize = autoSize;
    label_->Fit();
}

void TLabel::SetBounds(int left, int top, int width, int height)
{
    TControl::SetBounds(left, top, width, height);
    label_->Fit();
}

void TLabel::SetFocusControl(TControl* control)
{
    focusControl_ = control;
    if (focusControl_)
        focusControl_->FreeNotification(this);
    label_->setBuddy(focusControl_ ? focusControl_->Widget() : nullptr);
    NameFocusControl();
}

void TLabel::Notification(TComponent* component, TOperation operation)
{
    if (operation == opRemove && component == focusControl_)
        focusControl_ = nullptr;
}

void TLabel::NameFocusControl()
{
    if (focusControl_)
        focusControl_->SetAccessibleName(Caption());
}
