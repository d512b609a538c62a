// A static text. With AutoSize (the default) it takes the size of its caption
// in the font it is drawn with, whatever size it is given, so that no text is
// cut off where the font falls back to a wider one. The control it captions
// (FocusControl) takes its caption as the name a screen reader gives it.
#pragma once

#include <string>

#include "platform/forms/Control.h"

class TLabel : public TControl {
public:
    TLabel(TComponent* owner, const std::string& name);

    std::string Caption() const;
    void SetCaption(const std::string& caption);
    bool AutoSize() const;
    void SetAutoSize(bool autoSize);
    void SetBounds(int left, int top, int width, int height) override;
    TControl* FocusControl() const { return focusControl_; }
    void SetFocusControl(TControl* control);

protected:
    void Notification(TComponent* component, TOperation operation) override;  // its focus control freed

private:
    class TText;

    void NameFocusControl();

    TText* label_;
    TControl* focusControl_ = nullptr;
};
