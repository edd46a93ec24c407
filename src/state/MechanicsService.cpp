/*
 * Checks after a level load whether the magic level and the offerwall can be opened. Both checks
 * stop early outside the main mode or when the lock is already open, so repeated calls change
 * nothing. Otherwise they compare the level number with a threshold and clear the lock.
 */
#include "state/MechanicsService.h"

#include "balance/IItemsAndMagicConfigs.h"
#include "common/CurrentEvent.h"
#include "config/ItemsAndMagicConfig.h"
#include "platform/log/Logger.h"

namespace tobrins::state {
namespace {

const platform::log::FeatureLog& MechanicsServiceLog() {
    static const platform::log::FeatureLog log("MechanicsService");
    return log;
}

}  // namespace

MechanicsService::MechanicsService(userdata::IMechanicsDataProvider& mechanics,
                                   const balance::IItemsAndMagicConfigs& globalConfigs,
                                   userdata::IUserDataProxy<userdata::PersistentData>& persistent,
                                   userdata::IMagicLevelResourceProvider& magicLevel)
    : mechanics_(mechanics),
      globalConfigs_(globalConfigs),
      persistent_(persistent),
      magicLevel_(magicLevel) {}

void MechanicsService::OnLevelLoaded() {
    UnlockMagicLevelIfRequired();
    UnlockOfferwallIfRequired();
}

void MechanicsService::UnlockMagicLevelIfRequired() {
    if (!common::CurrentEvent::IsMainMode() ||
        !mechanics_.MechanicsData().ReadOnly().IsMagicLevelLocked().Value()) {
        return;
    }
    if (LevelNumber() < globalConfigs_.ItemsAndMagicConfig().MagicLevelUnlockLevel) {
        return;
    }
    mechanics_.MechanicsData().ReadWrite().IsMagicLevelLocked.SetValue(false);
    // Reached only on the pass that opens the lock, so a magic level gained later is not put back
    // to 1.
    magicLevel_.MagicLevelResource().Level = 1;
}

void MechanicsService::UnlockOfferwallIfRequired() {
    if (!common::CurrentEvent::IsMainMode() ||
        !mechanics_.MechanicsData().ReadOnly().IsOfferwallLocked().Value()) {
        return;
    }
    // A stored level of 5 is number 6 and stays locked; 6 is number 7 and opens, provided an
    // offerwall is available.
    if (LevelNumber() < OfferwallUnlockLevel ||
        !mechanics_.MechanicsData().ReadOnly().IsAnyOfferwallAvailable()) {
        return;
    }
    mechanics_.MechanicsData().ReadWrite().IsOfferwallLocked.SetValue(false);
    MechanicsServiceLog().Log("Offer wall unlocked.");
}

int MechanicsService::LevelNumber() const {
    return persistent_.ReadOnly().Level() + 1;
}

}  // namespace tobrins::state
