// The items of a list box or of a combo box's drop-down list as a TStrings:
// what the scanner, the catalogue and the dialogs append to, kept in the
// control's model of texts. An item shows the decoded text and gives back
// exactly the bytes it was given. Between BeginUpdate and EndUpdate added items
// wait and go into the model in one insertion.
#pragma once

#include <deque>
#include <functional>
#include <string>

#include "platform/text/Strings.h"

// Texts (Windows-1251 bytes) in chunks: a list of any length grows without
// moving or copying what it holds.
using TItemTexts = std::deque<std::string>;

class TTextListModel;

class TItemStrings : public TStrings {
public:
    // Every change runs inside the guard, so that the control can keep its
    // events and its text to itself while the list changes under program control.
    using TChangeGuard = std::function<void(const std::function<void()>& change)>;

    TItemStrings(TTextListModel* model, TChangeGuard guard);

    int Add(const std::string& text) override;
    int Count() const override;
    std::string Strings(int index) const override;
    void Clear() override;
    void Delete(int index);

protected:
    void SetUpdateState(bool updating) override;

private:
    void CheckIndex(int index) const;
    int ShownCount() const;
    void ShowWaiting();

    TTextListModel* model_;
    TChangeGuard guard_;
    bool updating_ = false;
    TItemTexts waiting_;  // added during an update, not yet in Qt's list
};
