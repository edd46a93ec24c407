#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "config/VudovoravCollectorResourceType.h"
#include "config/VudovoravGlobalConfig.h"
#include "config/VudovoravObjectSequence.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/ui/Vector2.h"

namespace tobrins::platform::engine {
class GameObject;
class SceneManager;
}  // namespace tobrins::platform::engine
namespace tobrins::platform::world {
class Camera;
class FollowCamera;
}  // namespace tobrins::platform::world

namespace tobrins::vudovorav {

class VudovoravCollectorFragment;
class VudovoravLevelBuilder;
class VudovoravLevelFragment;
class VudovoravMainFragment;
class VudovoravProgressBar;
class VudovoravResourceItem;
class VudovoravResourcesSpawner;
class VudovoravUpgradeFragment;
class VudovoravVaultFragment;

// Builds a level of the drive in the active scene from its config: the track's decorations, then
// the vudovorav, heaps, collectors, vaults and the upgrade station, wired to one another; then it
// lets the heaps near the start settle before the player sees them. Everything it builds goes with
// the scene.
class VudovoravLevel {
public:
    // The physics steps the level settles in before it is shown.
    static constexpr int SettleSteps = 150;
    static constexpr float SettleStepSeconds = 0.032f;

    // What a level was built of, and how its parts answer one another. It refers to the scene's
    // objects: drop it before the scene goes.
    class Objects {
    public:
        Objects() = default;
        Objects(const Objects&) = delete;
        Objects& operator=(const Objects&) = delete;
        ~Objects();

        // Every resource that counts for the game: whatever enters a collector or
        // the upgrade station, and the boosters the vudovorav touches.
        platform::reactive::Observable<config::VudovoravCollectorResourceType> ResourceCollected() const {
            return resourceCollected_;
        }

        // The 1-based index of a collector that filled, once the level has opened its vault.
        platform::reactive::Observable<std::int32_t> CollectorFilled() const { return collectorFilled_; }
        // What went wrong in a physics handler of the level's world; the drive should end on it.
        platform::reactive::Observable<std::string> Faults() const { return faults_; }
        void ReportFault(std::string fault) { faults_.OnNext(fault); }

        std::vector<VudovoravResourcesSpawner*> Spawners;
        // Vaults not yet opened, in level order.
        std::deque<VudovoravVaultFragment*> Vaults;
        std::vector<VudovoravCollectorFragment*> Collectors;
        VudovoravMainFragment* VudovoravView = nullptr;
        VudovoravUpgradeFragment* VudovoravUpgrade = nullptr;
        // The camera that shows the drive (the joystick's screen points become points of the track
        // through it) and the follow camera on its object; either is nullptr when the scene has none.
        platform::world::Camera* VudovoravCamera = nullptr;
        platform::world::FollowCamera* VudovoravCameraController = nullptr;
        // Index = fragment index.
        std::vector<platform::engine::GameObject*> Decorations;

        // Wakes the spawners within reach and shows the decorations around the fragment.
        void SetVudovoravFragmentIndex(std::int32_t index);

        void OnResourceCollected(config::VudovoravCollectorResourceType kind);
        void OnVudovoravResourceHit(VudovoravResourceItem* item);
        void OnCollectorFilled(std::int32_t index);
        void OnVudovoravUpgrade();
        void OnVudovoravFragmentChanged(std::int32_t index) { SetVudovoravFragmentIndex(index); }

        platform::reactive::CompositeDisposable& Disposables() { return disposables_; }

    private:
        platform::reactive::Subject<config::VudovoravCollectorResourceType> resourceCollected_;
        platform::reactive::Subject<std::int32_t> collectorFilled_;
        platform::reactive::Subject<std::string> faults_;
        platform::reactive::CompositeDisposable disposables_;
    };

    explicit VudovoravLevel(platform::engine::SceneManager& scenes) : scenes_(scenes) {}
    VudovoravLevel(const VudovoravLevel&) = delete;
    VudovoravLevel& operator=(const VudovoravLevel&) = delete;
    ~VudovoravLevel();

    // Fails (std::runtime_error, std::invalid_argument) when the scene has no
    // level builder, a template the list needs is missing, a vault is larger than
    // its containers, or the level has no upgrade station with costs.
    std::unique_ptr<Objects> CreateLevelObjects(const config::VudovoravObjectSequence& list,
                                                const config::VudovoravGlobalConfig& global);

    // The drive's hold on the level it built last, as the run drives it. Before Build and after
    // Dispose the streams are silent and the operations do nothing.
    struct Axes {
        platform::ui::Vector2 Forward;
        platform::ui::Vector2 Right;
    };
    // Builds the level (CreateLevelObjects) and keeps it; fails as CreateLevelObjects does.
    void Build(const config::VudovoravObjectSequence& list, const config::VudovoravGlobalConfig& global);
    Objects* Built() const { return built_.get(); }
    platform::reactive::Observable<config::VudovoravCollectorResourceType> ResourceCollected() const;
    platform::reactive::Observable<std::int32_t> CollectorFilled() const;
    platform::reactive::Observable<std::string> Faults() const;
    // The countdown is over: the exhaust smokes.
    void StartDriving();
    // The point of the track the level's camera shows at a screen point (pixels); the screen point
    // itself without a camera.
    platform::ui::Vector2 ScreenToGround(platform::ui::Vector2 screen) const;
    // The vudovorav's heading and its right-hand side on the track.
    Axes VehicleAxes() const;
    // The bars of the collectors in level order, then the upgrade station's; none before Build.
    std::vector<VudovoravProgressBar*> ProgressBars() const;
    // The camera that shows the drive; nullptr before Build or when the scene has none.
    platform::world::Camera* DriveCamera() const {
        return built_ != nullptr ? built_->VudovoravCamera : nullptr;
    }
    void SetControls(float steering, float motor);
    void AddSpeedBoost(double seconds);
    void AddMagnetBoost(double seconds);
    void StopSpeedBoost();
    // Lets go of the level; its objects go with the scene.
    void Dispose() { built_.reset(); }

private:
    static void CreateDecorations(const VudovoravLevelBuilder& builder,
                                  const config::VudovoravObjectSequence& list, Objects& objects);
    static void CreateObjects(const VudovoravLevelBuilder& builder,
                              const config::VudovoravObjectSequence& list,
                              const config::VudovoravGlobalConfig& global, Objects& objects);

    platform::engine::SceneManager& scenes_;
    std::unique_ptr<Objects> built_;
};

}  // namespace tobrins::vudovorav
