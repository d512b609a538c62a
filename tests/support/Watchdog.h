// Ends the test process if a call it guards blocks for good (an open waiting on
// a FIFO): the test fails at once instead of at the runner's timeout.
#pragma once

#include <unistd.h>

class Watchdog {
public:
    static constexpr unsigned kSeconds = 20;

    Watchdog() { ::alarm(kSeconds); }
    ~Watchdog() { ::alarm(0); }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;
};
