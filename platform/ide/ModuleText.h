// Reads a file that the IDE opens as a module: the name is Windows-1251 bytes
// as the system holds it, the text is decoded from Windows-1251. Its CR LF line
// ends stay: the editor's document takes each CR LF as one line end.
#pragma once

#include <QString>
#include <string>

// Throws Exception naming the file and the reason when it cannot be read or is
// not a regular file.
QString ReadModuleText(const std::string& fileName);
