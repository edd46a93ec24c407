/*
 * Checks which ids EventIdCheck accepts as the name of an event's save directory: one table covers
 * the characters and dot names, a second covers names already used in the data directory. Each
 * refusal must log an error, and in the second test its text shows which rule refused the id.
 */
#include "events/EventIdCheck.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analytics/DumpAnalyticsAdapter.h"
#include "analytics/OstrelAnalyticsSettings.h"
#include "common/DirectoryConstants.h"
#include "config/AppConfigProvider.h"
#include "platform/log/ScopedLogCapture.h"

namespace tobrins::events {
namespace {

TEST(EventIdCheckTest, OnlyPlainNamesMayNameAnEventsSaveDirectory) {
    struct Case {
        std::string id;
        bool valid;
    };
    // The last id is built with an explicit length so that the zero byte stays inside it; from the
    // bare literal it would end at Ev, a plain name.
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

// Every store the data directory holds beside the modes' directories is refused as an event id,
// in any letter case, so an event's records never land in one and its end never deletes one.
TEST(EventIdCheckTest, TheDataDirectorysOwnStoresNameNoEvent) {
    // Reduces the storage path to the bare directory name: the part up to the first slash and the
    // final character are cut, so a path shaped like root/name/ becomes name.
    std::string analytics(analytics::OstrelAnalyticsSettings::StoragePath);
    analytics = analytics.substr(analytics.find('/') + 1);
    analytics.pop_back();
    const std::vector<std::string> stores = {analytics,
                                             common::DirectoryConstants::CacheDirectory,
                                             analytics::DumpAnalyticsAdapter::DumpFileDirectory,
                                             config::AppConfigProvider::TempDirectoryName,
                                             "Profile",
                                             "cachedata"};
    for (const std::string& store : stores) {
        SCOPED_TRACE(store);
        platform::log::ScopedLogCapture log;
        EXPECT_FALSE(EventIdCheck::IsValidDirectoryName(store, "test"));
        EXPECT_TRUE(log.Contains("keeps for itself", platform::log::LogLevel::Error));
    }
    // A plain event name still passes, so the refusals above are not a blanket one.
    EXPECT_TRUE(EventIdCheck::IsValidDirectoryName("Event7", "test"));
}

}  // namespace
}  // namespace tobrins::events
