/*
 * Picks a slide or a scale animation by comparing two bottom-panel positions, where 0 stands for a
 * window outside the panel and -1 for no window to compare with. The streams keep the two indexes
 * current: an opening window is compared with the one opened last, a closing one with the one
 * about to open. This relies on the coming window being announced before its animation is asked
 * for, and the opened one after.
 */
#include "ui/window/WindowAnimationController.h"

#include <array>
#include <utility>

#include "ui/window/BaseWindow.h"
#include "ui/window/ScaleAnimation.h"
#include "ui/window/SwipeAnimation.h"
#include "ui/window/WindowController.h"

namespace tobrins::ui::window {
namespace {

// The two event windows share position 4, so going from one to the other scales.
constexpr std::array<std::pair<std::string_view, int>, 5> kBottomPanelPositions{{
    {"ShopWindowProvider", 1},
    {"CardWindowProvider", 2},
    {"MagicLevelWindowProvider", 3},
    {"EventRatingWindowProvider", 4},
    {"EventPresentationWindow", 4},
}};

int PositionOf(std::string_view type) {
    int index = 0;
    return WindowAnimationController::TryGetWindowIndexOnBottomPanel(type, index) ? index : 0;
}

}  // namespace

void WindowAnimationController::Initialize(WindowController& windows) {
    subscriptions_.Add(
        windows.BeforeWindowOpenStream().Subscribe([this](const WindowController::SourceAndType& opening) {
            preOpenedWindowHorizontalIndex_ = PositionOf(opening.second);
        }));
    subscriptions_.Add(
        windows.WindowOpenStreamObject().Subscribe([this](const WindowController::SourceAndWindow& opened) {
            preOpenedWindowHorizontalIndex_ = -1;
            lastOpenedWindowHorizontalIndex_ = PositionOf(opened.second->WindowType());
        }));
    // After a clear the next window has no predecessor to compare with and scales in, even if it
    // is a tab.
    subscriptions_.Add(windows.BeforeWindowsClearedStream().Subscribe(
        [this](const platform::reactive::Unit&) { lastOpenedWindowHorizontalIndex_ = -1; }));
}

// The name must match exactly; index is left untouched when nothing matches.
bool WindowAnimationController::TryGetWindowIndexOnBottomPanel(std::string_view type, int& index) {
    for (const auto& [name, position] : kBottomPanelPositions) {
        if (name == type) {
            index = position;
            return true;
        }
    }
    return false;
}

std::unique_ptr<IWindowOpenCloseAnimation> WindowAnimationController::GetAnimationOnOpen(
    std::string_view type, platform::engine::GameObject& view) const {
    return GetAnimation(true, lastOpenedWindowHorizontalIndex_, type, view);
}

std::unique_ptr<IWindowOpenCloseAnimation> WindowAnimationController::GetAnimationOnClose(
    std::string_view type, platform::engine::GameObject& view) const {
    return GetAnimation(false, preOpenedWindowHorizontalIndex_, type, view);
}

std::unique_ptr<IWindowOpenCloseAnimation> WindowAnimationController::GetAnimation(
    bool isOpen, int indexToCompare, std::string_view type, platform::engine::GameObject& view) const {
    const int position = PositionOf(type);
    // Going from tab 1 to tab 3, the new window compares 3 with 1 and opens with Right, while the
    // old one compares 1 with 3 and closes with Left. Equal positions scale.
    if (indexToCompare >= 1 && position > 0 && position != indexToCompare) {
        auto swipe = std::make_unique<SwipeAnimation>(view);
        swipe->SetDirection(
            isOpen ? SwipeAnimation::Mode::Open : SwipeAnimation::Mode::Close,
            position > indexToCompare ? SwipeAnimation::Direction::Right : SwipeAnimation::Direction::Left);
        return swipe;
    }
    return std::make_unique<ScaleAnimation>(view);
}

}  // namespace tobrins::ui::window
