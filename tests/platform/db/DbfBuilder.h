// Builds dBase files byte by byte the way other tools write them, written
// independently of the engine so that the tests do not check the engine
// against itself: version and language bytes, fields of any type, records
// marked deleted, with or without the end marker.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct TForeignField {
    std::string Name;
    char Type;
    int Width;  // a character field's may pass 255, its high byte where the decimal count goes
    unsigned char Flags = 0;  // Visual FoxPro: 0x02 nullable, 0x04 binary, 0x01 system
};

struct TForeignTable {
    unsigned char Version = 0x03;
    unsigned char Year = 126;  // 2026 counted from 1900; some tools write 26
    unsigned char LanguageDriver = 0;
    std::vector<TForeignField> Fields;
    std::vector<std::string> Records;  // whole records, see Record()
    bool EndMarker = true;
    int HeaderPadding = 0;  // bytes some tools leave after the terminator

    std::string Bytes() const;
    std::uint32_t HeaderLength() const;
    std::uint32_t RecordLength() const;
    // A record: character values left-justified, numbers right-justified,
    // everything else as given, each padded to its field's width.
    std::string Record(const std::vector<std::string>& values, bool deleted = false) const;
};

bool IsVisualFoxPro(unsigned char version);
