// Alt with a letter is the platform's accelerator key: where no accelerator
// takes it, an edit, the combo box's text and a grid cell type nothing and tell
// of no change (Qt would type the letter). AltGr is no Alt: its letters are typed.
#pragma once

class QWidget;

// An event filter on the widget that drops such key presses before the widget sees them.
void RefuseAltLetters(QWidget* widget);
