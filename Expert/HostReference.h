// A reference that the IDE gave the expert, dropped when the holder goes:
// also when a later call to the IDE fails, so that no reference is left over.
// A drop that throws is ignored, as every error of the IDE is.
#pragma once

#include "platform/hostapi/Interface.h"

class HostReference {
public:
    HostReference() = default;
    ~HostReference()
    {
        try {
            if (object_)
                object_->DropReference();
        } catch (...) {
        }
    }
    HostReference(const HostReference&) = delete;
    HostReference& operator=(const HostReference&) = delete;

    // Takes the IDE's reference (which may be null) and gives it back.
    template <class Interface>
    Interface* Hold(Interface* object)
    {
        object_ = object;
        return object;
    }

private:
    TInterface* object_ = nullptr;
};
