// Laying out the wizard's dialogs from their tables: captioned labels at their
// places, and controls at their places in tab order, moved into the page or
// panel that holds them. Serves the wizard dialog and both small dialogs.
#pragma once

#include <initializer_list>
#include <string>

#include "platform/forms/Control.h"

class TButton;
class TLabel;

struct TLabelPlace {
    TLabel* Label;
    int Left, Top;  // the label takes its caption's size in the font at hand
    const char* Caption;
};

struct TControlPlace {
    TControl* Control;
    TPlace Place;
};

void PlaceLabels(TControl* parent, std::initializer_list<TLabelPlace> labels);

// The small dialogs' "&Ok", whose handler closes the dialog once it has checked
// the texts, and "Отмена", which closes it with Cancel; neither is the default
// or the cancel button.
void SetUpCloseButtons(TButton* ok, TButton* cancel);

// The controls take the tab orders 0, 1, 2... in the order given.
void PlaceInTabOrder(TControl* parent, std::initializer_list<TControlPlace> controls);
