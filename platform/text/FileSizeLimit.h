// What every program of the suite does first: a write past a file-size limit
// (ulimit -f) then fails with EFBIG, which the writer reports as it reports a
// full disk, instead of the signal ending the program with a torn write.
#pragma once

void IgnoreFileSizeSignal();
