// A single-selection, unsorted list box. Items is what the program appends to;
// ItemIndex is the selected item, -1 for none, and only the program clears it.
// A pick by the user runs OnClick: a selection moved by the keyboard (arrows,
// a typed letter), and every click of the left button, also one on the selected
// item; changes made by the program run nothing.
#pragma once

#include <memory>
#include <string>

#include "platform/forms/Control.h"
#include "platform/forms/ItemStrings.h"

class QModelIndex;

class TListBox : public TControl {
public:
    TListBox(TComponent* owner, const std::string& name);
    ~TListBox() override;

    int ItemIndex() const;
    void SetItemIndex(int index);
    void SetItemHeight(int height);

    TNotifyEvent OnClick;
    void Click();  // runs OnClick, as the platform's own list box does after a pick

private:
    class TListWidget;

    QModelIndex SelectedIndex() const;

    TListWidget* list_;
    bool programChange_ = false;  // the program's own changes of the selection run nothing
    std::unique_ptr<TItemStrings> items_;

public:
    TItemStrings* const Items;
};
