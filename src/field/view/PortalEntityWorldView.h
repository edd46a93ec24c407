#pragma once

#include <memory>

#include "field/view/EntityWorldView.h"

namespace tobrins::field::view {

// The portal: its closed look while it cannot be activated, its ready burst, and the shine the
// portal surprise plays. Its parts, besides the picture: "Inactive" (the closed look, over the
// picture) and "Shine".
class PortalEntityWorldView : public EntityWorldView {
public:
    static constexpr const char* InactivePath = "Inactive";
    static constexpr const char* ShinePath = "Shine";
    static constexpr double ShineSeconds = 1.0;

    using EntityWorldView::EntityWorldView;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;

    static platform::engine::ViewTemplate MakeTemplate(
        const EntityViewTemplate& data, std::shared_ptr<const common::ISpriteProvider> sprites);

    // The closed look shows exactly in the Default state.
    void ShowState(common::VisualState state) override;
    void ShowShineEffect();
    platform::engine::GameObject* InactiveState() const { return inactive_; }
    bool IsShining() const;

protected:
    void Awake() override;

private:
    platform::engine::GameObject* inactive_ = nullptr;
    platform::world::ParticleSystem* shine_ = nullptr;
};

}  // namespace tobrins::field::view
