#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/ui/UiBehaviour.h"

namespace tobrins::ui::window::cards {

// A named clip played on its object's transform: the arrow of an upgradable card jumps (up and a
// little larger, then back, over and over), any other clip holds the object still. It knows
// which clip plays and whether it plays by itself, which is all the card views choose.
class ClipAnimation : public platform::ui::UiBehaviour {
public:
    static constexpr std::string_view JumpClip = "ProgressBarArrowAnim";

    ClipAnimation() = default;
    explicit ClipAnimation(std::string defaultClip) : defaultClip_(std::move(defaultClip)) {}
    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::unique_ptr<ClipAnimation>(new ClipAnimation(*this));
    }

    const std::string& DefaultClip() const { return defaultClip_; }
    // Plays the default clip whenever the object becomes active while set.
    bool PlayAutomatically() const { return playAutomatically_; }
    void SetPlayAutomatically(bool play) { playAutomatically_ = play; }

    void Play() { Play(defaultClip_); }
    void Play(std::string_view clip);
    void Stop();
    bool IsPlaying() const { return playing_; }
    // The clip last played; empty before any.
    const std::string& CurrentClip() const { return clip_; }

protected:
    ClipAnimation(const ClipAnimation& other)
        : platform::ui::UiBehaviour(other),
          defaultClip_(other.defaultClip_),
          playAutomatically_(other.playAutomatically_) {}
    void Start() override;
    void Update() override;

private:
    std::string defaultClip_ = std::string(JumpClip);
    bool playAutomatically_ = false;
    bool playing_ = false;
    std::string clip_;
    double time_ = 0.0;
    std::int64_t lastFrame_ = -1;
};

}  // namespace tobrins::ui::window::cards
