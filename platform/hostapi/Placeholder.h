// A placeholder for an operation of the IDE that no expert of ours calls: it
// keeps the positions after it in place. Its number is its position.
#pragma once

#define HOSTAPI_PLACEHOLDER(position) /* position */ \
    virtual void Placeholder##position() {}
