#include <string>

#include <gtest/gtest.h>

#include "platform/device/GetAppInfo.h"
#include "platform/log/LogLevel.h"
#include "platform/log/ScopedLogCapture.h"

namespace tobrins::platform::device {
namespace {

// No platform here can tell about other applications or open the app's settings: every call says
// so once and answers "no".
TEST(GetAppInfoTest, AnswersNotInstalledAndOpensNothing) {
    log::ScopedLogCapture log;
    GetAppInfo info;
    EXPECT_EQ(log.Count(log::LogLevel::Log), 1u);
    EXPECT_TRUE(log.Contains("[IOS] App Check Initialized"));
    info.OpenSetting();
    EXPECT_EQ(log.Count(log::LogLevel::Warning), 1u);

    for (const std::string id : {"com.whatsapp", "", "id with spaces"}) {
        SCOPED_TRACE(id);
        const std::size_t warnings = log.Count(log::LogLevel::Warning);
        EXPECT_FALSE(info.CheckInstalledApp(id));
        EXPECT_EQ(log.Count(log::LogLevel::Warning), warnings + 1);
        EXPECT_TRUE(log.Contains("[IOS] NotSupported Platform", log::LogLevel::Warning));
    }
}

}  // namespace
}  // namespace tobrins::platform::device
