/*
 * Checks how the usable screen area is derived on Android, on iOS and elsewhere. Rectangles are
 * given as x, y, width and height with y counted from the bottom, so a lower margin raises y and
 * an upper one shortens the height. Off Android the platform's area passes through; from API level
 * 31 on Android the rounded corners may narrow it. The results are cached in static state, so the
 * fixture resets it around tests and installs a fake device and window.
 */
#include "common/SafeAreaSelector.h"

#include <map>
#include <optional>

#include <gtest/gtest.h>

#include "common/AndroidUtils.h"
#include "common/IAndroidWindow.h"
#include "common/IOSUtils.h"
#include "platform/device/DeviceInfo.h"
#include "platform/log/ScopedLogCapture.h"

namespace tobrins::common {
namespace {

using platform::device::ScreenRect;
using Corner = IAndroidWindow::CornerPosition;

class FakeAndroidWindow final : public IAndroidWindow {
public:
    bool HasWindowInsets() const override { return true; }
    std::optional<RoundedCorner> GetRoundedCorner(CornerPosition position) const override {
        const auto found = radii.find(position);
        // A position without an entry in radii reports no corner at all, which is different from a
        // radius of 0.
        return found == radii.end() ? std::nullopt
                                    : std::optional<RoundedCorner>(RoundedCorner{found->second, 1.0f, 2.0f});
    }
    // The four insets differ, so reading the wrong one changes the expected rectangle.
    float StableInsetBottom() const override { return 10.0f; }
    float StableInsetTop() const override { return 20.0f; }
    float SystemBarsInsetBottom() const override { return 30.0f; }
    float SystemBarsInsetTop() const override { return 40.0f; }

    std::map<CornerPosition, float> radii;
};

class SafeAreaSelectorTest : public testing::Test {
protected:
    SafeAreaSelectorTest() {
        device_.SetScreenSize({1080, 2400});
        platform::device::DeviceInfo::SetCurrent(&device_);
        AndroidUtils::ResetCaches();
        IOSUtils::ResetCaches();
    }
    // The static pointers are cleared here because the device and window they refer to are
    // destroyed right after this body.
    ~SafeAreaSelectorTest() override {
        AndroidUtils::SetWindow(nullptr);
        IOSUtils::ResetCaches();
        platform::device::DeviceInfo::SetCurrent(nullptr);
    }
    // Sets the system name before the window. Calling it again makes the next read compute afresh,
    // which the tests rely on when they switch systems.
    void OnAndroid(const char* operatingSystem) {
        device_.SetOperatingSystem(operatingSystem);
        AndroidUtils::SetWindow(&window_);
    }

    platform::device::DeviceInfo device_;
    FakeAndroidWindow window_;
};

TEST_F(SafeAreaSelectorTest, OffAndroidTheSafeAreaIsThePlatformsAsItStands) {
    device_.SetSafeArea(ScreenRect{0, 96, 1080, 2200});
    EXPECT_EQ(SafeAreaSelector::SafeArea(), (ScreenRect{0, 96, 1080, 2200}));
    // The second value is followed at once, so nothing is cached on this path.
    device_.SetSafeArea(ScreenRect{0, 50, 1080, 2300});
    EXPECT_EQ(SafeAreaSelector::SafeArea(), (ScreenRect{0, 50, 1080, 2300}));
}

TEST_F(SafeAreaSelectorTest, TheRoundedCornersNarrowTheAndroidSafeAreaVertically) {
    window_.radii = {{Corner::BottomLeft, 40.0f},
                     {Corner::BottomRight, 60.0f},
                     {Corner::TopLeft, 80.0f},
                     {Corner::TopRight, 80.0f}};
    // The larger radius of a pair counts, and a corner has effect only where it is stricter than
    // the platform. In the first case the area runs from 36 to 2300, a height of 2264. In the
    // second the platform's own 50 and 2300 are already stricter, so nothing changes.
    const struct {
        const char* system;
        ScreenRect platformArea;
        ScreenRect expected;
    } cases[] = {
        // Bottom 60 × 0.6 = 36 over the platform's 0; top 2400 − 80 = 2320 over the platform's 2300.
        {"Android OS 12 / API-31 (SP1A)", {0, 0, 1080, 2300}, {0, 36, 1080, 2264}},
        {"Android OS 12 / API-31 (SP1A)", {0, 50, 1080, 2250}, {0, 50, 1080, 2250}},
        // At API level 30 and below the corners are not read.
        {"Android OS 11 / API-30 (RP1A)", {0, 0, 1080, 2300}, {0, 0, 1080, 2300}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.system);
        device_.SetSafeArea(c.platformArea);
        OnAndroid(c.system);
        EXPECT_EQ(AndroidUtils::SafeArea(), c.expected);
        // Computed once: a later change of the platform's value is not followed.
        device_.SetSafeArea(ScreenRect{0, 10, 1080, 100});
        EXPECT_EQ(SafeAreaSelector::SafeArea(), c.expected);
    }
    device_.SetSafeArea(ScreenRect{0, 0, 1080, 2300});
    OnAndroid("Android OS 12 / API-31 (SP1A)");
    // The raw form avoids the whole bottom radius.
    EXPECT_EQ(AndroidUtils::SafeAreaRaw(), (ScreenRect{0, 60, 1080, 2240}));
}

TEST_F(SafeAreaSelectorTest, AMissingCornerCountsAsNoRadius) {
    platform::log::ScopedLogCapture log;
    window_.radii = {{Corner::TopLeft, 100.0f}};
    device_.SetSafeArea(ScreenRect{0, 0, 1080, 2400});
    OnAndroid("Android API-33");
    // The top ends at 2400 − 100 = 2300 although the right corner is missing, and the bottom stays
    // at 0.
    EXPECT_EQ(AndroidUtils::SafeArea(), (ScreenRect{0, 0, 1080, 2300}));
    EXPECT_TRUE(log.Contains("Android Safe Area> Has no rounded corner for POSITION_BOTTOM_LEFT"));
}

TEST_F(SafeAreaSelectorTest, TheApiLevelIsTheLastPieceOfTheFirstHyphenatedPart) {
    // The text is split at blanks, and the first part with a hyphen inside it decides: a-b-29
    // gives 29 and c-30 is not looked at. With no such part the answer is 1 on Android and -1
    // elsewhere; a leading hyphen does not count.
    const struct {
        const char* system;
        bool isAndroid;
        int level;
    } cases[] = {
        {"Android OS 12 / API-31 (SP1A.210812.016/7679548)", true, 31},
        {"Android OS 9 / API-28", true, 28},
        {"Android OS", true, 1},
        {"Linux", false, -1},
        {"a-b-29 c-30", true, 29},
        // A piece that is no number is read as 0.
        {"Linux 6.1.0-18-amd64", false, 0},
        {"-31 x", false, -1},
    };
    platform::log::ScopedLogCapture log;
    for (const auto& c : cases) {
        EXPECT_EQ(AndroidUtils::GetApiLevel(c.system, c.isAndroid), c.level) << c.system;
    }
    EXPECT_TRUE(log.Contains("\"amd64\"", platform::log::LogLevel::Warning));
}

TEST_F(SafeAreaSelectorTest, TheNarrowestRectangleAndTheStableInsets) {
    device_.SetSafeArea(ScreenRect{20, 0, 1040, 2400});
    // With no rectangles to combine, the height comes out as 0, while x and width are still taken
    // from the platform.
    EXPECT_EQ(AndroidUtils::GetScreenWithMaximumOffsets({}), (ScreenRect{20, 0, 1040, 0}));
    // The highest lower edge is 30 and the lowest upper edge is 10 + 100 = 110, which leaves a
    // height of 80.
    EXPECT_EQ(AndroidUtils::GetScreenWithMaximumOffsets({{0, 10, 5, 100}, {0, 30, 5, 200}}),
              (ScreenRect{20, 30, 1040, 80}));
    OnAndroid("Android API-30");
    // Level 30 uses the stable insets: 2400 − 10 − 20 = 2370.
    EXPECT_EQ(AndroidUtils::GetScreenRectWithStableInsets(), (ScreenRect{20, 10, 1040, 2370}));
    OnAndroid("Android API-31");
    // Level 31 uses the system bar insets instead: 2400 − 30 − 40 = 2330.
    EXPECT_EQ(AndroidUtils::GetScreenRectWithStableInsets(), (ScreenRect{20, 30, 1040, 2330}));
    EXPECT_EQ(AndroidUtils::GetRoundedCornersCenterPoint(std::nullopt, "top"),
              (std::pair<float, float>{0.0f, 0.0f}));
    EXPECT_EQ(
        AndroidUtils::GetRoundedCornersCenterPoint(IAndroidWindow::RoundedCorner{5.0f, 3.0f, 4.0f}, "top"),
        (std::pair<float, float>{3.0f, 4.0f}));
}

TEST_F(SafeAreaSelectorTest, TheIPhoneKeepsSixtyPercentOfItsLowerMargin) {
    device_.SetSafeArea(ScreenRect{0, 34, 1080, 766});
    const ScreenRect area = IOSUtils::SafeArea();
    // 34 × 0.6 = 20.4; the upper edge stays at 34 + 766 = 800, so the height grows by what the
    // margin gives up.
    EXPECT_FLOAT_EQ(area.y, 20.4f);
    EXPECT_FLOAT_EQ(area.YMax(), 800.0f);
    EXPECT_EQ(IOSUtils::SafeAreaRaw(), (ScreenRect{0, 34, 1080, 766}));
}

}  // namespace
}  // namespace tobrins::common
