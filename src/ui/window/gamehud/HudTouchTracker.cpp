/*
 * Keeps a list of touches from the pointer device's samples and offers it to the HUD buttons as
 * their touch source. Down adds a touch, Up marks it ended, and LateUpdate removes the marked
 * ones. The list sits in a shared state that the callbacks hold weakly, so a touch source that
 * outlives the tracker reports zero touches, which lets clicks through.
 */
#include "ui/window/gamehud/HudTouchTracker.h"

#include <algorithm>
#include <vector>

#include "platform/input/PointerDevice.h"

namespace tobrins::ui::window::gamehud {

struct HudTouchTracker::State {
    struct Touch {
        int pointerId = 0;
        bool ended = false;
    };

    platform::input::PointerDevice* device = nullptr;
    std::vector<Touch> touches;

    void OnSample(const platform::input::PointerSample& sample) {
        using platform::input::PointerPhase;
        const auto found = std::find_if(touches.begin(), touches.end(), [&](const Touch& touch) {
            return touch.pointerId == sample.pointerId;
        });
        if (sample.phase == PointerPhase::Down) {
            // A second Down for a known id drops the old entry and adds a new one at the back:
            // with 1, 2 in the list, a new Down of 1 gives 2, 1, and 2 now counts as the first.
            if (found != touches.end()) {
                touches.erase(found);
            }
            touches.push_back({sample.pointerId, false});
        } else if (sample.phase == PointerPhase::Up && found != touches.end()) {
            found->ended = true;
        }
    }

    HudTouches Touches() const {
        HudTouches result;
        result.Count = static_cast<int>(touches.size());
        // With fingers 1 and 2 down and 1 just lifted, Count is still 2 and FirstEnded is true
        // until EndFrame removes finger 1.
        if (!touches.empty()) {
            const Touch& first = touches.front();
            // The click of a lift may come before this tracker hears of it: the device already
            // counts the finger as up.
            result.FirstEnded = first.ended || (device != nullptr && !device->IsDown(first.pointerId));
        }
        return result;
    }

    void EndFrame() {
        std::erase_if(touches, [](const Touch& touch) { return touch.ended; });
    }
};

HudTouchTracker::HudTouchTracker() : state_(std::make_shared<State>()) {}

HudTouchTracker::~HudTouchTracker() {
    subscription_.Dispose();
}

void HudTouchTracker::ListenTo(platform::input::PointerDevice* device) {
    // The old subscription ends before the state changes hands, and the old touches go too, as
    // their ids would otherwise be looked up on the new device.
    subscription_.Dispose();
    state_->device = device;
    state_->touches.clear();
    if (device == nullptr) {
        HudButtonBase::SetTouchSource({});
        return;
    }
    subscription_ = device->Samples().Subscribe(
        [state = std::weak_ptr<State>(state_)](const platform::input::PointerSample& sample) {
            if (const auto held = state.lock()) {
                held->OnSample(sample);
            }
        });
    HudButtonBase::SetTouchSource([state = std::weak_ptr<State>(state_)]() {
        const auto held = state.lock();
        return held != nullptr ? held->Touches() : HudTouches{};
    });
}

HudTouches HudTouchTracker::Touches() const {
    return state_->Touches();
}

void HudTouchTracker::LateUpdate() {
    state_->EndFrame();
}

// Leaves the registered touch source alone: if that source still reads this state, it finds an
// empty list and clicks pass the touch check.
void HudTouchTracker::OnDestroy() {
    subscription_.Dispose();
    state_->device = nullptr;
    state_->touches.clear();
}

}  // namespace tobrins::ui::window::gamehud
