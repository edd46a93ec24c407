#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/Behaviour.h"

namespace tobrins::platform::engine {
class GameObject;
}
namespace tobrins::platform::world {
class SpriteRenderer;
}

namespace tobrins::vudovorav {

// A locked vault glows red while the vudovorav presses against it and fades when it drives off.
// The glow is the alpha of red overlays drawn over the vault.
class VaultEffect : public platform::engine::Behaviour {
public:
    VaultEffect() = default;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::unique_ptr<platform::engine::Behaviour>(new VaultEffect(*this));
    }
    void OnCloned(const platform::engine::CloneMap& map) override;

    // How fast the glow follows its target, per second.
    void SetLerpValue(float lerpValue) { lerpValue_ = lerpValue; }
    void AddRenderer(platform::world::SpriteRenderer& renderer);

    void ShowEffect() { active_ = true; }
    void HideEffect() { active_ = false; }

    float Strength() const { return strength_; }
    bool IsActive() const { return active_; }

protected:
    VaultEffect(const VaultEffect& other)
        : Behaviour(other), lerpValue_(other.lerpValue_), renderers_(other.renderers_) {}

    void Update() override;

private:
    float lerpValue_ = 8.0f;
    // Overlays destroyed with their objects are skipped.
    std::vector<std::pair<std::weak_ptr<platform::engine::GameObject>, platform::world::SpriteRenderer*>>
        renderers_;
    float strength_ = 0.0f;
    bool active_ = false;
};

}  // namespace tobrins::vudovorav
