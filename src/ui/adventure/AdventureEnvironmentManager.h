#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "adventure/IAdventureBonusRewardsEnvironment.h"
#include "adventure/IAdventureEnvironmentManager.h"
#include "platform/engine/Vector3.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Event.h"
#include "platform/task/Task.h"
#include "platform/ui/Vector2.h"
#include "ui/adventure/AdventureVisualResources.h"

namespace tobrins::adventure {
class AdventureLevelDataController;
class AdventureResourceProvider;
class IAdventureConfigs;
class IAdventureProgressProvider;
class IAdventureZoneInfoProvider;
}  // namespace tobrins::adventure
namespace tobrins::config {
class ChestsConfig;
}
namespace tobrins::field::view {
class CameraService;
}
namespace tobrins::platform::engine {
class GameObject;
}
namespace tobrins::platform::world {
class SpriteRenderer;
}

namespace tobrins::ui::adventure {

class AdventureBonusRewardsVisual;
class AdventureModeContainer;
class AdventureZoneProgressBarVisual;
class AdventureZoneVisual;
class ResourceInStoneVisual;

// Puts the player's adventure map on screen for one visit: a container per zone with its cells and
// decorations, the borders at the gates, a progress bar over each closed zone, a ground platform
// under each zone and the compass bonus panel; keeps the bars and the panel over their places in
// the world as the camera moves; passes the rules' changes to the views; takes it all down at the
// end. Views are reused when asked for again under the same key.
class AdventureEnvironmentManager final : public tobrins::adventure::IAdventureEnvironmentManager,
                                          public tobrins::adventure::IAdventureBonusRewardsEnvironment {
public:
    // Where a world point is seen on the adventure world-UI root, as an anchored position.
    using WorldToUi = std::function<platform::ui::Vector2(const platform::engine::Vector3&)>;

    // What a platform's height is made of when the map has no cells.
    static constexpr float EmptyMapPlatformHeight = 30.0f;
    // Below its gate for the first zone, above it for the others.
    static constexpr float FirstPlatformOffset = -2.5f;
    static constexpr float PlatformOffset = 0.1f;
    static constexpr float LastPlatformReach = 50.0f;
    static constexpr float PlatformOverlap = 0.1f;
    // Behind the map's pictures.
    static constexpr float PlatformDepth = 0.5f;

    struct Services {
        AdventureVisualResources Resources;
        const tobrins::adventure::AdventureLevelDataController& LevelController;
        const tobrins::adventure::IAdventureZoneInfoProvider& ZoneInfo;
        tobrins::adventure::IAdventureProgressProvider& Progress;
        const tobrins::adventure::IAdventureConfigs& Configs;
        AdventureModeContainer& Mode;
        // The adventure world-UI root: the progress bars' and the panel's parent.
        platform::engine::GameObject& WorldUiRoot;
        WorldToUi ToUi;
        // The camera's moves; null leaves the anchoring to explicit calls.
        platform::reactive::Event<>* CameraMoved = nullptr;
        const config::ChestsConfig* Chests = nullptr;
    };

    explicit AdventureEnvironmentManager(Services services);
    ~AdventureEnvironmentManager() override;
    AdventureEnvironmentManager(const AdventureEnvironmentManager&) = delete;
    AdventureEnvironmentManager& operator=(const AdventureEnvironmentManager&) = delete;

    // The world-to-UI mapping of the world camera and the root, for Services::ToUi.
    static WorldToUi ProjectThrough(const field::view::CameraService& camera,
                                    const platform::engine::GameObject& worldUiRoot);

    // The adventure content, once its load is over; before Initialize.
    void SetProvider(std::shared_ptr<const tobrins::adventure::AdventureResourceProvider> provider);
    void Initialize();
    // Stops following the camera and takes everything down; once.
    void Dispose();

    void UpdateEntityState(std::int32_t zone, const std::string& localId,
                           tobrins::adventure::AdventureEntityState state) override;
    void UpdateExcavatedObjectsCount(std::uint64_t count) override;
    void FinishClaimingEntity(std::int32_t zone, const std::string& localId) override;
    void UnlockZones(
        const platform::json::OrderedMap<std::int32_t, const tobrins::adventure::BaseAdventureEntity*>& zones)
        override;
    void AnimatePremiumLocks(std::int32_t zone) override;
    void UpdateUIPosition() override;

    void InitializeBonusRewardsVisual(tobrins::adventure::IBonusRewardClickHandler& handler) override;
    void DestroyBonusRewardsVisual() override;
    void UpdateBonusRewardsState(const Targets& targets, std::int32_t collected,
                                 const std::set<std::int32_t>& claimed) override;

    // The views, for the adventure's other views and for tests.
    ResourceInStoneVisual* CellView(std::int32_t zone, const std::string& localId) const;
    platform::engine::GameObject* DecorationView(std::int32_t zone, const std::string& localId) const;
    AdventureZoneVisual* GateView(std::int32_t zone) const;
    AdventureZoneProgressBarVisual* ProgressBar(std::int32_t zone) const;
    // The platform's object, at its lower edge; its picture is its child "Sprite".
    platform::engine::GameObject* Platform(std::int32_t zone) const;
    platform::world::SpriteRenderer* PlatformSprite(std::int32_t zone) const;
    platform::engine::GameObject* ZoneContainer(std::int32_t zone) const;
    AdventureBonusRewardsVisual* BonusRewardsVisual() const { return bonusPanel_; }
    std::size_t CellViewCount() const;

    // The drawn height of a platform picture, in world units.
    static float DrawnHeight(const platform::world::SpriteRenderer& sprite);

private:
    platform::engine::GameObject* Objects() const;
    platform::engine::GameObject& GetOrCreateZoneContainer(std::int32_t zone);
    void CreateCellsAndDecorations();
    void CreateGates();
    void CreateProgressBars();
    void CreatePlatforms();
    void Destroy();
    platform::ui::Vector2 GetViewPosition(const platform::engine::Vector3& world) const;
    void Keep(platform::task::Task<> task);

    Services services_;
    std::map<std::int32_t, std::map<std::string, ResourceInStoneVisual*>> cells_;
    std::map<std::int32_t, std::map<std::string, platform::engine::GameObject*>> decorations_;
    std::map<std::int32_t, AdventureZoneVisual*> gates_;
    std::map<std::int32_t, AdventureZoneProgressBarVisual*> progressBars_;
    std::map<std::int32_t, platform::engine::GameObject*> platforms_;
    std::map<std::int32_t, platform::engine::GameObject*> zoneContainers_;
    AdventureBonusRewardsVisual* bonusPanel_ = nullptr;
    platform::reactive::CompositeDisposable bonusPanelSubscriptions_;
    std::vector<platform::task::Task<>> running_;
    platform::reactive::Event<>::Token cameraToken_ = platform::reactive::Event<>::kNoToken;
    bool disposed_ = false;
};

}  // namespace tobrins::ui::adventure
