// Written unbuffered in one call, so that the line is out before whatever
// the IDE does next, and lines of other writers do not cut into it.
#include "platform/ide/StandardError.h"

#include <cstdio>

void WriteStandardErrorLine(const QString& line)
{
    const QByteArray bytes = (line + u'\n').toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stderr);
}
