// The owner tree. A component is created with its owner, which frees it with
// itself: the application owns the main windows and the wizard, a form owns
// its controls, menus and dialogs, the wizard owns its two small dialogs. A
// component that refers to another one it does not own asks to be told of its freeing.
#pragma once

#include <string>
#include <vector>

class TObject {
public:
    virtual ~TObject() = default;
};

enum TOperation { opRemove };  // the component told of is being freed

class TComponent : public TObject {
public:
    TComponent(TComponent* owner, const std::string& name);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    TComponent* Owner() const { return owner_; }
    const std::string& Name() const { return name_; }
    int ComponentCount() const { return int(components_.size()); }
    TComponent* Components(int index) const { return components_.at(index); }
    TComponent* FindComponent(const std::string& name) const;
    // component is to call Notification on this one when it is freed (and the
    // other way round); whichever goes first, neither is left with the other's address.
    void FreeNotification(TComponent* component);

protected:
    virtual void Notification(TComponent* /*component*/, TOperation /*operation*/) {}
    // Frees the owned components, last created first.
    void DestroyComponents();

private:
    TComponent* owner_;
    std::string name_;
    std::vector<TComponent*> components_;
    std::vector<TComponent*> freeNotifies_;
};
