#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/ui/ComponentRef.h"

namespace tobrins::platform::engine {
class GameObject;
}
namespace tobrins::ui::common {
class ProgressBar;
}

namespace tobrins::ui::window::cards {

class ClipAnimation;

// A card's bar of copies: the arrow at its end once full (the card picture before), jumping while
// the card can be upgraded.
//
// Its parts, by path under its object: "Bar" (the progress bar), "Arrow" (with the clip) and
// "Card".
class CardProgressBar : public platform::engine::Behaviour {
public:
    static constexpr std::string_view TemplateKey = "CardProgressBar";
    static constexpr std::string_view JumpAnim = "ProgressBarArrowAnim";
    static constexpr std::string_view StopAnim = "ProgressBarArrowStopAnim";

    CardProgressBar() = default;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::unique_ptr<CardProgressBar>(new CardProgressBar(*this));
    }
    static CardProgressBar& Build(platform::engine::GameObject& root);

    void SetValue(std::int32_t current, std::int32_t target);
    // Remembered, and played again whenever the bar comes back on screen.
    void PlayAnimation(bool canBeUpgraded);
    bool CanBeUpgraded() const { return canBeUpgraded_; }

    common::ProgressBar* Bar() const { return progressBar_.Get(); }
    ClipAnimation* Animation() const { return animation_.Get(); }

protected:
    CardProgressBar(const CardProgressBar& other)
        : platform::engine::Behaviour(other), canBeUpgraded_(other.canBeUpgraded_) {}
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void PlayRemembered();

    platform::ui::ComponentRef<common::ProgressBar> progressBar_;
    std::weak_ptr<platform::engine::GameObject> arrowImage_;
    std::weak_ptr<platform::engine::GameObject> cardImage_;
    platform::ui::ComponentRef<ClipAnimation> animation_;
    bool canBeUpgraded_ = false;
    std::int64_t lastFrame_ = -1;
};

}  // namespace tobrins::ui::window::cards
