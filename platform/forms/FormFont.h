// The font of every form: "MS Sans Serif" of height -11 as the forms were laid
// out in, or, where the desktop lacks it and its own sans face leaves a label
// of the form too little room, a narrower sans face in which every label keeps
// clear of the control beside it, so that the designed layouts keep their room.
#pragma once

#include <QFont>

class QWidget;

QFont FormFont();  // the font asked for; needs a QGuiApplication
// Measured against the window's own labels: the first face in which each keeps clear
// of the nearest control on its right, else the one that comes closest.
QFont FormFontFitting(const QWidget& window);
