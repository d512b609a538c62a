// The reading of every class of a header on a thread of its own, ahead of the
// caller that takes them: the set-up tool stores one batch of classes while
// the reader reads the next. The caller's thread takes the classes as
// ReadHeaderClasses gives them, in its order.
#pragma once

#include <cstddef>
#include <functional>

#include "platform/text/TextFile.h"
#include "scanner/ClassScanner.h"

// As ReadHeaderClasses: take gives false to stop and is then called no more;
// gives the number of classes listed, and the file keeps its ReadFailure. An
// exception from take or from the reading ends both and reaches the caller.
// A few hundred classes are held between the two at most.
std::size_t ReadHeaderClassesAhead(TextModeReader& file, const std::function<bool(THeaderClass&)>& take);
