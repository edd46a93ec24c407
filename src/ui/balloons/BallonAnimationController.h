#pragma once

#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/ui/ComponentRef.h"

namespace tobrins::ui::balloons {

class BalloonDeltaScaleAnimHelper;

// The balloon's pop: a clip of a fixed length that runs the scale helper's curve from its
// start to its end, in game time.
class BallonAnimationController : public platform::engine::Behaviour {
public:
    BallonAnimationController() = default;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;
    void OnCloned(const platform::engine::CloneMap& map) override;

    void SetScaleHelper(BalloonDeltaScaleAnimHelper* helper);
    // Seconds; the clip's length.
    float Duration() const { return duration_; }
    void SetDuration(float seconds) { duration_ = seconds; }

    void Play();
    bool IsPlaying() const { return playing_; }

protected:
    void Update() override;

private:
    BallonAnimationController(const BallonAnimationController& other) = default;

    platform::ui::ComponentRef<BalloonDeltaScaleAnimHelper> helper_;
    float duration_ = 0.2f;
    float elapsed_ = 0.0f;
    bool playing_ = false;
};

}  // namespace tobrins::ui::balloons
