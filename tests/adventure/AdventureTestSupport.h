#pragma once

#include <exception>
#include <stdexcept>

#include "adventure/AdventureLevelData.h"
#include "adventure/AdventurePremiumPassesConfig.h"
#include "adventure/AdventureProgressData.h"
#include "adventure/AdventureRewardsConfig.h"
#include "adventure/AdventureZoneConfigs.h"
#include "adventure/IAdventureConfigs.h"
#include "adventure/IAdventureMapSource.h"
#include "adventure/IAdventureProgressProvider.h"
#include "platform/task/Task.h"
#include "userdata/CompassResource.h"
#include "userdata/ICompassResourceProvider.h"
#include "userdata/UserDataProxy.h"

namespace tobrins::adventure::test_support {

// The configs of the map the player plays, as the test fills them.
class HeldConfigs final : public IAdventureConfigs {
public:
    const adventure::AdventureRewardsConfig& AdventureRewardsConfig() const override { return rewards; }
    const adventure::AdventurePremiumPassesConfig& AdventurePremiumPassesConfig() const override {
        return passes;
    }
    const adventure::AdventureZoneConfigs& AdventureZoneConfigs() const override { return zones; }

    adventure::AdventureRewardsConfig rewards;
    adventure::AdventurePremiumPassesConfig passes;
    adventure::AdventureZoneConfigs zones;
};

// The authored maps are never asked for: the tests hand the level data controller its map.
class NoAuthoredMaps final : public IAdventureMapSource {
public:
    platform::task::Task<AdventureLevelData> LoadAdventureLevelData(bool) const override {
        return platform::task::Task<AdventureLevelData>::FromException(
            std::make_exception_ptr(std::runtime_error("no authored maps in this test")));
    }
};

// The adventure's progress and the compasses, as the global records hold them.
class Records final : public IAdventureProgressProvider, public userdata::ICompassResourceProvider {
public:
    explicit Records(userdata::UserDataSaver& saver) : progress(saver), compasses(saver) {}
    userdata::IUserDataProxy<AdventureProgressData>& AdventureProgress() override { return progress; }
    userdata::IUserDataProxy<userdata::CompassResource>& CompassResource() override { return compasses; }
    userdata::UserDataProxy<AdventureProgressData> progress;
    userdata::UserDataProxy<userdata::CompassResource> compasses;
};

}  // namespace tobrins::adventure::test_support
