// The counts of class heads by name over enough names that their marks fill
// many buckets of the sort, some names standing more than once, listed or not.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "scanner/HeadCounts.h"

namespace {

constexpr int kNames = 5000;
constexpr int kSecondHeadEvery = 7;  // a second head, not listed
constexpr int kThirdHeadEvery = 11;  // a third head, listed

TEST(THeadCounts, CountsTheHeadsAndTheListedHeadsOfEachName)
{
    THeadCounts counts;
    std::map<std::string, THeadCounts::TCounts> expected;
    std::size_t listed = 0;
    const auto add = [&](const std::string& name, bool isListed) {
        counts.Add(name, isListed);
        THeadCounts::TCounts& of = expected[name];
        ++of.Heads;
        of.Listed += isListed;
        listed += isListed;
    };
    for (int i = 0; i < kNames; ++i)
        add("T" + std::to_string(i), i % 2 == 0);
    for (int i = 0; i < kNames; i += kSecondHeadEvery)
        add("T" + std::to_string(i), false);
    for (int i = 0; i < kNames; i += kThirdHeadEvery)
        add("T" + std::to_string(i), true);
    add(std::string(100, 'x'), true);  // longer than any step of the fingerprint
    add(std::string(100, 'x'), false);
    add("", true);
    counts.Seal();

    EXPECT_EQ(counts.Listed(), listed);
    for (const auto& [name, of] : expected) {
        SCOPED_TRACE(name);
        // A name of one head is told by the head itself, as the reading of members asks.
        const THeadCounts::TCounts found = counts.Of(name, of.Heads == 1 && of.Listed == 1);
        EXPECT_EQ(found.Heads, of.Heads);
        EXPECT_EQ(found.Listed, of.Listed);
    }
}

}  // namespace
