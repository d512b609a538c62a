// The viewer program from start to end, callable in-process so that tests see
// what the start-up shows.
#pragma once

#include "catalogue/CatalogueFolder.h"

// Enters the start folder, opens the catalogue there, shows the window and
// runs the message loop. When the folder or the window cannot be made the
// error is reported, naming the folder and how to make a catalogue there, the
// loop never runs and the exit code is a failure; else it is 0.
int RunViewer(TStartFolder folder = TStartFolder::Current);
