// The items of a list box or of a combo box's drop-down list as a TStrings:
// what the scanner, the catalogue and the dialogs append to. An item shows the
// decoded text and gives back exactly the bytes it was given. Between
// BeginUpdate and EndUpdate added items wait and go into Qt's list in one insertion.
#pragma once

#include <deque>
#include <functional>
#include <string>

#include "platform/text/Strings.h"

class QAbstractItemModel;

// Texts (Windows-1251 bytes) in chunks: a list of any length grows without
// moving or copying what it holds.
using TItemTexts = std::deque<std::string>;

class TItemStrings : public TStrings {
public:
    // Every change runs inside the guard, so that the control can keep its
    // events and its text to itself while the list changes under program control.
    using TChangeGuard = std::function<void(const std::function<void()>& change)>;
    // Puts texts into the control's list at row, in one insertion.
    using TInsertRows = std::function<void(int row, TItemTexts texts)>;

    TItemStrings(QAbstractItemModel* model, TChangeGuard guard, TInsertRows insert);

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

    QAbstractItemModel* model_;
    TChangeGuard guard_;
    TInsertRows insert_;
    bool updating_ = false;
    TItemTexts waiting_;  // added during an update, not yet in Qt's list
};
