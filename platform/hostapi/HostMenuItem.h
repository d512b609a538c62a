// The IDE's menu items as an expert sees them (`HostMenuItem`), and the click
// handler that an expert hands with a new item: an operation with its object.
// Positions as in Interface.h: the order is the ABI; the unnumbered operations
// of the IDE are placeholders here.
#pragma once

#include <cstdint>
#include <string>

#include "platform/hostapi/Interface.h"
#include "platform/hostapi/Placeholder.h"
#include "platform/hostapi/Set.h"

class HostMenuItem;

struct HostMenuClick {
    using Operation = void (*)(void* object, HostMenuItem* sender);
    Operation Code = nullptr;
    void* Data = nullptr;

    void operator()(HostMenuItem* sender) const { Code(Data, sender); }
};

// Binds a member operation to its object: BindMenuClick<&TBrimvex::MenuClicked>(expert).
template <auto Method, class Object>
HostMenuClick BindMenuClick(Object* object)
{
    return {[](void* data, HostMenuItem* sender) { (static_cast<Object*>(data)->*Method)(sender); }, object};
}

class HostMenuItem : public TInterface {
public:
    HOSTAPI_PLACEHOLDER(3)
    /* 4 */ virtual std::int32_t PositionInParent() = 0;
    HOSTAPI_PLACEHOLDER(5)
    HOSTAPI_PLACEHOLDER(6)
    HOSTAPI_PLACEHOLDER(7)
    /* 8 */ virtual HostMenuItem* ParentItem() = 0;
    HOSTAPI_PLACEHOLDER(9)
    HOSTAPI_PLACEHOLDER(10)
    HOSTAPI_PLACEHOLDER(11)
    HOSTAPI_PLACEHOLDER(12)
    HOSTAPI_PLACEHOLDER(13)
    HOSTAPI_PLACEHOLDER(14)
    HOSTAPI_PLACEHOLDER(15)
    HOSTAPI_PLACEHOLDER(16)
    HOSTAPI_PLACEHOLDER(17)
    HOSTAPI_PLACEHOLDER(18)
    HOSTAPI_PLACEHOLDER(19)
    HOSTAPI_PLACEHOLDER(20)
    HOSTAPI_PLACEHOLDER(21)
    HOSTAPI_PLACEHOLDER(22)
    // Inserts a new child at index; gives the new item.
    /* 23 */ virtual HostMenuItem* InsertChildItem(std::int32_t index, const std::string& caption,
                                                   const std::string& name, const std::string& hint,
                                                   std::int32_t shortCut, std::int32_t helpContext,
                                                   std::int32_t groupIndex, TMenuFlags flags,
                                                   HostMenuClick onClick) = 0;

protected:
    ~HostMenuItem() = default;
};
