#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "common/IAndroidWindow.h"
#include "platform/device/DeviceInfo.h"

namespace tobrins::common {

// The safe area on Android: the platform's, narrowed vertically by the display's rounded corners,
// the bottom ones counted at 60 percent of their radius. The bridge calls are slow, so on Android
// the API level and the safe area are computed once; off Android (no bridge) the safe area is the
// platform's as it stands, which follows a resized window.
class AndroidUtils {
public:
    static constexpr int Android12MinimumApiLevel = 31;
    static constexpr float multiplier = 0.6f;

    static int ApiLevel();
    static platform::device::ScreenRect SafeArea();
    // Computed on every read.
    static platform::device::ScreenRect SafeAreaRaw();

    static platform::device::ScreenRect CalculateAndroidSafeArea();
    static platform::device::ScreenRect CalculateAndroidSafeAreaRaw();
    static platform::device::ScreenRect GetScreenRectWithRoundedCornersOffset(float cornerMultiplier);
    // The platform's horizontal extent with the highest lower edge and the lowest upper edge.
    static platform::device::ScreenRect GetScreenWithMaximumOffsets(
        const std::vector<platform::device::ScreenRect>& rects);
    static platform::device::ScreenRect GetScreenRectWithStableInsets();
    // (x, y) of a rounded corner; (0, 0) for a corner that is not rounded.
    static std::pair<float, float> GetRoundedCornersCenterPoint(
        const std::optional<IAndroidWindow::RoundedCorner>& corner, std::string_view place);
    // The API level in the operating system's description: the last hyphen-separated piece of the
    // first blank-separated part that holds a hyphen after its first character ("API-31" gives 31);
    // a piece that is no number is read as 0 with a log line. Without such a part, 1 on Android and
    // -1 elsewhere.
    static int GetApiLevel(std::string_view operatingSystem, bool isAndroid);

    static bool IsAndroid() { return Window() != nullptr; }
    // The activity's window; null off Android.
    static IAndroidWindow* Window();
    static void SetWindow(IAndroidWindow* window);
    // Test hook: forgets the cached API level and safe area.
    static void ResetCaches();
};

}  // namespace tobrins::common
