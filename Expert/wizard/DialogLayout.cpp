// The dialogs' common layout steps over the form layer's controls.
#include "Expert/wizard/DialogLayout.h"

#include "platform/forms/Button.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"

namespace {

constexpr int kSizedByCaption = 0;  // an auto-sized label ignores the size it is given

// Moving a control into its own parent again would only rebuild the tab chain.
void MoveInto(TControl* control, TControl* parent)
{
    if (control->Parent() != parent)
        control->SetParent(parent);
}

}  // namespace

void PlaceLabels(TControl* parent, std::initializer_list<TLabelPlace> labels)
{
    for (const TLabelPlace& place : labels) {
        MoveInto(place.Label, parent);
        place.Label->SetCaption(place.Caption);
        place.Label->SetBounds(place.Left, place.Top, kSizedByCaption, kSizedByCaption);
    }
}

void PlaceInTabOrder(TControl* parent, std::initializer_list<TControlPlace> controls)
{
    int tabOrder = 0;
    for (const TControlPlace& place : controls) {
        MoveInto(place.Control, parent);
        Place(place.Control, place.Place);
        place.Control->SetTabOrder(tabOrder++);
    }
}

void SetUpCloseButtons(TButton* ok, TButton* cancel)
{
    ok->SetCaption("&Ok");
    cancel->SetCaption("Отмена");
    cancel->SetModalResult(mrCancel);
}
