#pragma once

#include <optional>

namespace tobrins::common {

// What the game reads of an Android activity's window through the platform's Java bridge. There is
// none on the desktop; a phone build (and a test) sets one.
class IAndroidWindow {
public:
    enum class CornerPosition { BottomLeft, BottomRight, TopLeft, TopRight };
    struct RoundedCorner {
        float radius = 0.0f;
        float centerX = 0.0f;
        float centerY = 0.0f;
    };

    virtual ~IAndroidWindow() = default;

    // The root window insets of the decor view are there.
    virtual bool HasWindowInsets() const = 0;
    // Nothing for a corner the display does not round.
    virtual std::optional<RoundedCorner> GetRoundedCorner(CornerPosition position) const = 0;
    // Before API level 31.
    virtual float StableInsetBottom() const = 0;
    virtual float StableInsetTop() const = 0;
    // From API level 31: the system bars' insets, ignoring their visibility.
    virtual float SystemBarsInsetBottom() const = 0;
    virtual float SystemBarsInsetTop() const = 0;
};

}  // namespace tobrins::common
