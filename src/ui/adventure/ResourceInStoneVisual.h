#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "adventure/AdventureEntityState.h"
#include "common/AdventureVisualTypes.h"
#include "common/EntityType.h"
#include "common/Int2.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/tween/Tween.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/task/Task.h"
#include "ui/adventure/AdventureVisualResources.h"

namespace tobrins::adventure {
struct VisualContainer;
}
namespace tobrins::common {
class ISpriteProvider;
}
namespace tobrins::platform::engine {
class GameObject;
}
namespace tobrins::platform::world {
class BoxCollider;
class ParticleSystem;
class SpriteRenderer;
}  // namespace tobrins::platform::world

namespace tobrins::ui::adventure {

class AdventureCell;
class AdventureLockElement;

// One reward cell of the adventure map: a stone model of its region, the reward's icon, dirt while
// the cell cannot be reached, a lock while its premium pass is not bought, glowing particles on
// premium cells, an outline and a bubble while it can be excavated. Its parts, by path under its
// object: "GeneralRoot" (what rises when the cell becomes ready) holding "CellContainer" (the
// stone model's parent), "RewardRoot" (the dirt's and lock's parent), "RewardIcon", "Bubble",
// "Smoke", "Rays" and "Dots"; the tap target is the object's own BoxCollider.
class ResourceInStoneVisual : public platform::engine::Behaviour {
public:
    static constexpr std::string_view TemplateKey = "ResourceInStoneVisual";
    static constexpr double LockDelaySec = 1.2;
    static constexpr double ExcavatedIconDelaySec = 0.5;
    static constexpr double FinishClaimDelaySec = 0.1;
    static constexpr platform::engine::Vector3 LockLocalPosition{0.29f, 0.44f, -0.5f};

    ResourceInStoneVisual() = default;
    ResourceInStoneVisual(const ResourceInStoneVisual& other);
    ~ResourceInStoneVisual() override;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;
    void OnCloned(const platform::engine::CloneMap& map) override;

    static constexpr std::string_view BubbleSprite = "adventure.bubble";

    // The parts above under the object, and this component on it.
    static ResourceInStoneVisual& Build(platform::engine::GameObject& root,
                                        const tobrins::common::ISpriteProvider* sprites);

    // Set in the template: how far GeneralRoot rises, and how fast.
    platform::engine::Vector3 MoveToTop{0.0f, 0.12f, 0.0f};
    double generalRootMoveDuration = 0.2;

    // Places the view on its grid cell in its parent's plane (the map's container: cell (x, y) at local
    // (x + 0.5, y + 0.5, 0)), makes its stone model and icon and shows the state at once.
    void Initialize(AdventureVisualResources resources, tobrins::common::AdventureVisualTypes visualType,
                    tobrins::common::EntityType entityType, std::int32_t zoneIndex,
                    tobrins::common::Int2 gridPosition, std::string localId,
                    tobrins::adventure::AdventureEntityState state, bool isPremium);
    // Nothing for the state already shown; a value outside the states throws std::invalid_argument.
    void SetState(tobrins::adventure::AdventureEntityState state, bool withAnimation);
    // After the logic claimed the cell: GeneralRoot goes back down and the stone plays "Unlock".
    platform::task::Task<> FinishClaimingEntityWithDelay();
    // After the zone's pass was bought: shows the lock of a premium cell and opens it.
    platform::task::Task<> AnimatePremiumLock();
    void SetOutlineActive(bool active);

    std::int32_t ZoneIndex() const { return zoneIndex_; }
    const std::string& LocalId() const { return localId_; }
    tobrins::common::Int2 GridPosition() const { return gridPosition_; }
    tobrins::adventure::AdventureEntityState State() const { return state_; }
    bool IsInitialized() const { return isInitialized_; }
    bool IsPremium() const { return isPremium_; }
    // In the parent's plane; GeneralRoot rests at the view's origin and rises by MoveToTop there.
    platform::engine::Vector3 InitialPosition() const { return initialPosition_; }

    // The parts, for the environment and for tests; nullptr where missing.
    platform::engine::GameObject* GeneralRoot() const { return generalRoot_; }
    platform::engine::GameObject* RootCellContainer() const { return rootCellContainer_; }
    platform::engine::GameObject* RewardRootObject() const { return rewardRootObject_; }
    platform::engine::GameObject* Bubble() const { return bubble_; }
    platform::world::SpriteRenderer* RewardIcon() const;
    platform::world::BoxCollider* Collider() const;
    platform::world::ParticleSystem* SmokeParticles() const;
    platform::world::ParticleSystem* RayParticles() const;
    platform::world::ParticleSystem* DotsParticles() const;
    AdventureCell* Cell() const;
    AdventureLockElement* Lock() const;
    platform::engine::GameObject* Dirt() const;

protected:
    void OnDestroy() override;

private:
    void ApplyState(bool withAnimation);
    platform::task::Task<> HideRewardAfterExcavation(platform::task::CancellationToken token);
    void ShowDirt();
    void HideDirt();
    void CreateLockIfMissing();
    void SetLockShown(bool shown);
    void SetPremiumParticles(bool shown);
    void SetRewardIconShown(bool shown);
    void SetBubbleShown(bool shown);
    void SetTapTarget(bool enabled);
    void SetStoneOpen();
    void RaiseGeneralRoot();
    void MoveGeneralRoot(const platform::engine::Vector3& localEnd);
    void PlaySmoke();
    const tobrins::adventure::VisualContainer* FindVisualContainer() const;

    platform::engine::GameObject* rootCellContainer_ = nullptr;
    platform::engine::GameObject* rewardRootObject_ = nullptr;
    platform::engine::GameObject* generalRoot_ = nullptr;
    platform::engine::GameObject* rewardIcon_ = nullptr;
    platform::engine::GameObject* bubble_ = nullptr;
    platform::engine::GameObject* smokeParticles_ = nullptr;
    platform::engine::GameObject* rayParticles_ = nullptr;
    platform::engine::GameObject* dotsParticles_ = nullptr;

    std::unique_ptr<platform::task::CancellationTokenSource> cancellation_;
    std::weak_ptr<platform::engine::GameObject> dirt_;
    std::weak_ptr<platform::engine::GameObject> cell_;
    std::weak_ptr<platform::engine::GameObject> lock_;
    platform::engine::Vector3 initialPosition_{};
    AdventureVisualResources resources_;
    tobrins::common::AdventureVisualTypes visualType_ = tobrins::common::AdventureVisualTypes::Maya;
    tobrins::common::EntityType entityType_{};
    std::int32_t zoneIndex_ = 0;
    tobrins::common::Int2 gridPosition_{};
    std::string localId_;
    tobrins::adventure::AdventureEntityState state_ = tobrins::adventure::AdventureEntityState::Locked;
    bool isInitialized_ = false;
    bool isPremium_ = false;
    platform::engine::tween::Tween moveTween_;
};

}  // namespace tobrins::ui::adventure
