/*
 * Builds the adventure map from level data, zone configs and view templates, and keeps raw
 * pointers to the views in maps keyed by zone, or by zone and local id. Initialize creates cells,
 * gates, bars and platforms in that order, because the bars look up the gates. Later calls from
 * the rules find their view in these maps and do nothing when it is missing. World objects hang
 * under the mode's objects container, while the bars and the bonus panel hang under the world-UI
 * root. Dispose is final: a disposed manager builds nothing again.
 */
#include "ui/adventure/AdventureEnvironmentManager.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "adventure/AdventureLevelData.h"
#include "adventure/AdventureLevelDataController.h"
#include "adventure/AdventureProgressData.h"
#include "adventure/AdventureResourceProvider.h"
#include "adventure/AdventureZoneConfigs.h"
#include "adventure/BaseAdventureEntity.h"
#include "adventure/IAdventureConfigs.h"
#include "adventure/IAdventureProgressProvider.h"
#include "adventure/IAdventureZoneInfoProvider.h"
#include "adventure/IBonusRewardClickHandler.h"
#include "common/ISpriteProvider.h"
#include "field/view/CameraService.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ViewTemplateRegistry.h"
#include "platform/log/Logger.h"
#include "platform/numeric/BigInteger.h"
#include "platform/ui/RectTransform.h"
#include "platform/world/SpriteRenderer.h"
#include "ui/adventure/AdventureBonusRewardsVisual.h"
#include "ui/adventure/AdventureModeContainer.h"
#include "ui/adventure/AdventureZoneProgressBarVisual.h"
#include "ui/adventure/AdventureZoneVisual.h"
#include "ui/adventure/ResourceInStoneVisual.h"

namespace tobrins::ui::adventure {

namespace adv = tobrins::adventure;
using platform::engine::GameObject;
using platform::engine::Vector3;

namespace {

// Cells and decorations stand at their cell's centre in the map's plane.
Vector3 MapCellCentre(tobrins::common::Int2 cell) {
    // Half a cell is added on both axes: cell (3, 7) gives the point (3.5, 7.5, 0).
    return {static_cast<float>(cell.x) + 0.5f, static_cast<float>(cell.y) + 0.5f, 0.0f};
}

// Uses find rather than operator[], so looking up an unknown key does not insert a null entry. The
// creation code erases slots it could not fill, so the loops over these maps use their pointers
// without a null check.
template <typename Map>
typename Map::mapped_type FindMapView(const Map& map, const typename Map::key_type& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : found->second;
}

}  // namespace

// The services held by reference or pointer must outlive the manager, since the destructor still
// reaches the mode container and the camera event through Dispose.
AdventureEnvironmentManager::AdventureEnvironmentManager(Services services)
    : services_(std::move(services)) {}

AdventureEnvironmentManager::~AdventureEnvironmentManager() {
    Dispose();
}

// The returned function keeps references to both arguments, so the camera and the root must live
// as long as it is used.
AdventureEnvironmentManager::WorldToUi AdventureEnvironmentManager::ProjectThrough(
    const field::view::CameraService& camera, const GameObject& worldUiRoot) {
    return [&camera, &worldUiRoot](const Vector3& world) {
        const Vector3 screen = camera.WorldPositionToScreenPoint(world);
        const auto* rect = worldUiRoot.GetComponent<platform::ui::RectTransform>();
        // Without a RectTransform the raw screen point serves as the position.
        if (rect == nullptr) {
            return platform::ui::Vector2{screen.x, screen.y};
        }
        // A screen point that cannot be converted falls back to the default Vector2 instead of
        // failing.
        return rect->ScreenPointToLocal({screen.x, screen.y}).value_or(platform::ui::Vector2{});
    };
}

// Asked of the mode each time rather than cached, because the container can be null. Initialize,
// UpdateUIPosition and Destroy check for that; the creation helpers rely on the check in
// Initialize.
GameObject* AdventureEnvironmentManager::Objects() const {
    return services_.Mode.ObjectsContainer();
}

// Views that already exist under their key are not rebuilt from a new provider; it affects what is
// instantiated afterwards.
void AdventureEnvironmentManager::SetProvider(
    std::shared_ptr<const adv::AdventureResourceProvider> provider) {
    services_.Resources.Provider = std::move(provider);
}

void AdventureEnvironmentManager::Initialize() {
    if (disposed_) {
        return;
    }
    // The creation helpers dereference all three without checking, so this is their common
    // precondition. Nothing has been created or subscribed when it fails, and a later call can try
    // again.
    if (services_.Resources.Provider == nullptr || services_.Resources.Templates == nullptr ||
        Objects() == nullptr) {
        platform::log::Logger::Error("Adventure> The adventure content is not loaded; the map is not shown");
        return;
    }
    // Half the field's width is the middle in cell units: a field 7 cells wide gives 3.5.
    services_.Mode.CentreFogs(static_cast<float>(services_.LevelController.LevelData().FieldSize.x) / 2.0f);
    CreateCellsAndDecorations();
    CreateGates();
    CreateProgressBars();
    CreatePlatforms();
    // The token check keeps a repeated Initialize from subscribing twice. The handler captures
    // this, so Dispose has to remove it before the manager goes.
    if (services_.CameraMoved != nullptr && cameraToken_ == platform::reactive::Event<>::kNoToken) {
        cameraToken_ = services_.CameraMoved->Add([this] { UpdateUIPosition(); });
    }
    // Places the bars and any existing bonus panel now, without waiting for the first camera move.
    UpdateUIPosition();
}

void AdventureEnvironmentManager::Dispose() {
    if (disposed_) {
        return;
    }
    // Set first and never cleared, so the teardown runs once even when Dispose is called and the
    // destructor follows.
    disposed_ = true;
    // The camera is let go before the views are destroyed, so a camera move cannot reach
    // UpdateUIPosition during the teardown.
    if (services_.CameraMoved != nullptr && cameraToken_ != platform::reactive::Event<>::kNoToken) {
        services_.CameraMoved->Remove(cameraToken_);
        cameraToken_ = platform::reactive::Event<>::kNoToken;
    }
    Destroy();
}

GameObject& AdventureEnvironmentManager::GetOrCreateZoneContainer(std::int32_t zone) {
    // A reference to the map's slot: operator[] adds a null pointer for a new zone, and the
    // assignment below fills it in place. Zone 3 gets a child named "Zone-3".
    GameObject*& container = zoneContainers_[zone];
    if (container == nullptr) {
        container = &Objects()->CreateChild("Zone-" + std::to_string(zone));
    }
    return *container;
}

void AdventureEnvironmentManager::CreateCellsAndDecorations() {
    const adv::AdventureLevelData& map = services_.LevelController.LevelData();
    const adv::AdventureResourceProvider& provider = *services_.Resources.Provider;
    const platform::engine::ViewTemplateRegistry& templates = *services_.Resources.Templates;
    // The container is made for each zone listed here, even one with no cells, since its
    // decorations need a parent too.
    for (const auto& [zone, cells] : map.ZoneEntities) {
        GameObject& container = GetOrCreateZoneContainer(zone);
        const tobrins::common::AdventureVisualTypes theme = services_.ZoneInfo.GetVisualType(zone);
        if (!cells.empty()) {
            auto& views = cells_[zone];
            for (const auto& [localId, cell] : cells) {
                // The slot is null on the first pass and holds the earlier view on later ones, so
                // a repeated Initialize does not instantiate the cell twice.
                ResourceInStoneVisual*& view = views[localId];
                if (view == nullptr) {
                    view = templates.InstantiateAs<ResourceInStoneVisual>(provider.ResourceInStoneVisual,
                                                                          container);
                }
                // The empty slot is removed because AnimatePremiumLocks and Destroy dereference
                // each stored view. The reference view is dangling after the erase and must not be
                // used again.
                if (view == nullptr) {
                    views.erase(localId);
                    continue;
                }
                // Runs for reused views as well, which brings them to the state now in the level
                // data.
                view->Initialize(services_.Resources, theme, cell.EntityType, zone, cell.GridPosition,
                                 localId, cell.State, cell.IsPremium);
                // In the map's plane, whatever the view took for its place.
                view->GetTransform().localPosition = MapCellCentre(cell.GridPosition);
            }
        }
        const auto decorations = map.Decorations.find(zone);
        if (decorations == map.Decorations.end() || decorations->second.empty()) {
            continue;
        }
        auto& views = decorations_[zone];
        const adv::VisualContainer* visuals = nullptr;
        // Decorations are looked up per theme. A theme without a visual container leaves the zone
        // undecorated, but its cells above are already in place.
        if (!provider.TryGetVisualContainer(theme, visuals) || visuals == nullptr) {
            continue;
        }
        for (const adv::AdventureDecorationEntity& decoration : decorations->second) {
            // Maps the decoration's type to a template key; a type the theme does not list is
            // skipped without a log entry.
            const auto key = visuals->Decorations.find(decoration.DecorationType);
            if (key == visuals->Decorations.end()) {
                continue;
            }
            GameObject*& view = views[decoration.LocalId()];
            if (view == nullptr) {
                view = templates.Instantiate(key->second, container);
            }
            if (view == nullptr) {
                views.erase(decoration.LocalId());
                continue;
            }
            view->GetTransform().localPosition = MapCellCentre(decoration.GridPosition);
        }
    }
}

void AdventureEnvironmentManager::CreateGates() {
    const adv::AdventureLevelData& map = services_.LevelController.LevelData();
    const adv::AdventureZoneConfigs& configs = services_.Configs.AdventureZoneConfigs();
    // Copied into a vector because each border needs its predecessor by index. The pointers refer
    // to entries of the level data, which must not change while this method runs.
    std::vector<std::pair<std::int32_t, const adv::BaseAdventureEntity*>> gates;
    for (const auto& [zone, gate] : map.ZoneGates) {
        gates.emplace_back(zone, &gate);
    }
    // Starts at the second entry, because a border separates two zones and the first has none
    // below it. Three gates therefore give at most two borders, and GateView returns null for the
    // first zone.
    for (std::size_t i = 1; i < gates.size(); ++i) {
        const std::int32_t zone = gates[i].first;
        const std::int32_t previous = gates[i - 1].first;
        const adv::AdventureZoneVisualConfig* up = configs.Query(zone);
        const adv::AdventureZoneVisualConfig* down = configs.Query(previous);
        if (up == nullptr || down == nullptr) {
            platform::log::Logger::Error("Adventure> Zone {} or {} is not in AdventureZoneConfigs", zone,
                                         previous);
            continue;
        }
        AdventureZoneVisual*& view = gates_[zone];
        if (view == nullptr) {
            view = services_.Resources.Templates->InstantiateAs<AdventureZoneVisual>(
                services_.Resources.Provider->AdventureZoneVisual, *Objects());
        }
        if (view == nullptr) {
            gates_.erase(zone);
            continue;
        }
        // The border takes the look of its own zone for the upper side and of the preceding entry
        // for the lower side.
        view->Initialize(gates[i].second->GridPosition, up->VisualType, down->VisualType);
        view->GetTransform().localPosition = MapCellCentre(gates[i].second->GridPosition);
    }
}

// Needs gates_ to be filled, since each bar is anchored to its border. A closed zone without a
// border gets an error in the log and no bar.
void AdventureEnvironmentManager::CreateProgressBars() {
    const adv::AdventureLevelData& map = services_.LevelController.LevelData();
    const adv::AdventureZoneConfigs& configs = services_.Configs.AdventureZoneConfigs();
    // Read once, so all bars start from the same count; later changes arrive through
    // UpdateExcavatedObjectsCount.
    const std::uint64_t excavated =
        services_.Progress.AdventureProgress().ReadOnly().Data().ExcavatedObjectCount;
    for (const auto& [zone, gate] : map.ZoneGates) {
        if (gate.State == adv::AdventureEntityState::Unlocked) {
            continue;
        }
        const adv::AdventureZoneVisualConfig* config = configs.Query(zone);
        if (config == nullptr) {
            platform::log::Logger::Error("Adventure> Zone {} is not in AdventureZoneConfigs", zone);
            continue;
        }
        const AdventureZoneVisual* gateView = FindMapView(gates_, zone);
        if (gateView == nullptr) {
            platform::log::Logger::Error("Adventure> Zone {} is not created on field", zone);
            continue;
        }
        AdventureZoneProgressBarVisual*& bar = progressBars_[zone];
        if (bar == nullptr) {
            bar = services_.Resources.Templates->InstantiateAs<AdventureZoneProgressBarVisual>(
                services_.Resources.Provider->AdventureZoneProgressBarVisual, services_.WorldUiRoot);
        }
        if (bar == nullptr) {
            progressBars_.erase(zone);
            continue;
        }
        const platform::ui::Vector2 position = GetViewPosition(gateView->WorldPositionWithUiOffset());
        // A zone without an unlock value is passed to its bar as 0.
        bar->Initialize(position.x, position.y, gate.State,
                        services_.ZoneInfo.GetZoneUnlockValue(zone).value_or(0), excavated,
                        config->LocalizationKey);
    }
}

// Lays the platforms end to end along y. With gates at y = 0 and y = 10, the first starts at 0.5 -
// 2.5 = -2.0 and is 10.5 + 2.0 + 0.1 = 12.6 high. It ends at 10.6, exactly where the second starts
// (10.5 + 0.1). Changing PlatformOffset or PlatformOverlap alone would open a gap or make them
// overlap.
void AdventureEnvironmentManager::CreatePlatforms() {
    const adv::AdventureLevelData& map = services_.LevelController.LevelData();
    const adv::AdventureZoneConfigs& configs = services_.Configs.AdventureZoneConfigs();
    const adv::AdventureResourceProvider& provider = *services_.Resources.Provider;
    // Holds every gate, including zones skipped below for lack of a config or theme, so a
    // platform's height still reaches to its true neighbour.
    std::vector<std::pair<std::int32_t, tobrins::common::Int2>> gates;
    for (const auto& [zone, gate] : map.ZoneGates) {
        gates.emplace_back(zone, gate.GridPosition);
    }
    const bool hasCells = !map.GetAllZoneEntities().empty();
    const float topCentre = static_cast<float>(map.MaxEntityGridPosition().y) + 0.5f;
    for (std::size_t i = 0; i < gates.size(); ++i) {
        const auto [zone, gatePosition] = gates[i];
        const adv::AdventureZoneVisualConfig* config = configs.Query(zone);
        if (config == nullptr) {
            continue;
        }
        const adv::VisualContainer* visuals = nullptr;
        if (!provider.TryGetVisualContainer(config->VisualType, visuals) || visuals == nullptr) {
            continue;
        }
        // The local name platform does not get in the way of platform::engine below: a name before
        // :: is looked up among namespaces, types and templates only.
        GameObject*& platform = platforms_[zone];
        if (platform == nullptr) {
            platform = &Objects()->CreateChild("Platform-" + std::to_string(zone));
            GameObject* picture = nullptr;
            if (services_.Resources.Templates->Contains(provider.AdventurePlatform)) {
                picture = services_.Resources.Templates->Instantiate(provider.AdventurePlatform, *platform);
            }
            // The code below needs a SpriteRenderer, so a template object without one is replaced
            // by a plain child that has it.
            if (picture == nullptr || picture->GetComponent<platform::world::SpriteRenderer>() == nullptr) {
                if (picture != nullptr) {
                    platform::engine::Destroy(*picture);
                }
                picture = &platform->CreateChild("Sprite");
                picture->AddComponent<platform::world::SpriteRenderer>();
            }
            // PlatformSprite finds the picture by this name, so a template's own name has to be
            // replaced.
            picture->SetName("Sprite");
        }
        const float gateCentre = static_cast<float>(gatePosition.y) + 0.5f;
        const float start = gateCentre + (i == 0 ? FirstPlatformOffset : PlatformOffset);
        platform->GetTransform().localPosition = {static_cast<float>(gatePosition.x) + 0.5f, start,
                                                  PlatformDepth};

        float height = EmptyMapPlatformHeight;
        if (i + 1 < gates.size()) {
            height = static_cast<float>(gates[i + 1].second.y) + 0.5f - start + PlatformOverlap;
        } else if (hasCells) {
            // The last platform has no next gate and is measured from the highest cell instead.
            // With its gate at y = 10 and the top cell at y = 20 the height is 20.5 - 10.5 + 50 =
            // 60.
            height = topCentre - gateCentre + LastPlatformReach;
        }
        platform::world::SpriteRenderer* renderer = PlatformSprite(zone);
        if (renderer == nullptr) {
            continue;
        }
        platform::assets::Sprite sprite = renderer->Sprite();
        // Turns pixels into world units; 100 stands in when the sprite gives no positive value,
        // which also avoids a division by zero.
        const float ppu = sprite.pixelsPerUnit > 0.0f ? sprite.pixelsPerUnit : 100.0f;
        // The template's drawn width stays; without one the platform reaches four cells past the map.
        const float width =
            sprite.width > 0.0f ? sprite.width / ppu : static_cast<float>(map.FieldSize.x) + 8.0f;
        std::optional<platform::assets::Sprite> themed;
        // A missing sprite provider and an unknown key end the same way: an error in the log and a
        // blank sprite that still carries the key and gets its size below.
        if (services_.Resources.Sprites != nullptr) {
            themed = services_.Resources.Sprites->GetSpriteByKey(visuals->PlatformSprite);
        }
        if (!themed.has_value()) {
            platform::log::Logger::Error("Adventure> Platform sprite '{}' not found",
                                         visuals->PlatformSprite);
            themed = platform::assets::Sprite{};
            themed->key = visuals->PlatformSprite;
        }
        // The themed sprite takes over the scale of the one it replaces, and its size is written
        // in that scale. At 100 pixels per unit a height of 12.6 becomes 1260.
        themed->pixelsPerUnit = ppu;
        themed->width = width * ppu;
        themed->height = std::max(height, 0.0f) * ppu;
        renderer->SetSprite(std::move(*themed));
        renderer->SetSortingOrder(0);
        // Raising the picture by half its height puts its lower edge at the platform object's
        // origin. A height of 12.6 gives an offset of 6.3.
        renderer->GetTransform().localPosition = {0.0f, height / 2.0f, 0.0f};
        // The size is already in the sprite, so a scale left by the template would stretch it a
        // second time.
        renderer->GetTransform().localScale = Vector3::One();
    }
}

// Reverses the sizing in CreatePlatforms: 1260 pixels at 100 per unit and scale 1 give 12.6. A
// sprite without a positive pixelsPerUnit counts as 0 high.
float AdventureEnvironmentManager::DrawnHeight(const platform::world::SpriteRenderer& sprite) {
    const float ppu = sprite.Sprite().pixelsPerUnit;
    return ppu > 0.0f ? sprite.Sprite().height / ppu * sprite.GetTransform().localScale.y : 0.0f;
}

// Without a ToUi mapping the world x and y are used unchanged as the anchored position.
platform::ui::Vector2 AdventureEnvironmentManager::GetViewPosition(const Vector3& world) const {
    return services_.ToUi ? services_.ToUi(world) : platform::ui::Vector2{world.x, world.y};
}

void AdventureEnvironmentManager::UpdateUIPosition() {
    for (const auto& [zone, bar] : progressBars_) {
        if (const AdventureZoneVisual* gate = FindMapView(gates_, zone)) {
            bar->RectTransform().SetAnchoredPosition(GetViewPosition(gate->WorldPositionWithUiOffset()));
        }
    }
    // The objects container can be gone while the panel, which hangs under the UI root, still
    // exists.
    if (bonusPanel_ != nullptr && Objects() != nullptr) {
        // The grid position is local to the objects container, so it goes through the container's
        // transform before it is projected.
        const Vector3 world = Objects()->GetTransform().TransformPoint(
            MapCellCentre(services_.LevelController.BonusRewardsGridPosition()));
        const platform::ui::Vector2 position = GetViewPosition(world);
        bonusPanel_->UpdateAnchoredPosition(position.x, position.y);
    }
}

void AdventureEnvironmentManager::UpdateEntityState(std::int32_t zone, const std::string& localId,
                                                    adv::AdventureEntityState state) {
    if (ResourceInStoneVisual* view = CellView(zone, localId)) {
        view->SetState(state, true);
    }
}

void AdventureEnvironmentManager::UpdateExcavatedObjectsCount(std::uint64_t count) {
    for (const auto& [zone, bar] : progressBars_) {
        bar->UpdateExcavatedObjects(count);
    }
}

void AdventureEnvironmentManager::FinishClaimingEntity(std::int32_t zone, const std::string& localId) {
    if (ResourceInStoneVisual* view = CellView(zone, localId)) {
        // The view returns a running task, and Keep holds on to it until it completes or the map
        // is taken down.
        Keep(view->FinishClaimingEntityWithDelay());
    }
}

// Works from the zone keys alone. The bar stays in progressBars_ after Deactivate, so camera moves
// and count updates still reach it until Destroy.
void AdventureEnvironmentManager::UnlockZones(
    const platform::json::OrderedMap<std::int32_t, const adv::BaseAdventureEntity*>& zones) {
    for (const auto& [zone, gate] : zones) {
        if (AdventureZoneProgressBarVisual* bar = FindMapView(progressBars_, zone)) {
            Keep(bar->Deactivate());
        }
    }
}

void AdventureEnvironmentManager::AnimatePremiumLocks(std::int32_t zone) {
    const auto views = cells_.find(zone);
    if (views == cells_.end()) {
        return;
    }
    // Called on each cell view of the zone, with no test here for whether the cell is premium.
    for (const auto& [localId, view] : views->second) {
        Keep(view->AnimatePremiumLock());
    }
}

void AdventureEnvironmentManager::InitializeBonusRewardsVisual(adv::IBonusRewardClickHandler& handler) {
    // While a panel exists, further calls are ignored and the first handler stays connected. To
    // change the handler, call DestroyBonusRewardsVisual first.
    if (disposed_ || bonusPanel_ != nullptr) {
        return;
    }
    if (services_.Resources.Provider == nullptr || services_.Resources.Templates == nullptr) {
        platform::log::Logger::Error("Adventure> The adventure content is not loaded; no bonus panel");
        return;
    }
    bonusPanel_ = services_.Resources.Templates->InstantiateAs<AdventureBonusRewardsVisual>(
        services_.Resources.Provider->BonusRewardsVisual, services_.WorldUiRoot);
    if (bonusPanel_ == nullptr) {
        return;
    }
    bonusPanel_->Initialize(services_.Resources.Sprites, services_.Chests);
    // The handler is captured by reference and must live until the subscriptions are cleared in
    // DestroyBonusRewardsVisual.
    bonusPanel_->OnRewardClickStream()
        .Subscribe([&handler](std::int32_t threshold) { handler.OnBonusRewardClicked(threshold); })
        .AddTo(bonusPanelSubscriptions_);
    UpdateUIPosition();
}

void AdventureEnvironmentManager::DestroyBonusRewardsVisual() {
    // Clicks are disconnected before the panel goes, which also ends the use of the handler. This
    // runs even when there is no panel, so it can be called repeatedly.
    bonusPanelSubscriptions_.Clear();
    if (bonusPanel_ != nullptr) {
        platform::engine::Destroy(bonusPanel_->Owner());
        bonusPanel_ = nullptr;
    }
}

void AdventureEnvironmentManager::UpdateBonusRewardsState(const Targets& targets, std::int32_t collected,
                                                          const std::set<std::int32_t>& claimed) {
    // The state is not stored when there is no panel, so a caller has to send it again after
    // creating one.
    if (bonusPanel_ != nullptr) {
        bonusPanel_->UpdateRewardsState(targets, platform::numeric::BigInteger(collected), claimed);
    }
}

// Takes ownership of a view's routine. Finished tasks are cleared out on each call, so running_
// does not grow over a long visit, and a task that is already complete is not stored at all.
void AdventureEnvironmentManager::Keep(platform::task::Task<> task) {
    std::erase_if(running_, [](const platform::task::Task<>& kept) { return kept.IsCompleted(); });
    if (!task.IsCompleted()) {
        running_.push_back(std::move(task));
    }
}

void AdventureEnvironmentManager::Destroy() {
    // The views' routines end before their views go.
    running_.clear();
    // A null container means the world objects are no longer this manager's to destroy. Their
    // pointers are then dropped without being dereferenced.
    const bool worldAlive = Objects() != nullptr;
    const auto destroyAll = [worldAlive](auto& collection, auto&& objectOf) {
        if (worldAlive) {
            for (auto& [key, value] : collection) {
                objectOf(value);
            }
        }
        collection.clear();
    };
    destroyAll(cells_, [](auto& views) {
        for (auto& [id, view] : views) {
            platform::engine::Destroy(view->Owner());
        }
    });
    destroyAll(decorations_, [](auto& views) {
        for (auto& [id, view] : views) {
            platform::engine::Destroy(*view);
        }
    });
    destroyAll(platforms_, [](GameObject* platform) { platform::engine::Destroy(*platform); });
    // The bars hang under the UI root rather than the objects container, so they are destroyed
    // whatever worldAlive says.
    for (auto& [zone, bar] : progressBars_) {
        platform::engine::Destroy(bar->Owner());
    }
    progressBars_.clear();
    destroyAll(gates_, [](AdventureZoneVisual* gate) { platform::engine::Destroy(gate->Owner()); });
    // The zone containers go after the cells and decorations, because those are their children and
    // are destroyed through their own pointers above.
    destroyAll(zoneContainers_, [](GameObject* container) { platform::engine::Destroy(*container); });
    DestroyBonusRewardsVisual();
}

// An unknown zone and an unknown local id both give null, which the callers treat as nothing to
// update.
ResourceInStoneVisual* AdventureEnvironmentManager::CellView(std::int32_t zone,
                                                             const std::string& localId) const {
    const auto views = cells_.find(zone);
    return views == cells_.end() ? nullptr : FindMapView(views->second, localId);
}

GameObject* AdventureEnvironmentManager::DecorationView(std::int32_t zone, const std::string& localId) const {
    const auto views = decorations_.find(zone);
    return views == decorations_.end() ? nullptr : FindMapView(views->second, localId);
}

AdventureZoneVisual* AdventureEnvironmentManager::GateView(std::int32_t zone) const {
    return FindMapView(gates_, zone);
}

// Null for a zone whose gate was already unlocked when the bars were created.
AdventureZoneProgressBarVisual* AdventureEnvironmentManager::ProgressBar(std::int32_t zone) const {
    return FindMapView(progressBars_, zone);
}

GameObject* AdventureEnvironmentManager::Platform(std::int32_t zone) const {
    return FindMapView(platforms_, zone);
}

platform::world::SpriteRenderer* AdventureEnvironmentManager::PlatformSprite(std::int32_t zone) const {
    GameObject* platform = Platform(zone);
    // Depends on the child name given in CreatePlatforms. CreatePlatforms itself calls
    // PlatformSprite right after that, so the name has to be set by then.
    GameObject* picture = platform != nullptr ? platform->FindChild("Sprite") : nullptr;
    return picture != nullptr ? picture->GetComponent<platform::world::SpriteRenderer>() : nullptr;
}

GameObject* AdventureEnvironmentManager::ZoneContainer(std::int32_t zone) const {
    return FindMapView(zoneContainers_, zone);
}

// Adds up the zones' view maps: 12 views in one zone and 8 in another give 20. Cells whose
// template failed are not counted, as their slots were erased.
std::size_t AdventureEnvironmentManager::CellViewCount() const {
    std::size_t count = 0;
    for (const auto& [zone, views] : cells_) {
        count += views.size();
    }
    return count;
}

}  // namespace tobrins::ui::adventure
