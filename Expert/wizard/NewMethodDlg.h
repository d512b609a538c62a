// The new-method dialog TForm2: a name, a return type and up to four
// arguments in a grid, composed into one method item of the wizard's list of
// methods to generate. It lives as long as the wizard dialog, so its edits and
// cells keep what the user typed last.
#pragma once

#include <string>

#include "platform/forms/Button.h"
#include "platform/forms/Edit.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/StringGrid.h"

class TForm2 : public TForm {
public:
    explicit TForm2(TComponent* owner);  // made with NewForm, so that FormCreate runs
    ~TForm2() override;

    TLabel* const Label1;
    TLabel* const Label2;
    TLabel* const Label3;
    TEdit* const MethodName;
    TEdit* const MethodReturn;
    TStringGrid* const StringGrid1;
    TButton* const Button1;
    TButton* const Button2;

    void FormCreate(TObject* Sender);  // prepares the argument grid

    // "&Ok": closes with OK unless the name or the return type is blank or a
    // row names an argument without a type, which it refuses.
    void Button1Click(TObject* Sender);

    // "type name( " and the arguments of the rows with a type, then ");".
    std::string ComposeMethodItem() const;

private:
    bool HasArgumentWithoutType() const;
};

// Set by whoever creates the dialog; the wizard's "&Новый" button shows it.
extern TForm2* Form2;
