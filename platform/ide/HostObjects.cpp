// The arena of host objects: each object enters it when made and leaves it
// when its last reference is dropped or the arena frees it.
#include "platform/ide/HostObjects.h"

HostObject::HostObject(HostObjects& arena) : arena_(arena)
{
    arena_.objects_.insert(this);
}

HostObject::~HostObject()
{
    arena_.objects_.erase(this);
}

HostObjects::~HostObjects()
{
    while (!objects_.empty())
        delete *objects_.begin();
}
