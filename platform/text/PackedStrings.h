// A text list that keeps its texts end to end in one buffer, for a reader that
// fills a list, hands it on and fills it again: once its buffers have grown, a
// cleared list takes the next texts without asking for memory.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/Strings.h"

class TPackedStrings : public TStrings {
public:
    int Add(const std::string& text) override;
    int AddJoined(std::string_view text, std::string_view ending) override;
    int Count() const override;
    std::string Strings(int index) const override;
    std::string_view Text(int index, std::string& room) const override;
    void Clear() override;  // keeps the buffers' room

private:
    std::string bytes_;
    std::vector<std::size_t> ends_;  // where each text ends in bytes_
};
