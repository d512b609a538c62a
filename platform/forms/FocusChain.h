// The window's focus chain as Qt 6.4 keeps it, for the tab order of a
// control's children: a widget taken out of its window and put back goes, with
// everything it holds, to the end of the chain. Moving a few widgets there in
// order leaves the ones before them standing as they were, so only those out
// of place need to move.
#pragma once

#include <cstddef>
#include <vector>

class QWidget;

// How many of the siblings, from the first, already stand at the end of their
// window's focus chain in the order given, each followed by what it holds,
// once the siblings after them are taken out: moving just the rest there, in
// order, gives the chain that moving them all would give.
std::size_t SiblingsChainedLast(const std::vector<QWidget*>& siblings);
