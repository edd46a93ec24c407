#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/ShaftType.h"
#include "field/view/EntityWorldView.h"

namespace tobrins::platform::engine::animation {
class Animator;
}

namespace tobrins::field::view {

class ShaftEntityElementsMap;

// A shaft or the smithy: its picture by state, its ready burst and income burst, the potion that
// names its type, and the animated elements of its work, one variant per shaft type. Its parts,
// besides the picture: "Income" (the collect-gold burst) and "Potion" (hidden until it has a
// picture).
//
// A state the template has no picture of its own for has no look of this shaft: asking for it
// records the state and keeps the picture shown.
class ShaftEntityWorldView : public EntityWorldView {
public:
    static constexpr const char* IncomePath = "Income";
    static constexpr const char* PotionPath = "Potion";
    static constexpr const char* InProgressName = "InProgress";
    static constexpr const char* IsActiveName = "IsActive";
    static constexpr double IncomeSeconds = 1.0;

    using EntityWorldView::EntityWorldView;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;

    static platform::engine::ViewTemplate MakeTemplate(
        const EntityViewTemplate& data, std::shared_ptr<const common::ISpriteProvider> sprites);

    void ShowState(common::VisualState state) override;
    bool HasStateObject(common::VisualState state) const;
    std::string SpriteName() const override;

    // The state machine of the work animation; none leaves the three plays doing nothing.
    void SetAnimator(platform::engine::animation::Animator* animator) { animator_ = animator; }
    void PlayMoveInAnimation();
    void PlayMoveOutAnimation();
    void PlayGearsInAnimation();

    // nullptr stands for an entry left empty, which keeps every map from changing.
    void AddElementsMap(ShaftEntityElementsMap* map);
    void EnableAnimationElements(common::ShaftType shaftType);
    void EnableAnimationElements();

    void ShowIncomeEffect();
    bool IsShowingIncome() const;

    // Shows the named potion picture.
    void SetPotionSprite(const std::string& name);
    platform::world::SpriteRenderer* PotionRenderer() const { return potion_; }

protected:
    void Awake() override;

private:
    bool AreAllMapsAvailable() const;

    // The last state with a picture of its own.
    common::VisualState shownState_ = common::VisualState::Default;
    platform::engine::animation::Animator* animator_ = nullptr;
    std::vector<std::weak_ptr<platform::engine::GameObject>> elementMaps_;
    platform::world::ParticleSystem* income_ = nullptr;
    platform::world::SpriteRenderer* potion_ = nullptr;
};

}  // namespace tobrins::field::view
