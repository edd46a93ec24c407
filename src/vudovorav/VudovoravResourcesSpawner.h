#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "config/VudovoravHeapConfig.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Vector3.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"
#include "vudovorav/VudovoravResourceItem.h"

namespace tobrins::vudovorav {

struct VudovoravItemTemplates;

// Fills a heap or a vault with the items of its config once the vudovorav comes near. A heap is
// filled in one frame; a vault five items at a time, freezing the items that have settled after
// each batch and all of them two seconds after the last, so a full vault costs no physics until it
// opens. Destroying the spawner (its vault opened, the scene unloaded) stops a vault still filling.
class VudovoravResourcesSpawner : public platform::engine::Behaviour {
public:
    VudovoravResourcesSpawner() = default;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::unique_ptr<platform::engine::Behaviour>(new VudovoravResourcesSpawner(*this));
    }

    // The templates outlive the spawner.
    void SetTemplates(const VudovoravItemTemplates& templates) { templates_ = &templates; }
    // The area items are laid in: its centre relative to the spawner and its size
    // (x across the track, y along it).
    void SetSpawnArea(const platform::engine::Vector3& centre, const platform::engine::Vector3& size) {
        areaCentre_ = centre;
        areaSize_ = size;
    }

    // A vault's config (a heap config of the vault kind) makes a vault spawner.
    void SetConfig(const config::VudovoravHeapConfig& config, std::int32_t fragmentIndex);

    // Starts spawning the first time the vudovorav's fragment is within reach.
    void SpawnResourcesIfRequired(std::int32_t vudovoravFragmentIndex);
    platform::task::Task<> CreateResources(platform::task::CancellationToken token);

    // Frozen (kinematic) or simulated, every item this spawner made.
    void SetPhysicsSleeping(bool sleeping);
    void SetMagnetic(bool magnetic);

    const std::vector<ResourceItemRef>& Resources() const { return resources_; }
    bool IsVault() const { return vault_; }
    bool HasStarted() const { return initialized_; }
    std::int32_t FragmentIndex() const { return fragmentIndex_; }

protected:
    // A copy keeps the templates and the area, not what the original spawned.
    VudovoravResourcesSpawner(const VudovoravResourcesSpawner& other)
        : Behaviour(other),
          templates_(other.templates_),
          areaCentre_(other.areaCentre_),
          areaSize_(other.areaSize_) {}

private:
    VudovoravResourceItem* Spawn(config::VudovoravCollectorResourceType kind,
                                 const platform::engine::Vector3& at);
    void FreezeSettled();

    const VudovoravItemTemplates* templates_ = nullptr;
    platform::engine::Vector3 areaCentre_ = platform::engine::Vector3::Zero();
    platform::engine::Vector3 areaSize_{1.0f, 1.0f, 0.0f};
    std::vector<ResourceItemRef> resources_;
    std::vector<ResourceItemRef> unsettled_;
    bool initialized_ = false;
    // A copy: the configs may be reloaded while the drive runs.
    std::optional<config::VudovoravHeapConfig> config_;
    bool vault_ = false;
    std::int32_t fragmentIndex_ = 0;
};

}  // namespace tobrins::vudovorav
