/*
 * Runs a table of names through IsValid, then checks Join both for its result and for what it
 * logs. A good name gives the root with the name appended and no error; a bad one gives an empty
 * optional and one logged error.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/SaveDirectoryName.h"
#include "platform/log/ScopedLogCapture.h"

namespace tobrins::common {
namespace {

using platform::log::LogLevel;
using platform::log::ScopedLogCapture;

struct NameCase {
    std::string name;
    bool valid;
};

TEST(SaveDirectoryNameTest, AcceptsOnlyPlainNames) {
    // The string with the embedded null is built with an explicit length of 6, because a plain
    // literal would end at "Main" and be accepted.
    const std::vector<NameCase> cases = {
        {"Main", true},
        {"Event98", true},
        {"event_12", true},
        {"a-b", true},
        {"Z", true},
        {"0", true},
        {"", false},
        {".", false},
        {"..", false},
        {"../x", false},
        {"..\\x", false},
        {"a/b", false},
        {"/etc", false},
        {"C:", false},
        {"Event 98", false},
        {"Event98\n", false},
        {std::string("Main\0x", 6), false},
        {"\xC3\x89vent", false},  // "Évent"
        {"Event\xEF\xBC\x8F"
         "98",
         false},  // a full-width solidus
        {"~", false},
        {"$HOME", false},
    };
    for (const NameCase& c : cases) {
        EXPECT_EQ(SaveDirectoryName::IsValid(c.name), c.valid) << "name: \"" << c.name << '"';
    }
}

TEST(SaveDirectoryNameTest, JoinRefusesBadNamesWithAnError) {
    const std::filesystem::path root = "/data/tobrins";
    {
        ScopedLogCapture log;
        EXPECT_EQ(SaveDirectoryName::Join(root, "Event98"), root / "Event98");
        EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    }
    for (const char* name : {"../Main", "", "/tmp", ".."}) {
        // A new capture for each name keeps the expected count at 1; one shared by the loop would
        // add up.
        ScopedLogCapture log;
        EXPECT_EQ(SaveDirectoryName::Join(root, name), std::nullopt) << name;
        EXPECT_EQ(log.Count(LogLevel::Error), 1u) << name;
        EXPECT_TRUE(log.Contains("SaveDirectory> Refused directory name", LogLevel::Error)) << name;
    }
}

}  // namespace
}  // namespace tobrins::common
