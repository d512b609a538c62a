// Inserts the menu item "Brimvex++" into the IDE's menu directly after the
// item named "ToolsGalleryItem", its click bound to the expert.
#pragma once

class Brimvex;

// Stops without a word at the first failure of the IDE; never throws.
void RegisterMenuItem(Brimvex* expert);
