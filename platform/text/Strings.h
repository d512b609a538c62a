// Text lists. TStrings is what the scanner, the catalogue and the dialogs append
// to without knowing whose list it is: a list control's items or a plain
// TStringList. Texts are Windows-1251 bytes and are kept unchanged.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class TStrings {
public:
    virtual ~TStrings() = default;

    virtual int Add(const std::string& text) = 0;  // gives the new item's index
    // A text the caller is done with; a list that keeps its own copy takes it as any other.
    virtual int Add(std::string&& text) { return Add(static_cast<const std::string&>(text)); }
    // A text made of two parts that the caller holds apart, such as the front of
    // a longer text and an ending; a list may take them without the whole built first.
    virtual int AddJoined(std::string_view text, std::string_view ending);
    virtual int Count() const = 0;
    virtual std::string Strings(int index) const = 0;
    // The same text seen where the list keeps it, for a reader that only
    // looks at it; a list that keeps no such copy gives it through room. The
    // view lasts until the list or room changes.
    virtual std::string_view Text(int index, std::string& room) const { return room = Strings(index); }
    virtual void Clear() = 0;

    // Between BeginUpdate and the matching EndUpdate (they nest) the list reads
    // as always, but a list control shows its changes only at the last EndUpdate.
    void BeginUpdate();
    void EndUpdate();

protected:
    // Throws the list's error for an index outside 0..Count()-1.
    void CheckIndex(int index) const;

    // Runs at the first BeginUpdate (true) and at the last EndUpdate (false).
    virtual void SetUpdateState(bool /*updating*/) {}

private:
    int updateCount_ = 0;
};

// BeginUpdate for a scope: EndUpdate however the scope ends, an exception included,
// so that what was added before a failure is shown.
class TStringsUpdate {
public:
    explicit TStringsUpdate(TStrings& strings) : strings_(strings) { strings_.BeginUpdate(); }
    ~TStringsUpdate() { strings_.EndUpdate(); }
    TStringsUpdate(const TStringsUpdate&) = delete;
    TStringsUpdate& operator=(const TStringsUpdate&) = delete;

private:
    TStrings& strings_;
};

class TStringList : public TStrings {
public:
    int Add(const std::string& text) override;
    int Add(std::string&& text) override;
    int Count() const override;
    std::string Strings(int index) const override;
    std::string_view Text(int index, std::string& room) const override;
    void Clear() override;

private:
    std::vector<std::string> items_;
};
