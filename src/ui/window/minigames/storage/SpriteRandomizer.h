#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"

namespace tobrins::platform::device {
class RandomSource;
}

namespace tobrins::ui::window::minigames::storage {

// Gives a crate a random look: one of its pictures, mirrored or not. It draws on the image of its
// own object.
class SpriteRandomizer : public platform::engine::Behaviour {
public:
    SpriteRandomizer() = default;
    explicit SpriteRandomizer(std::vector<std::string> sprites) : sprites_(std::move(sprites)) {}
    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::unique_ptr<SpriteRandomizer>(new SpriteRandomizer(*this));
    }

    const std::vector<std::string>& Sprites() const { return sprites_; }
    // A picture of the list, chosen evenly, mirrored (scale -1 along x) on a draw below 0.5.
    void Randomize(platform::device::RandomSource& random);
    // Unmirrored again.
    void Stop();
    // The picture the last Randomize chose; empty before.
    const std::string& Chosen() const { return chosen_; }

protected:
    SpriteRandomizer(const SpriteRandomizer& other)
        : platform::engine::Behaviour(other), sprites_(other.sprites_) {}

private:
    std::vector<std::string> sprites_;
    std::string chosen_;
};

}  // namespace tobrins::ui::window::minigames::storage
