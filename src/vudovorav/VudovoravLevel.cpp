/*
 * Turns a config list into scene objects and then passes the drive's commands and events between
 * them and the caller. Building runs in a fixed order: decorations, placed fragments with their
 * subscriptions, spawning around fragment 0, physics settling, and last the lifting of the black
 * screen. The resulting Objects holds plain pointers into the scene and owns the subscriptions.
 * While driving, fragment changes wake spawners and switch decorations, and a filled collector
 * opens a vault. VudovoravLevel forwards to the Objects it keeps and falls back to empty results
 * or no action when there is none.
 */
#include "vudovorav/VudovoravLevel.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>

#include "config/VudovoravCollectorConfig.h"
#include "config/VudovoravCollectorResourceTypeExtensions.h"
#include "config/VudovoravHeapConfig.h"
#include "config/VudovoravUpgradeConfig.h"
#include "config/VudovoravVaultConfig.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/world/Camera.h"
#include "platform/world/FollowCamera.h"
#include "platform/world/Plane.h"
#include "vudovorav/VudovoravCollectorFragment.h"
#include "vudovorav/VudovoravCollisionsListener.h"
#include "vudovorav/VudovoravEffects.h"
#include "vudovorav/VudovoravHeapFragment.h"
#include "vudovorav/VudovoravLevelBuilder.h"
#include "vudovorav/VudovoravLevelRules.h"
#include "vudovorav/VudovoravLog.h"
#include "vudovorav/VudovoravMagnetBoost.h"
#include "vudovorav/VudovoravMainFragment.h"
#include "vudovorav/VudovoravResourceItem.h"
#include "vudovorav/VudovoravResourcesSpawner.h"
#include "vudovorav/VudovoravSpeedBoost.h"
#include "vudovorav/VudovoravTrack.h"
#include "vudovorav/VudovoravUpgradeFragment.h"
#include "vudovorav/VudovoravVaultFragment.h"
#include "vudovorav/VudovoravViewSwitcher.h"

namespace tobrins::vudovorav {

using platform::engine::GameObject;
using platform::engine::Vector3;

namespace {

// Searches the root objects in the scene's order and returns the first match, so with several
// candidates the earliest root wins; nullptr when there is none.
template <typename T>
T* FindInScene(const platform::engine::Scene& scene) {
    for (GameObject* root : scene.RootObjects()) {
        if (auto* found = root->GetComponentInChildren<T>(true)) {
            return found;
        }
    }
    return nullptr;
}

// A copy of the template standing on the fragment, switched on.
GameObject& CreateFragment(const VudovoravLevelBuilder& builder, const GameObject* original,
                           std::int32_t index, const char* what) {
    // A missing template matters only once the list asks for that kind: a level without vaults
    // builds even if the builder has no vault template.
    if (original == nullptr) {
        throw std::runtime_error(std::string("The level builder has no ") + what + " template");
    }
    GameObject* copy = platform::engine::Instantiate(*original, builder.Owner().GetScene());
    if (copy == nullptr) {
        throw std::runtime_error(std::string("The ") + what + " template could not be copied");
    }
    // The name joins kind and fragment, such as "Vault 7". The copy is named, placed and turned
    // before it is switched on, so whatever starts on activation finds it in its final place.
    copy->SetName(std::string(what) + " " + std::to_string(index));
    copy->GetTransform().SetPosition(FragmentPosition(index));
    copy->GetTransform().localRotation = platform::engine::Vector3::Zero();
    copy->SetActive(true);
    return *copy;
}

// The fragment behaviour has to sit on the template's root object, as children are not searched.
// Throwing here lets the callers use the reference without a check.
template <typename Fragment>
Fragment& FragmentOf(GameObject& object, const char* what) {
    auto* fragment = object.GetComponent<Fragment>();
    if (fragment == nullptr) {
        throw std::runtime_error(std::string("The ") + what +
                                 " template has no fragment behaviour at its root");
    }
    return *fragment;
}

}  // namespace

VudovoravLevel::~VudovoravLevel() = default;

void VudovoravLevel::Build(const config::VudovoravObjectSequence& list,
                           const config::VudovoravGlobalConfig& global) {
    // The old level is dropped before the new one is made, so its subscriptions have ended by
    // then. If the build throws, built_ stays null and the other operations fall back as they do
    // before the first Build.
    built_.reset();
    built_ = CreateLevelObjects(list, global);
}

// The stream belongs to the level built at the time of the call. After another Build the caller
// has to ask again, since each Objects has its own subjects; the same holds for CollectorFilled
// and Faults.
platform::reactive::Observable<config::VudovoravCollectorResourceType> VudovoravLevel::ResourceCollected()
    const {
    return built_ != nullptr ? built_->ResourceCollected()
                             : platform::reactive::Observable<config::VudovoravCollectorResourceType>{};
}

platform::reactive::Observable<std::int32_t> VudovoravLevel::CollectorFilled() const {
    return built_ != nullptr ? built_->CollectorFilled() : platform::reactive::Observable<std::int32_t>{};
}

platform::reactive::Observable<std::string> VudovoravLevel::Faults() const {
    return built_ != nullptr ? built_->Faults() : platform::reactive::Observable<std::string>{};
}

// The exhaust is optional: with no level, no vudovorav or no effects on it, nothing happens.
void VudovoravLevel::StartDriving() {
    if (VudovoravMainFragment* vudovorav = built_ != nullptr ? built_->VudovoravView : nullptr;
        vudovorav != nullptr && vudovorav->Effects() != nullptr) {
        vudovorav->Effects()->StartEffect(VudovoravEffectsType::Smoke);
    }
}

// Without a camera the result is still in pixels, not in track units, so a caller must not mix it
// with track positions.
platform::ui::Vector2 VudovoravLevel::ScreenToGround(platform::ui::Vector2 screen) const {
    const platform::world::Camera* camera = built_ != nullptr ? built_->VudovoravCamera : nullptr;
    if (camera == nullptr) {
        return screen;
    }
    // The track's plane, z = 0; a screen point the plane is not seen at keeps the camera's point.
    const platform::world::Plane track({0.0f, 0.0f, 1.0f}, 0.0f);
    const std::optional<Vector3> ground =
        camera->ProjectScreenPointOnPlane({screen.x, screen.y, 0.0f}, track);
    const Vector3 point = ground ? *ground : camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
    // The track lies in the x-y plane, so dropping z loses nothing for a point found on it.
    return {point.x, point.y};
}

// Missing bars are left out instead of being returned as null, so a position in the result need
// not match a collector's number. With three collectors of which the second has no bar, the result
// is the bars of collectors 1 and 3, then the station's.
std::vector<VudovoravProgressBar*> VudovoravLevel::ProgressBars() const {
    std::vector<VudovoravProgressBar*> bars;
    if (built_ == nullptr) {
        return bars;
    }
    for (const VudovoravCollectorFragment* collector : built_->Collectors) {
        if (collector != nullptr && collector->Bar() != nullptr) {
            bars.push_back(collector->Bar());
        }
    }
    if (built_->VudovoravUpgrade != nullptr && built_->VudovoravUpgrade->Bar() != nullptr) {
        bars.push_back(built_->VudovoravUpgrade->Bar());
    }
    return bars;
}

VudovoravLevel::Axes VudovoravLevel::VehicleAxes() const {
    const VudovoravMainFragment* vudovorav = built_ != nullptr ? built_->VudovoravView : nullptr;
    if (vudovorav == nullptr) {
        // With no vudovorav the heading defaults to +y, the direction the track runs in, and the
        // right-hand side to +x.
        return {{0.0f, 1.0f}, {1.0f, 0.0f}};
    }
    const Vector3 forward = vudovorav->Forward();
    const Vector3 right = vudovorav->Right();
    return {{forward.x, forward.y}, {right.x, right.y}};
}

void VudovoravLevel::SetControls(float steering, float motor) {
    if (built_ != nullptr && built_->VudovoravView != nullptr) {
        built_->VudovoravView->UpdateControls(steering, motor);
    }
}

void VudovoravLevel::AddSpeedBoost(double seconds) {
    if (VudovoravMainFragment* vudovorav = built_ != nullptr ? built_->VudovoravView : nullptr;
        vudovorav != nullptr && vudovorav->SpeedBoost() != nullptr) {
        vudovorav->SpeedBoost()->Boost(static_cast<float>(seconds));
    }
}

void VudovoravLevel::AddMagnetBoost(double seconds) {
    if (VudovoravMainFragment* vudovorav = built_ != nullptr ? built_->VudovoravView : nullptr;
        vudovorav != nullptr && vudovorav->MagnetBoost() != nullptr) {
        vudovorav->MagnetBoost()->Boost(static_cast<float>(seconds));
    }
}

void VudovoravLevel::StopSpeedBoost() {
    if (VudovoravMainFragment* vudovorav = built_ != nullptr ? built_->VudovoravView : nullptr;
        vudovorav != nullptr && vudovorav->SpeedBoost() != nullptr) {
        vudovorav->SpeedBoost()->Stop();
    }
}

// Ends the subscriptions before any member is destroyed. Their handlers hold a raw pointer to this
// object and feed its subjects, so none may run once those are going.
VudovoravLevel::Objects::~Objects() {
    disposables_.Dispose();
}

// Called with 0 while the level is built and afterwards on each fragment change. The spawners are
// called without a null check: the list is filled from references, and OnCollectorFilled removes a
// vault's spawner before the vault opens.
void VudovoravLevel::Objects::SetVudovoravFragmentIndex(std::int32_t index) {
    for (VudovoravResourcesSpawner* spawner : Spawners) {
        spawner->SpawnResourcesIfRequired(index);
    }
    for (std::size_t i = 0; i < Decorations.size(); ++i) {
        if (Decorations[i] != nullptr) {
            // The position in Decorations is itself the fragment index that is compared with the
            // vudovorav's, which is why CreateDecorations must add exactly one entry per fragment.
            Decorations[i]->SetActive(IsDecorationActive(index, static_cast<std::int32_t>(i)));
        }
    }
}

void VudovoravLevel::Objects::OnResourceCollected(config::VudovoravCollectorResourceType kind) {
    resourceCollected_.OnNext(kind);
}

// Touching a coin or resource reports nothing here; it is reported when a collector or the upgrade
// station takes it in. The null test has to come first, since the others read the item. The test
// for a destroyed owner stops a second contact with the same booster, for instance from another
// listener, from counting again.
void VudovoravLevel::Objects::OnVudovoravResourceHit(VudovoravResourceItem* item) {
    // Coins and resources are pushed, not picked up; a booster counts once.
    if (item == nullptr || !config::VudovoravCollectorResourceTypeExtensions::IsBooster(item->Type) ||
        !item->IsValid() || item->Owner().IsDestroyed()) {
        return;
    }
    // The kind is copied before the owner is destroyed, so the report below does not read the item
    // any more.
    const config::VudovoravCollectorResourceType kind = item->Type;
    platform::engine::Destroy(item->Owner());
    resourceCollected_.OnNext(kind);
}

// The number is the 1-based one given to the collector in CreateObjects. The vault is opened
// before the stream fires, so subscribers find it unlocked. When no vault is handed out, the
// filling is still reported.
void VudovoravLevel::Objects::OnCollectorFilled(std::int32_t index) {
    if (VudovoravVaultFragment* vault = TakeNextVault(Vaults, index)) {
        // Its spawner goes with the vault's containers.
        std::erase(Spawners, &vault->Spawner());
        // Unlock comes after the erase because the erase asks the vault for its spawner, and
        // because the next fragment change calls each spawner still listed.
        vault->Unlock();
    }
    collectorFilled_.OnNext(index);
}

// An upgrade shows as the next view of the vudovorav; without a view switcher its look stays as it
// is.
void VudovoravLevel::Objects::OnVudovoravUpgrade() {
    if (VudovoravView != nullptr && VudovoravView->Views() != nullptr) {
        VudovoravView->Views()->ShowNextView();
    }
}

std::unique_ptr<VudovoravLevel::Objects> VudovoravLevel::CreateLevelObjects(
    const config::VudovoravObjectSequence& list, const config::VudovoravGlobalConfig& global) {
    platform::engine::Scene* scene = scenes_.ActiveScene();
    const VudovoravLevelBuilder* builder =
        scene != nullptr ? FindInScene<VudovoravLevelBuilder>(*scene) : nullptr;
    if (builder == nullptr) {
        throw std::runtime_error("The active scene has no vudovorav level builder");
    }
    // Held by a unique_ptr from the start, so if a later step throws, the subscriptions made so
    // far are ended with it.
    auto objects = std::make_unique<Objects>();
    CreateDecorations(*builder, list, *objects);
    CreateObjects(*builder, list, global, *objects);
    // Has to come before the physics steps: it wakes the spawners in reach of the start, so that
    // what they spawn is there to settle.
    objects->SetVudovoravFragmentIndex(0);

    if (platform::physics::PhysicsWorld* world = platform::physics::PhysicsWorld::FindIn(*scene)) {
        Objects* const target = objects.get();
        objects->Disposables().Add(
            world->OnCallbackError([target](const platform::physics::CallbackError& error) {
                target->ReportFault(error.context + ": " + error.message);
            }));
        // The world is stepped by hand here, so its own stepping is turned off meanwhile and then
        // put back to whatever it was. The 150 steps of 0.032 s make 4.8 simulated seconds, run
        // within this one call.
        const bool automatic = world->AutoSimulation();
        world->SetAutoSimulation(false);
        for (int step = 0; step < SettleSteps; ++step) {
            world->Simulate(SettleStepSeconds);
        }
        world->SetAutoSimulation(automatic);
    } else {
        // A scene without a physics world is not fatal: the level is returned unsettled and Faults
        // stays silent.
        VudovoravLog().Error("The vudovorav scene has no physics world; the level does not settle");
    }
    // No null check is needed, because CreateObjects throws when the level has no station.
    objects->VudovoravUpgrade->SetResourceColliderActive(true);
    // The black screen is lifted as the last step, so the settling above is not seen.
    if (objects->VudovoravCameraController != nullptr) {
        objects->VudovoravCameraController->SetBlackScreen(false);
    }
    return objects;
}

// Makes one object per entry of ListDecorations, in order. Each case must add exactly one: a kind
// that added nothing would shift the later entries, and SetVudovoravFragmentIndex would then
// switch the wrong fragments.
void VudovoravLevel::CreateDecorations(const VudovoravLevelBuilder& builder,
                                       const config::VudovoravObjectSequence& list, Objects& objects) {
    const std::vector<DecorationKind> decorations = ListDecorations(list);
    objects.Decorations.reserve(decorations.size());
    for (std::size_t i = 0; i < decorations.size(); ++i) {
        const auto index = static_cast<std::int32_t>(i);
        switch (decorations[i]) {
            case DecorationKind::LevelStart:
                objects.Decorations.push_back(
                    &CreateFragment(builder, builder.LevelStart, index, "LevelStart"));
                break;
            case DecorationKind::EmptySpace:
                objects.Decorations.push_back(
                    &CreateFragment(builder, builder.EmptySpace, index, "EmptySpace"));
                break;
            case DecorationKind::LevelFinish:
                objects.Decorations.push_back(
                    &CreateFragment(builder, builder.LevelFinish, index, "LevelFinish"));
                break;
        }
    }
}

// Makes the interactive fragments and connects their streams to the handlers of Objects. The kind
// of a placed fragment decides which config type its Config is cast to, unchecked, so a new kind
// needs a case whose cast matches what PlaceFragments stores for it.
void VudovoravLevel::CreateObjects(const VudovoravLevelBuilder& builder,
                                   const config::VudovoravObjectSequence& list,
                                   const config::VudovoravGlobalConfig& global, Objects& objects) {
    // The handlers keep this raw pointer. That holds because their subscriptions are owned by the
    // same Objects, whose destructor ends them.
    Objects* const target = &objects;
    platform::reactive::CompositeDisposable& disposables = objects.Disposables();
    for (const PlacedFragment& placed : PlaceFragments(list)) {
        const std::int32_t index = placed.FragmentIndex;
        switch (placed.Kind) {
            case FragmentKind::None:
                break;
            case FragmentKind::Upgrade: {
                const auto& config = static_cast<const config::VudovoravUpgradeConfig&>(*placed.Config);
                // Tested before the template is copied, so a station without costs fails the build
                // without leaving a copy of itself in the scene.
                if (config.UpgradeCoins.empty()) {
                    throw std::invalid_argument("The upgrade station at fragment " + std::to_string(index) +
                                                " has no costs");
                }
                auto& station = FragmentOf<VudovoravUpgradeFragment>(
                    CreateFragment(builder, builder.Upgrade, index, "Upgrade"), "Upgrade");
                station.SetConfig(config, global);
                station.Upgraded().Subscribe([target] { target->OnVudovoravUpgrade(); }).AddTo(disposables);
                station.Collected()
                    .Subscribe([target](config::VudovoravCollectorResourceType kind) {
                        target->OnResourceCollected(kind);
                    })
                    .AddTo(disposables);
                objects.VudovoravUpgrade = &station;
                break;
            }
            case FragmentKind::Collector: {
                auto& collector = FragmentOf<VudovoravCollectorFragment>(
                    CreateFragment(builder, builder.Collector, index, "Collector"), "Collector");
                // Collectors are numbered from 1 in the order they are placed: with two already
                // listed, the next gets 2 + 1 = 3. The number is taken before this collector joins
                // the list and comes back through Filled.
                collector.SetConfig(static_cast<const config::VudovoravCollectorConfig&>(*placed.Config),
                                    global, static_cast<std::int32_t>(objects.Collectors.size()) + 1);
                collector.Collected()
                    .Subscribe([target](config::VudovoravCollectorResourceType kind) {
                        target->OnResourceCollected(kind);
                    })
                    .AddTo(disposables);
                collector.Filled()
                    .Subscribe([target](std::int32_t filled) { target->OnCollectorFilled(filled); })
                    .AddTo(disposables);
                objects.Collectors.push_back(&collector);
                break;
            }
            case FragmentKind::Vault: {
                auto& vault = FragmentOf<VudovoravVaultFragment>(
                    CreateFragment(builder, builder.Vault, index, "Vault"), "Vault");
                vault.SetConfig(static_cast<const config::VudovoravVaultConfig&>(*placed.Config), index);
                // Vaults are queued in the order they are placed, and OnCollectorFilled takes them
                // from this queue.
                objects.Vaults.push_back(&vault);
                // Spawners of vaults and heaps share one list, so a fragment change treats both
                // alike.
                objects.Spawners.push_back(&vault.Spawner());
                break;
            }
            case FragmentKind::Heap: {
                auto& heap = FragmentOf<VudovoravHeapFragment>(
                    CreateFragment(builder, builder.Heap, index, "Heap"), "Heap");
                // Spawner() throws when the heap's template has none, which ends the build.
                heap.Spawner().SetConfig(static_cast<const config::VudovoravHeapConfig&>(*placed.Config),
                                         index);
                objects.Spawners.push_back(&heap.Spawner());
                break;
            }
            case FragmentKind::Vudovorav: {
                auto& vudovorav = FragmentOf<VudovoravMainFragment>(
                    CreateFragment(builder, builder.Vudovorav, index, "Vudovorav"), "Vudovorav");
                // Both boosts are optional on the template; one that is absent is skipped here and
                // again when the drive asks for it.
                if (vudovorav.SpeedBoost() != nullptr) {
                    vudovorav.SpeedBoost()->SetConfig(global);
                }
                if (vudovorav.MagnetBoost() != nullptr) {
                    vudovorav.MagnetBoost()->SetConfig(global);
                }
                vudovorav.VudovoravFragmentChanged()
                    .Subscribe(
                        [target](std::int32_t changed) { target->OnVudovoravFragmentChanged(changed); })
                    .AddTo(disposables);
                // Without a view switcher the vudovorav's own object stands in, both as the root
                // to search for listeners and as the camera's target.
                GameObject* models =
                    vudovorav.Views() != nullptr ? vudovorav.Views()->ModelsRoot() : &vudovorav.Owner();
                // The listeners are connected once, here. ShowNextView is called later without
                // connecting anything, so a listener added under the models after the build would
                // go unheard.
                for (VudovoravCollisionsListener* listener :
                     models->GetComponentsInChildren<VudovoravCollisionsListener>(true)) {
                    listener->ResourceEnter()
                        .Subscribe(
                            [target](VudovoravResourceItem* item) { target->OnVudovoravResourceHit(item); })
                        .AddTo(disposables);
                }
                objects.VudovoravView = &vudovorav;
                if (auto* camera = FindInScene<platform::world::FollowCamera>(builder.Owner().GetScene())) {
                    camera->SetTarget(models);
                    camera->MoveToTarget();
                    objects.VudovoravCameraController = camera;
                    // The camera is looked up on the follow camera's own object and may be missing
                    // there; ScreenToGround then returns its input unchanged.
                    objects.VudovoravCamera = camera->Owner().GetComponent<platform::world::Camera>();
                } else {
                    // A missing follow camera is logged, not thrown, and both camera pointers stay
                    // null.
                    VudovoravLog().Error("The vudovorav scene has no follow camera");
                }
                break;
            }
        }
    }
    // Tested after the loop, since a station may stand anywhere in the list. CreateLevelObjects
    // relies on this when it uses the station unchecked.
    if (objects.VudovoravUpgrade == nullptr) {
        throw std::invalid_argument("The level has no upgrade station");
    }
}

}  // namespace tobrins::vudovorav
