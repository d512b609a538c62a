// libFuzzer target for the table reader: any bytes as a table file, opened,
// walked both ways with every field read, counted, restricted and appended to.
// Engine errors are expected; a crash or an out-of-bounds read is the finding.
#include <cstdint>
#include <fstream>
#include <string>

#include "platform/db/Table.h"
#include "tests/support/TempDir.h"

namespace {

// One folder for the whole run, removed when the fuzzer exits.
std::string FuzzFile()
{
    static const TempDir folder;
    return folder.Path("Fuzz.dbf");
}

template <typename TStep>
void Try(TStep step)
{
    try {
        step();
    } catch (const Exception&) {
    }
}

void ReadAllFields(TTable& table)
{
    for (const char* name : {"A", "NAME", "TEXT", "ID"})
        Try([&] { table.FieldByName(name)->AsString(); });
}

void Scan(TTable& table)
{
    for (table.First(); !table.Eof(); table.Next())
        ReadAllFields(table);
}

void Exercise(TTable& table)
{
    Try([&] { Scan(table); });
    Try([&] {
        table.Last();
        ReadAllFields(table);
        table.RecordCount();
    });
    Try([&] {
        table.SetFilter("TEXT", "A");
        table.SetFiltered(true);
        table.Last();
    });
    Try([&] { table.SetFiltered(false); });
    Try([&] {
        table.Append();
        Try([&] { table.FieldByName("TEXT")->SetAsString("x"); });
        table.Post();
        Scan(table);
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string path = FuzzFile();
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    TTable table;
    table.TableName = path;
    Try([&] {
        table.Open();
        Exercise(table);
    });
    return 0;
}
