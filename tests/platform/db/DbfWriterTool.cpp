// Writes a table for an independent reader to check: DbfWriterTool PATH TEXT...
// creates PATH with a wide text field and a number field and appends one
// record per TEXT, numbered from 1, through the engine's own append.
#include <cstdio>
#include <string>

#include "platform/db/Table.h"

int main(int argc, char** argv)
{
    constexpr int kTextWidth = 254;
    constexpr int kIdWidth = 10;
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PATH TEXT...\n", argv[0]);
        return 2;
    }
    try {
        CreateDBaseTable(argv[1], {{"Text", kTextWidth}, {"Id", kIdWidth}});
        TTable table;
        table.TableName = argv[1];
        table.Open();
        for (int i = 2; i < argc; ++i) {
            table.Append();
            table.FieldByName("Text")->SetAsString(argv[i]);
            table.FieldByName("Id")->SetAsString(std::to_string(i - 1));
            table.Post();
        }
    } catch (const Exception& error) {
        std::fprintf(stderr, "%s\n", error.Message().c_str());
        return 1;
    }
    return 0;
}
