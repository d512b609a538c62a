// The scanner given a name that is no regular file: a FIFO with no writer, a
// device that never ends, a folder. Each reads as a file that cannot be opened
// (no classes, no members), at once.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

#include "platform/text/Strings.h"
#include "scanner/ClassScanner.h"
#include "tests/support/TempDir.h"
#include "tests/support/Watchdog.h"

namespace {

TEST(FileKinds, AFifoADeviceOrAFolderListsNothingWithoutBlocking)
{
    TempDir dir;
    const std::string fifo = dir.Path("Pipe.h");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
    for (const std::string& name : {fifo, std::string("/dev/zero"), dir.Path("")}) {
        SCOPED_TRACE(name);
        const Watchdog watchdog;  // a wait for a writer, or reading zeros for ever, ends the test
        TStringList classes, properties, methods;
        ListHeaderClasses(name.c_str(), classes);
        ReadClassMembers(name.c_str(), "TWidget", properties, methods);
        EXPECT_EQ(classes.Count() + properties.Count() + methods.Count(), 0);
        EXPECT_TRUE(ReadHeaderClasses(name.c_str()).empty());
    }
}

}  // namespace
