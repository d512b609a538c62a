// Every object that the IDE hands to experts is kept in one arena, so that an
// object an expert never dropped (such as the result of InsertChildItem, which
// experts ignore) is freed when the IDE ends, after the libraries are closed.
#pragma once

#include <unordered_set>

class HostObjects;

// The second base of each host object, after its interface, so that the
// interface's table stays the object's first and its positions unchanged.
class HostObject {
public:
    explicit HostObject(HostObjects& arena);
    virtual ~HostObject();
    HostObject(const HostObject&) = delete;
    HostObject& operator=(const HostObject&) = delete;

    HostObjects& Arena() const { return arena_; }

private:
    HostObjects& arena_;
};

class HostObjects {
public:
    HostObjects() = default;
    ~HostObjects();  // frees the objects still alive
    HostObjects(const HostObjects&) = delete;
    HostObjects& operator=(const HostObjects&) = delete;

    std::size_t Count() const { return objects_.size(); }

private:
    friend class HostObject;
    std::unordered_set<HostObject*> objects_;
};
