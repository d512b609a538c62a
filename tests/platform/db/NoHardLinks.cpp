// Runs the table creation tests as on a file system without hard links (vfat,
// CIFS without Unix extensions): here link() fails for every caller in this
// test program as it fails there, so creation must take its other way.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "platform/db/Table.h"
#include "tests/support/TempDir.h"

namespace {

int linkCalls = 0;

}  // namespace

extern "C" int link(const char*, const char*)
{
    ++linkCalls;
    errno = EPERM;
    return -1;
}

TEST(DbCreateTableWithoutHardLinks, CreatesExclusivelyInstead)
{
    TempDir dir;
    const int callsBefore = linkCalls;
    CreateDBaseTable(dir.Path("Names.dbf"), {{"ClassName", 254}});
    EXPECT_GT(linkCalls, callsBefore) << "the link was never tried";
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Root()), {}), 1);
    TTable table;
    table.TableName = dir.Path("Names.dbf");
    table.Open();
    EXPECT_EQ(table.RecordCount(), 0);
}
