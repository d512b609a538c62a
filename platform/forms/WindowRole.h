// What a screen reader is told a window is. Qt reports a plain top-level
// widget as a filler; a form's window is a program's frame or a dialog, and
// says so through Qt's accessibility interface.
#pragma once

class QWidget;

enum class TWindowRole { Frame, Dialog };

// Set before anything asks for the window's interface; a later change is read at the next question.
void SetWindowRole(QWidget* window, TWindowRole role);
