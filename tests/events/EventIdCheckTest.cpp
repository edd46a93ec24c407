#include "events/EventIdCheck.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/log/ScopedLogCapture.h"

namespace tobrins::events {
namespace {

TEST(EventIdCheckTest, OnlyPlainNamesMayNameAnEventsSaveDirectory) {
    struct Case {
        std::string id;
        bool valid;
    };
    const std::vector<Case> cases = {
        {"Main", true},     {"Event12", true},
        {"desert_1", true}, {"", false},
        {"..", false},      {"../Main", false},
        {"/etc", false},    {"a/b", false},
        {"a\\b", false},    {"Event1/..", false},
        {"Event 1", false}, {".", false},
        {"~", false},       {std::string("Ev\0nt", 5), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        platform::log::ScopedLogCapture log;
        EXPECT_EQ(EventIdCheck::IsValidDirectoryName(c.id, "test"), c.valid);
        EXPECT_EQ(log.Count(platform::log::LogLevel::Error), c.valid ? 0U : 1U);
    }
}

}  // namespace
}  // namespace tobrins::events
