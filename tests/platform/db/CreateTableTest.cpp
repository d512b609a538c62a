// Creating empty tables: the exact bytes of a new dBase III table, the field
// definitions refused, an existing file never replaced, and of creators racing
// exactly one succeeding.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>

#include "platform/db/Table.h"
#include "tests/support/TempDir.h"

namespace {

std::string Descriptor(const std::string& name, int width)
{
    std::string descriptor(32, '\0');
    descriptor.replace(0, name.size(), name);
    descriptor[11] = 'C';
    descriptor[16] = static_cast<char>(width);
    return descriptor;
}

TEST(DbCreateTable, WritesAnEmptyDBase3TableForWindows1251)
{
    TempDir dir;
    CreateDBaseTable(dir.Path("Props.dbf"), {{"ClassID", 10}, {"PropertyNa", 254}});
    std::string bytes = dir.Read("Props.dbf");
    std::string header(32, '\0');
    header[0] = '\x03';
    header[8] = 32 + 2 * 32 + 1;
    header[10] = static_cast<char>((1 + 10 + 254) & 0xFF);
    header[11] = static_cast<char>((1 + 10 + 254) >> 8);
    header[29] = '\xC9';
    ASSERT_EQ(bytes.size(), 32u + 64 + 2);
    bytes.replace(1, 3, 3, '\0');  // today's date
    EXPECT_EQ(bytes, header + Descriptor("CLASSID", 10) + Descriptor("PROPERTYNA", 254) + "\x0D\x1A");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Root()), {}), 1);
}

// As any new file: read and write for all, less what the umask takes away.
TEST(DbCreateTable, GivesTheNewTableTheModeTheUmaskLeaves)
{
    for (const mode_t mask : {mode_t{022}, mode_t{027}, mode_t{0}, mode_t{077}}) {
        SCOPED_TRACE(mask);
        TempDir dir;
        const mode_t previous = ::umask(mask);
        CreateDBaseTable(dir.Path("Names.dbf"), {{"ClassName", 10}});
        ::umask(previous);
        struct stat status {};
        ASSERT_EQ(::stat(dir.Path("Names.dbf").c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, 0666 & ~mask);
    }
}

TEST(DbCreateTable, NeverReplacesAnExistingFile)
{
    TempDir dir;
    std::string path = dir.Write("Names.dbf", "someone else's");
    try {
        CreateDBaseTable(path, {{"ClassName", 254}});
        FAIL() << "replaced a file";
    } catch (const EDatabaseError& error) {
        EXPECT_NE(error.Message().find(path), std::string::npos);
        EXPECT_NE(error.Message().find("exists"), std::string::npos);
    }
    EXPECT_EQ(dir.Read("Names.dbf"), "someone else's");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Root()), {}), 1);
}

// More than a 16-bit record length can hold.
std::vector<TFieldDef> TooWideARecord()
{
    constexpr int kFields = 0xFFFF / 254 + 1;
    std::vector<TFieldDef> fields;
    for (int i = 0; i < kFields; ++i)
        fields.push_back({"F" + std::to_string(i), 254});
    return fields;
}

TEST(DbCreateTable, RefusesFieldsThatNoReaderTakes)
{
    const std::vector<std::vector<TFieldDef>> refused = {
        TooWideARecord(),
        {},
        {{"", 10}},
        {{"ElevenChars", 10}},
        {{"Class Name", 10}},
        {{"Имя", 10}},
        {{"ClassName", 0}},
        {{"ClassName", 255}},
        {{"ClassID", 10}, {"CLASSID", 10}},
    };
    TempDir dir;
    for (const auto& fields : refused) {
        SCOPED_TRACE(fields.empty() ? std::string("no fields") : fields.front().Name);
        EXPECT_THROW(CreateDBaseTable(dir.Path("T.dbf"), fields), EDatabaseError);
        EXPECT_FALSE(std::filesystem::exists(dir.Path("T.dbf")));
    }
    EXPECT_TRUE(std::filesystem::is_empty(dir.Root()));
}

TEST(DbCreateTable, FailsInADirectoryThatIsNotThere)
{
    TempDir dir;
    EXPECT_THROW(CreateDBaseTable(dir.Path("none/T.dbf"), {{"A", 1}}), EDatabaseError);
}

constexpr int kCreated = 0;
constexpr int kFailed = 1;
constexpr int kToldItExists = 2;

int CreationOutcome(const std::string& path)
{
    try {
        CreateDBaseTable(path, {{"ClassName", 254}});
        return kCreated;
    } catch (const EDatabaseError& error) {
        return error.Message().find("the file exists") != std::string::npos ? kToldItExists : kFailed;
    }
}

TEST(DbCreateTable, OfCreatorsRacingExactlyOneCreatesTheTable)
{
    constexpr int kCreators = 6;
    TempDir dir;
    std::vector<pid_t> creators;
    for (int i = 0; i < kCreators; ++i) {
        pid_t pid = fork();
        if (pid == 0)
            _exit(CreationOutcome(dir.Path("Names.dbf")));
        creators.push_back(pid);
    }
    std::map<int, int> outcomes;
    for (pid_t pid : creators) {
        int status = 0;
        waitpid(pid, &status, 0);
        ++outcomes[WIFEXITED(status) ? WEXITSTATUS(status) : kFailed];
    }
    EXPECT_EQ(outcomes, (std::map<int, int>{{kCreated, 1}, {kToldItExists, kCreators - 1}}));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Root()), {}), 1);
    TTable table;
    table.TableName = dir.Path("Names.dbf");
    table.Open();
    EXPECT_EQ(table.RecordCount(), 0);
}

}  // namespace
