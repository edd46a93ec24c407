#pragma once

#include <memory>

#include "common/SoundType.h"
#include "platform/engine/Behaviour.h"

namespace tobrins::field::view {

// Beside a UI button: each click restarts the sound, while an audio system runs.
class ButtonSound : public platform::engine::Behaviour {
public:
    explicit ButtonSound(common::SoundType soundType = common::SoundType::None) : soundType_(soundType) {}

    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::make_unique<ButtonSound>(soundType_);
    }

    common::SoundType SoundType() const { return soundType_; }

protected:
    void Awake() override;

private:
    common::SoundType soundType_;
};

}  // namespace tobrins::field::view
