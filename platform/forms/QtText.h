// The one place where Windows-1251 bytes meet Qt's Unicode: controls hand
// their texts to Qt and read them back through these. Every byte 0-255
// round-trips; characters that Windows-1251 cannot hold are never replaced.
#pragma once

#include <QStringList>
#include <deque>
#include <string>
#include <string_view>

class QLineEdit;

QString FromCp1251(std::string_view bytes);
QStringList FromCp1251(const std::deque<std::string>& texts);
// An Exception naming the first character that Windows-1251 cannot hold.
std::string ToCp1251(const QString& text);
bool IsCp1251(const QString& text);

// Makes a line of an edit, a combo box or a grid cell hold what the system's
// texts can: typed input that Windows-1251 cannot hold is refused, no length
// limit cuts a text short, nothing completes what the user types, and Alt with
// a letter that no accelerator took types nothing.
void HoldCp1251Text(QLineEdit* line);
