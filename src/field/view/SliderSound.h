#pragma once

#include <memory>

#include "common/SoundType.h"
#include "platform/engine/Behaviour.h"

namespace tobrins::field::view {

// Beside a UI slider: each value change restarts the sound, while an audio system runs.
class SliderSound : public platform::engine::Behaviour {
public:
    explicit SliderSound(common::SoundType soundType = common::SoundType::None) : soundType_(soundType) {}

    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::make_unique<SliderSound>(soundType_);
    }

    common::SoundType SoundType() const { return soundType_; }

protected:
    void Awake() override;

private:
    common::SoundType soundType_;
};

}  // namespace tobrins::field::view
