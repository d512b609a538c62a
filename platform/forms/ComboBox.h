// An editable drop-down combo box: a text the user may type or pick from the
// list. OnChange runs when the user changes the text, by typing or by picking;
// the program's own changes of the text or the list run nothing, and adding
// items leaves the text and ItemIndex as they were. Enter belongs to the form.
#pragma once

#include <memory>
#include <string>

#include "platform/forms/Control.h"
#include "platform/forms/ItemStrings.h"

class QComboBox;
class TTextListModel;

class TComboBox : public TControl {
public:
    TComboBox(TComponent* owner, const std::string& name);
    ~TComboBox() override;

    std::string Text() const;
    void SetText(const std::string& text);
    int ItemIndex() const;  // the item the text shows, -1 when it shows none (typed)
    void SetItemIndex(int index);  // -1 empties the text

    TNotifyEvent OnChange;
    void Change();  // runs OnChange, as a change by the user does

private:
    class TComboWidget;

    QComboBox* combo_;
    TTextListModel* model_;  // the combo box's, and freed with it
    std::unique_ptr<TItemStrings> items_;

public:
    TItemStrings* const Items;
};
