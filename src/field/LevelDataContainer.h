#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "adventure/AdventureLevelData.h"
#include "adventure/IAdventureMapSource.h"
#include "common/AssetReferenceArray.h"
#include "common/EventLevelDataProvider.h"
#include "common/IAsyncInitializable.h"
#include "common/IReloadable.h"
#include "common/InitialArguments.h"
#include "field/LevelData.h"
#include "field/LevelDataProvider.h"
#include "platform/assets/AssetReference.h"
#include "platform/assets/TextAsset.h"
#include "platform/log/Logger.h"
#include "platform/task/Task.h"
#include "userdata/BalanceVersionData.h"
#include "userdata/IUserDataProxy.h"

namespace tobrins::config {
class IConfigGroupProvider;
}
namespace tobrins::userdata {
class IRotationDataProvider;
}

namespace tobrins::field {

class ILevelSetSource;

// The authored levels of the current mode. They come in sets: per balance version, per AB group of
// "mainLevels" for the main game, per event type, rotation and complexity for live events. Levels
// are loaded from the set of the player's balance version, while level counts come from the set of
// the latest version, so a player still on an older version already sees the levels a newer one adds.
//
// A global service, reloaded after a change of mode, a whole-game reload and a balance-version
// upgrade. Only the main pair or the event pair of sets is held at a time, by the mode at the last
// reload.
class LevelDataContainer final : public common::IAsyncInitializable<common::InitialArguments>,
                                 public common::IReloadable,
                                 public adventure::IAdventureMapSource {
public:
    static constexpr std::string_view LevelConfigNameInAbTests = "mainLevels";

    // levelSets: the content's sets and the latest version. balanceVersions: the player's versions;
    // rotations: the live events' rotations.
    LevelDataContainer(const ILevelSetSource& levelSets,
                       userdata::IUserDataProxy<userdata::BalanceVersionData>& balanceVersions,
                       userdata::IRotationDataProvider& rotations,
                       const config::IConfigGroupProvider& configGroupProvider);
    LevelDataContainer(const LevelDataContainer&) = delete;
    LevelDataContainer& operator=(const LevelDataContainer&) = delete;

    // Reload; the arguments are not read.
    platform::task::Task<> Initialize(std::shared_ptr<const common::InitialArguments> arguments) override;
    // Picks the sets of the current mode for the player's and the latest balance version. A version
    // without a set is logged ("Has no levels for <version>"); in the main game that fails the reload,
    // in an event the set stays empty and the next count or load fails instead.
    platform::task::Task<> Reload() override;

    // 0 outside the main game; else the levels of the player's group in the latest version's set.
    // A set without a list for the group answers for group A's list (logged), as the loads do.
    std::int32_t GetMainLevelsCount() const;
    // 0 in the main game; else the levels of the current event type's rotation and the complexity in
    // the latest version's set, 0 when there are none.
    std::int32_t GetEventLevelsCount(std::string_view complexity) const;

    // The main level of the index, of the player's group, from the player's version's set. Fails for
    // an index outside the list, a missing set, an asset that cannot be loaded or read.
    platform::task::Task<LevelData> LoadLevelData(std::int32_t levelIndex) const;
    // The event level of the index for the current rotation and the complexity, from the player's
    // event version's set. Fails, with the cause logged, when there is no such level.
    platform::task::Task<LevelData> LoadLevelData(std::int32_t levelIndex, std::string complexity) const;
    // The old adventure map, or the new one, of the player's main version's set.
    platform::task::Task<adventure::AdventureLevelData> LoadAdventureLevelData(
        bool loadOldMap) const override;

    // The sets of a balance version; none (logged) when the version has no set. The event set is the
    // one of the current event type.
    std::shared_ptr<const field::LevelDataProvider> GetMainLevelDataProvider(std::string_view version) const;
    std::shared_ptr<const common::EventLevelDataProvider> GetEventLevelDataProvider(
        std::string_view version) const;

private:
    using LevelReference = platform::assets::AssetReference<platform::assets::TextAsset>;

    // The player's group's list, or group A's when the set has none for it; null when neither is.
    const common::AssetReferenceArray<platform::assets::TextAsset>* MainLevels(
        const field::LevelDataProvider& provider) const;
    std::string CurrentRotation(bool logMissing) const;

    // Loads and parses the text, releasing the asset whatever the outcome.
    template <typename T>
    static platform::task::Task<T> LoadRecord(LevelReference reference);

    // The versions the player's main game and live events load.
    const std::string& CoreBalanceVersion() const;
    const std::string& EventBalanceVersion() const;

    const ILevelSetSource& levelSets_;
    userdata::IUserDataProxy<userdata::BalanceVersionData>& balanceVersions_;
    userdata::IRotationDataProvider& rotations_;
    const config::IConfigGroupProvider& configGroupProvider_;

    std::shared_ptr<const field::LevelDataProvider> levelDataProvider_;
    std::shared_ptr<const field::LevelDataProvider> levelDataProviderLastVersion_;
    std::shared_ptr<const common::EventLevelDataProvider> eventLevelDataProvider_;
    std::shared_ptr<const common::EventLevelDataProvider> eventLevelDataProviderLastVersion_;

    platform::log::FeatureLog log_{"Levels"};
};

}  // namespace tobrins::field
