#pragma once

#include <memory>
#include <string_view>

#include "platform/reactive/CompositeDisposable.h"

namespace tobrins::platform::engine {
class GameObject;
}

namespace tobrins::ui::window {

class IWindowOpenCloseAnimation;
class WindowController;

// Chooses how a window comes and goes: switching between two bottom-panel tabs slides, the new tab
// in from its side and the old one out towards its own; everything else scales.
class WindowAnimationController {
public:
    // Follows the stack's opens and clears.
    void Initialize(WindowController& windows);
    void Dispose() { subscriptions_.Clear(); }

    std::unique_ptr<IWindowOpenCloseAnimation> GetAnimationOnOpen(std::string_view type,
                                                                  platform::engine::GameObject& view) const;
    std::unique_ptr<IWindowOpenCloseAnimation> GetAnimationOnClose(std::string_view type,
                                                                   platform::engine::GameObject& view) const;
    // The tab position of a bottom-panel window type.
    static bool TryGetWindowIndexOnBottomPanel(std::string_view type, int& index);

    int PreOpenedWindowHorizontalIndex() const { return preOpenedWindowHorizontalIndex_; }
    int LastOpenedWindowHorizontalIndex() const { return lastOpenedWindowHorizontalIndex_; }

private:
    std::unique_ptr<IWindowOpenCloseAnimation> GetAnimation(bool isOpen, int indexToCompare,
                                                            std::string_view type,
                                                            platform::engine::GameObject& view) const;

    int preOpenedWindowHorizontalIndex_ = -1;
    int lastOpenedWindowHorizontalIndex_ = -1;
    platform::reactive::CompositeDisposable subscriptions_;
};

}  // namespace tobrins::ui::window
