// File names between the system and the file system. The system holds a name
// as a Windows-1251 text like every other text; the file system names files in
// UTF-8 whatever the locale (as Qt's file dialogs do). Convert at the call that
// opens, creates, links or loads a file, nowhere else.
#pragma once

#include <string>
#include <string_view>

// What to hand to open, stat, link or dlopen for a name the system holds.
std::string ToFileSystemName(std::string_view fileName);
// The system's name for one the file system gave (a command line, a listing);
// an Exception naming the character when Windows-1251 cannot hold it.
std::string FromFileSystemName(std::string_view systemName);
// For messages about a file the system did not name (the registry's own file).
std::string FileSystemNameForMessage(std::string_view systemName);
