/*
 * Checks the values DeviceInfo reports about the device, both as read from the system and as
 * overridden by setters. Disk space and the device id depend on storage, so the fixture points the
 * static data directory at a temporary one and resets it afterwards. The device id is stored
 * through Preferences, which lets a second Preferences object on the same file stand for the next
 * run. Rejected or adjusted values are recognised by the warnings they log.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <vector>

#include "platform/device/DataDirectory.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/Preferences.h"
#include "platform/device/TemporaryDirectory.h"
#include "platform/log/ScopedLogCapture.h"

namespace tobrins::platform::device {
namespace {

class DeviceInfoTest : public ::testing::Test {
protected:
    void SetUp() override { DataDirectory::SetDirectory(directory_.Path()); }
    void TearDown() override { DataDirectory::SetDirectory({}); }

    test_support::TemporaryDirectory directory_;
};

TEST_F(DeviceInfoTest, FreeDiskSpaceIsMeasuredAndCanBeOverridden) {
    const auto temporary = DeviceInfo::FreeDiskSpaceAt("/tmp");
    ASSERT_TRUE(temporary.has_value());
    EXPECT_GT(*temporary, 0u);

    DeviceInfo info;
    const auto ofDataDirectory = info.FreeDiskSpaceBytes();
    ASSERT_TRUE(ofDataDirectory.has_value());
    EXPECT_GT(*ofDataDirectory, 0u);

    // The override has three states: a number is reported as given, nullopt reports the space as
    // unknown, and clearing returns to measuring.
    info.SetFreeDiskSpaceBytes(10u * 1024 * 1024);
    EXPECT_EQ(info.FreeDiskSpaceBytes(), 10u * 1024 * 1024);
    info.SetFreeDiskSpaceBytes(std::nullopt);
    EXPECT_EQ(info.FreeDiskSpaceBytes(), std::nullopt);
    info.ClearFreeDiskSpaceOverride();
    EXPECT_TRUE(info.FreeDiskSpaceBytes().has_value());

    log::ScopedLogCapture capture;
    EXPECT_EQ(DeviceInfo::FreeDiskSpaceAt(directory_ / "does-not-exist"), std::nullopt);
    EXPECT_TRUE(capture.Contains("does-not-exist", log::LogLevel::Warning));
}

TEST_F(DeviceInfoTest, SafeAreaIsTheFullScreenUntilSetAndStaysWithinIt) {
    DeviceInfo info;
    EXPECT_EQ(info.Screen(), (ScreenSize{1080, 1920}));
    EXPECT_EQ(info.SafeArea(), (ScreenRect{0, 0, 1080, 1920}));

    info.SetScreenSize({720, 1280});
    EXPECT_EQ(info.SafeArea(), (ScreenRect{0, 0, 720, 1280}));

    struct Case {
        ScreenRect set;
        ScreenRect expected;
        bool warns;
    };
    // The area is cut to the 720 by 1280 screen. In the second case x runs from -10 to 730 and
    // becomes 0 to 720, and y runs from 40 to 1340 and stops at 1280, leaving a height of 1240. An
    // area wholly outside shrinks to zero size at the nearest corner.
    const std::vector<Case> cases = {
        {{0, 50, 720, 1180}, {0, 50, 720, 1180}, false},
        {{-10, 40, 740, 1300}, {0, 40, 720, 1240}, true},
        {{700, 0, 100, 1280}, {700, 0, 20, 1280}, true},
        {{800, 1300, 10, 10}, {720, 1280, 0, 0}, true},
    };
    for (const auto& c : cases) {
        // A new capture for each case keeps the warning counts separate.
        log::ScopedLogCapture capture;
        info.SetSafeArea(c.set);
        EXPECT_EQ(info.SafeArea(), c.expected) << c.set.x << "," << c.set.y;
        EXPECT_EQ(capture.Count(log::LogLevel::Warning), c.warns ? 1u : 0u) << c.set.x << "," << c.set.y;
    }

    // An area set for a bigger screen is cut to a smaller one.
    info.SetSafeArea(ScreenRect{0, 100, 720, 1100});
    info.SetScreenSize({720, 1000});
    EXPECT_EQ(info.SafeArea(), (ScreenRect{0, 100, 720, 900}));

    info.SetSafeArea(std::nullopt);
    EXPECT_EQ(info.SafeArea(), (ScreenRect{0, 0, 720, 1000}));

    log::ScopedLogCapture capture;
    // A zero or negative side is refused with a warning, and the previous size stays.
    info.SetScreenSize({0, 1920});
    info.SetScreenSize({1080, -5});
    EXPECT_EQ(info.Screen(), (ScreenSize{720, 1000}));
    EXPECT_EQ(capture.Count(log::LogLevel::Warning), 2u);
}

TEST_F(DeviceInfoTest, DeviceIdIsMadeOnceAndKeptAcrossRuns) {
    const auto file = directory_ / "preferences.json";
    std::string first;
    {
        // The block ends the first run: its Preferences object is destroyed before another one
        // opens the same file.
        Preferences preferences(file);
        DeviceInfo info(&preferences);
        first = info.DeviceUniqueIdentifier();
        EXPECT_EQ(info.DeviceUniqueIdentifier(), first);
        EXPECT_EQ(preferences.GetString(DeviceInfo::kDeviceIdKey), first);
        // Saved at once, not only when the preferences are destroyed.
        EXPECT_FALSE(preferences.HasUnsavedChanges());
    }
    ASSERT_EQ(first.size(), 32u);
    for (const char c : first) {
        // The cast is needed because these functions are undefined for negative char values. The
        // id must be 32 lower-case hex digits.
        EXPECT_TRUE(std::isxdigit(static_cast<unsigned char>(c)) &&
                    !std::isupper(static_cast<unsigned char>(c)));
    }

    Preferences nextRun(file);
    DeviceInfo info(&nextRun);
    EXPECT_EQ(info.DeviceUniqueIdentifier(), first);

    // A fresh store (a new installation) makes a different id.
    Preferences otherInstall(directory_ / "other.json");
    // Compares ids from two separate stores, so an id derived from the machine alone would fail
    // here.
    EXPECT_NE(DeviceInfo(&otherInstall).DeviceUniqueIdentifier(), first);
}

TEST_F(DeviceInfoTest, SystemValuesAreReadAndCanBeOverridden) {
    DeviceInfo info;
    EXPECT_FALSE(info.Model().empty());
    EXPECT_FALSE(info.OperatingSystem().empty());

    info.SetModel("Pixel 7");
    info.SetOperatingSystem("Android OS 14 / API-34");
    info.SetLanguage(DeviceLanguage::Parse("ar_EG"));
    info.SetDeviceUniqueIdentifier("fixed-id");
    EXPECT_EQ(info.Model(), "Pixel 7");
    EXPECT_EQ(info.OperatingSystem(), "Android OS 14 / API-34");
    EXPECT_EQ(info.Language().code, "ar");
    EXPECT_EQ(info.DeviceUniqueIdentifier(), "fixed-id");

    DeviceInfo::SetCurrent(&info);
    EXPECT_EQ(DeviceInfo::Current().Model(), "Pixel 7");
    // SetCurrent was given the address of a local, so it has to be undone before info goes out of
    // scope. The last check compares addresses, not values.
    DeviceInfo::SetCurrent(nullptr);
    EXPECT_NE(&DeviceInfo::Current(), &info);
}

}  // namespace
}  // namespace tobrins::platform::device
