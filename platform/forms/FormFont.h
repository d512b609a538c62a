// The font of every form: "MS Sans Serif" of height -11 as the forms were laid
// out in, or, where the desktop lacks it, the sans face whose widths measure
// within that font's, so that the designed layouts keep their room.
#pragma once

#include <QFont>

QFont FormFont();  // needs a QGuiApplication; chosen once
