#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "config/VudovoravVaultConfig.h"
#include "vudovorav/VudovoravLevelFragment.h"

namespace tobrins::vudovorav {

class VaultEffect;
class VudovoravHitTrigger;
class VudovoravResourcesSpawner;

// A locked vault: one container per vault size (the k-th for size k), of which only the chosen one
// is shown and filled. Opening it removes the walls and the trigger, and its resources fall free
// and may be pulled by the magnet.
class VudovoravVaultFragment : public VudovoravLevelFragment {
public:
    VudovoravVaultFragment() = default;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::unique_ptr<platform::engine::Behaviour>(new VudovoravVaultFragment(*this));
    }
    void OnCloned(const platform::engine::CloneMap& map) override;

    // Parts of the vault's own tree; the trigger and the glow may be missing.
    void SetParts(std::vector<VudovoravResourcesSpawner*> containers, VudovoravHitTrigger* trigger,
                  VaultEffect* effect);

    // Chooses the container of the config's size. A size the vault has no container for fails
    // (std::invalid_argument) before anything is changed.
    void SetConfig(const config::VudovoravVaultConfig& config, std::int32_t fragmentIndex);
    void Unlock();

    // Fails (std::invalid_argument) before a container was chosen and once the vault is open.
    VudovoravResourcesSpawner& Spawner() const;
    bool IsUnlocked() const { return unlocked_; }

protected:
    VudovoravVaultFragment(const VudovoravVaultFragment& other)
        : VudovoravLevelFragment(other),
          containers_(other.containers_),
          trigger_(other.trigger_),
          effect_(other.effect_) {}

    void Start() override;

private:
    std::vector<VudovoravResourcesSpawner*> containers_;
    VudovoravHitTrigger* trigger_ = nullptr;
    VaultEffect* effect_ = nullptr;
    VudovoravResourcesSpawner* chosen_ = nullptr;
    bool unlocked_ = false;
};

}  // namespace tobrins::vudovorav
