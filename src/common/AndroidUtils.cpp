/*
 * Works out the part of the screen that content may use, by intersecting the platform's safe area
 * vertically with a rectangle shortened by the radii of the rounded corners. The window, the API
 * level and the finished area live in one shared state. SetWindow has to run first on Android,
 * because a null window is what the code takes for "not Android", and it also clears the cached
 * values. The rectangles have their origin at the bottom, so y is the lower edge.
 */
#include "common/AndroidUtils.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

#include "platform/log/Logger.h"

namespace tobrins::common {

namespace {

using platform::device::ScreenRect;
using Corner = IAndroidWindow::CornerPosition;

// The window is borrowed, so it must stay valid while it is set. An API level of 0 and an all-zero
// rectangle mean "not computed yet"; a result equal to them is worked out again at the next call.
struct AndroidUtilsState {
    IAndroidWindow* window = nullptr;
    int apiLevel = 0;
    ScreenRect safeArea;
};

// A function-local static is built at its first use, so the state is ready even for a caller that
// runs during static initialisation.
AndroidUtilsState& AndroidState() {
    static AndroidUtilsState state;
    return state;
}

bool IsZeroRect(const ScreenRect& rect) {
    return rect == ScreenRect{};
}

ScreenRect PlatformSafeArea() {
    return platform::device::DeviceInfo::Current().SafeArea();
}

float ScreenHeight() {
    return static_cast<float>(platform::device::DeviceInfo::Current().Screen().height);
}

const char* CornerName(Corner position) {
    switch (position) {
        case Corner::BottomLeft:
            return "POSITION_BOTTOM_LEFT";
        case Corner::BottomRight:
            return "POSITION_BOTTOM_RIGHT";
        case Corner::TopLeft:
            return "POSITION_TOP_LEFT";
        case Corner::TopRight:
            return "POSITION_TOP_RIGHT";
    }
    return "";
}

float GetRoundedCornersRadius(const IAndroidWindow& window, Corner position) {
    const std::optional<IAndroidWindow::RoundedCorner> corner = window.GetRoundedCorner(position);
    if (!corner.has_value()) {
        platform::log::Logger::Log("Android Safe Area> Has no rounded corner for {}", CornerName(position));
        // A square corner counts as radius 0, so it never wins against a rounded neighbour in the
        // callers' max.
        return 0.0f;
    }
    platform::log::Logger::Log("Android Safe Area> Radius of rounded corner for {}: {}", CornerName(position),
                               corner->radius);
    return corner->radius;
}

// With a screen height of 2400, bottom 60 and top 100 the result has y 60 and height 2240, so its
// upper edge is at 2300.
ScreenRect InsetRect(float bottom, float top) {
    const ScreenRect platformArea = PlatformSafeArea();
    return ScreenRect{platformArea.x, bottom, platformArea.width, ScreenHeight() - top - bottom};
}

}  // namespace

int AndroidUtils::GetApiLevel(std::string_view operatingSystem, bool isAndroid) {
    std::size_t start = 0;
    while (start < operatingSystem.size()) {
        // For the last part find returns npos, which is cut to the text's size; start then passes
        // the end and the loop stops.
        const std::size_t end = std::min(operatingSystem.find(' ', start), operatingSystem.size());
        const std::string_view part = operatingSystem.substr(start, end - start);
        // The search starts at the second character, so "-5" does not qualify, while "a-b-33" does
        // and gives 33, the piece after its last hyphen.
        if (part.size() > 1 && part.find('-', 1) != std::string_view::npos) {
            const std::string_view piece = part.substr(part.rfind('-') + 1);
            // A part that ends in its hyphen, such as "API-", stops the search and gives the
            // fallback of 1 or -1, not 0.
            if (piece.empty()) {
                break;
            }
            int level = 0;
            const auto [rest, error] = std::from_chars(piece.data(), piece.data() + piece.size(), level);
            // from_chars stops at the first non-digit without an error, so "31a" would pass as 31
            // if the end pointer were not compared too. The error code catches a number too large
            // for int.
            if (error != std::errc() || rest != piece.data() + piece.size()) {
                platform::log::Logger::Warning(
                    "Android Safe Area> The API level \"{}\" in \"{}\" is no number; it is read as 0", piece,
                    operatingSystem);
                return 0;
            }
            return level;
        }
        start = end + 1;
    }
    return isAndroid ? 1 : -1;
}

int AndroidUtils::ApiLevel() {
    AndroidUtilsState& state = AndroidState();
    if (state.apiLevel == 0) {
        state.apiLevel = GetApiLevel(platform::device::DeviceInfo::Current().OperatingSystem(), IsAndroid());
    }
    return state.apiLevel;
}

ScreenRect AndroidUtils::SafeArea() {
    if (!IsAndroid()) {
        return PlatformSafeArea();
    }
    AndroidUtilsState& state = AndroidState();
    if (IsZeroRect(state.safeArea)) {
        state.safeArea = CalculateAndroidSafeArea();
    }
    return state.safeArea;
}

ScreenRect AndroidUtils::SafeAreaRaw() {
    return CalculateAndroidSafeAreaRaw();
}

ScreenRect AndroidUtils::CalculateAndroidSafeArea() {
    if (!IsAndroid()) {
        return PlatformSafeArea();
    }
    // The platform's area takes part itself, so corners can only narrow it. With a height of 2400,
    // a platform area from 0 to 2300, bottom radii of 100 and top radii of 120, the corner
    // rectangle runs from 60 to 2280 and the result has y 60 and height 2220.
    return GetScreenWithMaximumOffsets(
        {PlatformSafeArea(), GetScreenRectWithRoundedCornersOffset(multiplier)});
}

ScreenRect AndroidUtils::CalculateAndroidSafeAreaRaw() {
    if (!IsAndroid()) {
        return PlatformSafeArea();
    }
    return GetScreenWithMaximumOffsets({PlatformSafeArea(), GetScreenRectWithRoundedCornersOffset(1.0f)});
}

ScreenRect AndroidUtils::GetScreenRectWithRoundedCornersOffset(float cornerMultiplier) {
    const IAndroidWindow* window = Window();
    // The null test must come first, as the next one uses the pointer. Falling back to the
    // platform's area leaves the intersection in the callers unchanged.
    if (window == nullptr || !window->HasWindowInsets() || ApiLevel() <= 30) {
        return PlatformSafeArea();
    }
    const float bottom = std::max(GetRoundedCornersRadius(*window, Corner::BottomLeft),
                                  GetRoundedCornersRadius(*window, Corner::BottomRight)) *
                         cornerMultiplier;
    const float top = std::max(GetRoundedCornersRadius(*window, Corner::TopLeft),
                               GetRoundedCornersRadius(*window, Corner::TopRight));
    return InsetRect(bottom, top);
}

ScreenRect AndroidUtils::GetScreenWithMaximumOffsets(const std::vector<ScreenRect>& rects) {
    const ScreenRect platformArea = PlatformSafeArea();
    // Without this exit the start values below would be returned as a huge rectangle.
    if (rects.empty()) {
        return ScreenRect{platformArea.x, 0.0f, platformArea.width, 0.0f};
    }
    // lowest() is the most negative float; min() would be the smallest positive one and would beat
    // a lower edge of 0.
    float y = std::numeric_limits<float>::lowest();
    float yMax = std::numeric_limits<float>::max();
    for (const ScreenRect& rect : rects) {
        y = std::max(y, rect.y);
        yMax = std::min(yMax, rect.YMax());
    }
    return ScreenRect{platformArea.x, y, platformArea.width, yMax - y};
}

ScreenRect AndroidUtils::GetScreenRectWithStableInsets() {
    const IAndroidWindow* window = Window();
    if (window == nullptr) {
        return PlatformSafeArea();
    }
    // The level chooses which pair of insets is read: system bars from 31 on, stable insets below.
    const bool newForm = ApiLevel() >= Android12MinimumApiLevel;
    const float bottom = newForm ? window->SystemBarsInsetBottom() : window->StableInsetBottom();
    const float top = newForm ? window->SystemBarsInsetTop() : window->StableInsetTop();
    platform::log::Logger::Log("Android Safe Area> Stable inset bottom: {}, Stable inset top: {}", bottom,
                               top);
    return InsetRect(bottom, top);
}

std::pair<float, float> AndroidUtils::GetRoundedCornersCenterPoint(
    const std::optional<IAndroidWindow::RoundedCorner>& corner, std::string_view place) {
    if (!corner.has_value()) {
        platform::log::Logger::Log("Android Safe Area> Has no rounded corner for {}", place);
        return {0.0f, 0.0f};
    }
    platform::log::Logger::Log("Android Safe Area> Rounded Corner Center Point for {}: Y:{} X:{}", place,
                               corner->centerY, corner->centerX);
    return {corner->centerX, corner->centerY};
}

IAndroidWindow* AndroidUtils::Window() {
    return AndroidState().window;
}

void AndroidUtils::SetWindow(IAndroidWindow* window) {
    AndroidState().window = window;
    // Both cached values depend on the window: the area through its corners, the level through the
    // fallback that IsAndroid selects.
    ResetCaches();
}

void AndroidUtils::ResetCaches() {
    AndroidState().apiLevel = 0;
    AndroidState().safeArea = ScreenRect{};
}

}  // namespace tobrins::common
