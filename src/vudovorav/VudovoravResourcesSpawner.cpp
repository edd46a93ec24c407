/*
 * Turns a heap or vault config into live items laid on a grid, and controls how they take part in
 * physics afterwards. SetConfig has to come before SpawnResourcesIfRequired, which starts
 * CreateResources once and leaves it running on its own. That coroutine asks Spawn for one item
 * after another and keeps references in resources_, and for a vault in unsettled_ too.
 * FreezeSettled thins out unsettled_, while the two setters act on whatever resources_ holds when
 * they are called.
 */
#include "vudovorav/VudovoravResourcesSpawner.h"

#include "config/VudovoravVaultConfig.h"
#include "platform/device/RandomSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/task/Waits.h"
#include "vudovorav/SpawnGrid.h"
#include "vudovorav/VudovoravItemTemplates.h"
#include "vudovorav/VudovoravLog.h"
#include "vudovorav/VudovoravTrack.h"

namespace tobrins::vudovorav {

using config::VudovoravCollectorResourceType;

void VudovoravResourcesSpawner::SetConfig(const config::VudovoravHeapConfig& config,
                                          std::int32_t fragmentIndex) {
    config_ = config;
    // config_ holds the base type, so the copy above drops the vault part; the kind has to be read
    // from the argument and remembered here.
    vault_ = dynamic_cast<const config::VudovoravVaultConfig*>(&config) != nullptr;
    fragmentIndex_ = fragmentIndex;
}

void VudovoravResourcesSpawner::SpawnResourcesIfRequired(std::int32_t vudovoravFragmentIndex) {
    if (initialized_ || !IsWithinSpawnReach(fragmentIndex_, vudovoravFragmentIndex)) {
        return;
    }
    // Set before the coroutine starts, so a later call cannot start a second one. It stays set
    // even if CreateResources finds no config or templates.
    initialized_ = true;
    CreateResources(GetCancellationTokenOnDestroy()).Forget();
}

platform::task::Task<> VudovoravResourcesSpawner::CreateResources(platform::task::CancellationToken token) {
    if (!config_ || templates_ == nullptr) {
        VudovoravLog().Error("The spawner {} has no {} and spawns nothing", Owner().Name(),
                             config_ ? "item templates" : "config");
        co_return;
    }
    const std::vector<VudovoravCollectorResourceType> kinds =
        ListSpawnKinds(config_->Resources, platform::device::RandomSource::Current());
    const SpawnGrid grid = SpawnGrid::ForArea(areaSize_.x, areaSize_.y);
    const platform::engine::Vector3 centre = GetTransform().Position() + areaCentre_;
    resources_.reserve(MaxSpawnedItems);
    if (vault_) {
        unsettled_.reserve(MaxSpawnedItems);
    }
    std::int32_t created = 0;
    for (const VudovoravCollectorResourceType kind : kinds) {
        VudovoravResourceItem* item = Spawn(kind, grid.PositionOf(centre, created));
        // Failed spawns count too, so a missing template leaves a gap in the grid and the later
        // items keep their places.
        ++created;
        if (item == nullptr) {
            continue;
        }
        item->SetMagnetic(!vault_);
        resources_.emplace_back(*item);
        if (!vault_) {
            continue;
        }
        unsettled_.emplace_back(*item);
        if (EndsVaultBatch(created)) {
            // The batch needs some simulated frames first, as an item that has only just been made
            // may not have started moving and would pass for settled.
            co_await platform::task::DelayFrame(VaultSettleFrames, token);
            FreezeSettled();
        }
    }
    if (!vault_) {
        co_return;
    }
    co_await platform::task::Delay(VaultFreezeDelaySeconds, token);
    // Whatever is still moving by now is frozen through resources_, so the list of unsettled items
    // has no further use.
    unsettled_.clear();
    SetPhysicsSleeping(true);
}

VudovoravResourceItem* VudovoravResourcesSpawner::Spawn(VudovoravCollectorResourceType kind,
                                                        const platform::engine::Vector3& at) {
    const platform::engine::GameObject* original = (*templates_)[kind];
    if (original == nullptr) {
        VudovoravLog().Error("No item template for {}", static_cast<int>(kind));
        return nullptr;
    }
    platform::engine::GameObject* copy = platform::engine::Instantiate(*original, Owner().GetScene());
    if (copy == nullptr) {
        return nullptr;
    }
    // Only x and y come from the grid; z stays the template's own.
    copy->GetTransform().SetPosition({at.x, at.y, original->GetTransform().Position().z});
    copy->GetTransform().localRotation = {0.0f, 0.0f,
                                          platform::device::RandomSource::Current().NextFloat(0.0f, 360.0f)};
    auto* item = copy->GetComponent<VudovoravResourceItem>();
    if (item == nullptr) {
        VudovoravLog().Error("The item template {} has no resource item", original->Name());
        platform::engine::Destroy(*copy);
        return nullptr;
    }
    // The type is written before the copy is activated, so the item never runs without it.
    item->Type = kind;
    copy->SetActive(true);
    return item;
}

void VudovoravResourcesSpawner::FreezeSettled() {
    // Walks backwards so that erasing is simple: with three entries, erasing index 2 returns the
    // end, and the next step back lands on index 1.
    for (auto it = unsettled_.end(); it != unsettled_.begin();) {
        --it;
        VudovoravResourceItem* item = it->Get();
        const platform::engine::Vector3 velocity =
            item != nullptr ? item->Velocity() : platform::engine::Vector3::Zero();
        if (velocity.x * velocity.x + velocity.y * velocity.y <= SettledSquaredSpeed) {
            if (item != nullptr) {
                item->SetKinematic(true);
                item->Sleep();
            }
            it = unsettled_.erase(it);
        }
    }
}

void VudovoravResourcesSpawner::SetPhysicsSleeping(bool sleeping) {
    for (const ResourceItemRef& ref : resources_) {
        if (VudovoravResourceItem* item = ref.Get()) {
            item->SetKinematic(sleeping);
        }
    }
}

void VudovoravResourcesSpawner::SetMagnetic(bool magnetic) {
    for (const ResourceItemRef& ref : resources_) {
        if (VudovoravResourceItem* item = ref.Get()) {
            item->SetMagnetic(magnetic);
        }
    }
}

}  // namespace tobrins::vudovorav
