// The owner tree: an owner frees what it owns, a component freed on its own
// leaves its owner's list, and the components that asked are told of a freeing.
#include "platform/forms/Component.h"

#include <algorithm>

TComponent::TComponent(TComponent* owner, const std::string& name) : owner_(owner), name_(name)
{
    if (owner_)
        owner_->components_.push_back(this);
}

TComponent::~TComponent()
{
    while (!freeNotifies_.empty()) {
        TComponent* told = freeNotifies_.back();
        freeNotifies_.pop_back();
        std::erase(told->freeNotifies_, this);
        told->Notification(this, opRemove);
    }
    DestroyComponents();
    if (owner_)
        std::erase(owner_->components_, this);
}

TComponent* TComponent::FindComponent(const std::string& name) const
{
    auto found = std::find_if(components_.begin(), components_.end(),
                              [&](TComponent* component) { return component->Name() == name; });
    return found == components_.end() ? nullptr : *found;
}

void TComponent::FreeNotification(TComponent* component)
{
    if (component == this || std::ranges::find(freeNotifies_, component) != freeNotifies_.end())
        return;
    freeNotifies_.push_back(component);
    component->freeNotifies_.push_back(this);
}

void TComponent::DestroyComponents()
{
    while (!components_.empty())
        delete components_.back();  // its destructor takes it off the list
}
