/*
 * Keeps a set of resource containers, one of which SetConfig picks by the configured size and
 * fills. Until the vault is opened, the trigger's enter and exit events show and hide the effect.
 * Unlock then destroys the containers and the trigger and releases the chosen container's
 * resources, after which the vault holds no container.
 */
#include "vudovorav/VudovoravVaultFragment.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "vudovorav/VaultEffect.h"
#include "vudovorav/VudovoravHitTrigger.h"
#include "vudovorav/VudovoravResourcesSpawner.h"

namespace tobrins::vudovorav {

// Remaps the pointers copied from the original. The choice and the unlocked flag are not copied,
// so a clone starts locked and needs its own SetConfig.
void VudovoravVaultFragment::OnCloned(const platform::engine::CloneMap& map) {
    for (VudovoravResourcesSpawner*& container : containers_) {
        container = map.Map(container);
    }
    trigger_ = map.Map(trigger_);
    effect_ = map.Map(effect_);
}

void VudovoravVaultFragment::SetParts(std::vector<VudovoravResourcesSpawner*> containers,
                                      VudovoravHitTrigger* trigger, VaultEffect* effect) {
    containers_ = std::move(containers);
    trigger_ = trigger;
    effect_ = effect;
}

void VudovoravVaultFragment::SetConfig(const config::VudovoravVaultConfig& config,
                                       std::int32_t fragmentIndex) {
    const std::int32_t size = config.Size;
    // The order matters: size is known to be at least 1 before the cast to unsigned, and within
    // the list before it is used as an index. Size 2 picks containers_[1]; an empty slot is
    // refused as well. After Unlock the list is empty, so every size fails.
    if (size < 1 || static_cast<std::size_t>(size) > containers_.size() || containers_[size - 1] == nullptr) {
        throw std::invalid_argument("A vault of size " + std::to_string(size) + " at fragment " +
                                    std::to_string(fragmentIndex) + " has no container; the vault holds " +
                                    std::to_string(containers_.size()));
    }
    chosen_ = containers_[size - 1];
    for (VudovoravResourcesSpawner* container : containers_) {
        if (container != nullptr) {
            // Shows the chosen container and hides the rest, so a repeated call with another size
            // also hides the one shown before.
            container->Owner().SetActive(container == chosen_);
        }
    }
    chosen_->SetConfig(config, fragmentIndex);
}

VudovoravResourcesSpawner& VudovoravVaultFragment::Spawner() const {
    if (chosen_ == nullptr) {
        throw std::invalid_argument("The vault has no container chosen");
    }
    return *chosen_;
}

void VudovoravVaultFragment::Start() {
    // Without both parts there is nothing to connect. The subscriptions are tied to this fragment
    // because their handlers use its effect_.
    if (trigger_ != nullptr && effect_ != nullptr) {
        trigger_->VudovoravEnter().Subscribe([this] { effect_->ShowEffect(); }).AddTo(*this);
        trigger_->VudovoravExit().Subscribe([this] { effect_->HideEffect(); }).AddTo(*this);
    }
}

void VudovoravVaultFragment::Unlock() {
    // Makes a second call harmless: the containers and the trigger are destroyed once.
    if (unlocked_) {
        return;
    }
    unlocked_ = true;
    for (VudovoravResourcesSpawner* container : containers_) {
        if (container != nullptr) {
            // Destruction waits for the end of the frame, so chosen_, which is among these
            // containers, can still be used just below.
            platform::engine::Destroy(container->Owner());
        }
    }
    if (chosen_ != nullptr) {
        // Wakes the resources and lets the magnet pull them; this has to happen before chosen_ is
        // cleared.
        chosen_->SetPhysicsSleeping(false);
        chosen_->SetMagnetic(true);
    }
    // The containers go at the end of the frame; nothing may reach them afterwards.
    containers_.clear();
    // From here on Spawner() throws instead of returning a container that is about to go.
    chosen_ = nullptr;
    if (trigger_ != nullptr) {
        platform::engine::Destroy(trigger_->Owner());
        trigger_ = nullptr;
    }
}

}  // namespace tobrins::vudovorav
