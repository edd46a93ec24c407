#pragma once

#include <array>
#include <cstddef>
#include <memory>

#include "platform/engine/Vector3.h"
#include "platform/engine/tween/Ease.h"
#include "platform/engine/tween/Sequence.h"
#include "platform/ui/UiBehaviour.h"

namespace tobrins::platform::engine {
class GameObject;
}

namespace tobrins::ui::popup::commonpopups {

// Reveals the pictures and arrows of an information popup one after another: each part grows from
// nothing to its scale, the mirrored arrow to its mirrored scale. The parts are the popup's own
// children, so the reveal ends with the popup. Switching the component off mid-reveal shows every
// part at its full scale at once.
class InfoPopupAnimation final : public platform::ui::UiBehaviour {
public:
    // In reveal order: picture, arrow, picture, mirrored arrow, picture, arrow, picture.
    static constexpr std::size_t PartCount = 7;
    static constexpr std::size_t MirroredPart = 3;
    using Parts = std::array<platform::engine::GameObject*, PartCount>;

    std::unique_ptr<platform::engine::Behaviour> Clone() const override;
    void OnCloned(const platform::engine::CloneMap& map) override;

    void SetParts(const Parts& parts) { parts_ = parts; }
    void SetTiming(double startDelay, double animationDelay, double animationTime) {
        startDelay_ = startDelay;
        animationDelay_ = animationDelay;
        animationTime_ = animationTime;
    }

    void StartAnimation();

protected:
    void OnEnabledChanged() override;

private:
    Parts parts_{};
    double startDelay_ = 0.0;
    double animationDelay_ = 0.0;
    platform::engine::Vector3 scale_ = platform::engine::Vector3::One();
    platform::engine::Vector3 scaleReverted_{-1.0F, 1.0F, 1.0F};
    double animationTime_ = 0.5;
    platform::engine::tween::Ease ease_ = platform::engine::tween::Ease::OutBack;
    platform::engine::tween::Sequence sequence_;
};

}  // namespace tobrins::ui::popup::commonpopups
