#pragma once

#include <memory>

#include "field/view/EntityWorldView.h"

namespace tobrins::field::view {

// A gate: its picture by state and the burst it gives when it becomes ready to be opened. Its
// parts, besides the picture: "ReadyEffect" (the burst, over the gate's cells), which every gate
// has, whatever its template says.
class GateEntityWorldView : public EntityWorldView {
public:
    using EntityWorldView::EntityWorldView;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;

    static platform::engine::ViewTemplate MakeTemplate(
        const EntityViewTemplate& data, std::shared_ptr<const common::ISpriteProvider> sprites);

    // Plays the burst when there is one.
    void ShowSmokeEffect() override;
    bool IsBursting() const;

protected:
    void Awake() override;

private:
    platform::world::ParticleSystem* burst_ = nullptr;
};

}  // namespace tobrins::field::view
