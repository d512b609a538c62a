// The new-property dialog TForm1: a name and a type, composed into one
// property item of the wizard's list of properties to generate. It lives as
// long as the wizard dialog, so its edits keep what the user typed last.
#pragma once

#include <string>

#include "platform/forms/Button.h"
#include "platform/forms/Edit.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"

class TForm1 : public TForm {
public:
    explicit TForm1(TComponent* owner);
    ~TForm1() override;

    TLabel* const Label1;
    TLabel* const Label2;
    TEdit* const PropertyName;
    TEdit* const PropertyType;
    TButton* const Button1;
    TButton* const Button2;

    // "&Ok": closes with OK unless the name or the type is blank, which it refuses.
    void Button1Click(TObject* Sender);

    // The type, one space and the name, as they stand.
    std::string ComposePropertyItem() const;
};

// Set by whoever creates the dialog; the wizard's "&Новое" button shows it.
extern TForm1* Form1;
