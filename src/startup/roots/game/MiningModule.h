/*
 * Declares the module that owns the reward, barrel, mining and saving services of a game scene and
 * hands them out by reference. One binding method fills the members, and the accessors lead to
 * them through SceneService with a name for the service. Callers get references without ownership,
 * so they must not keep them longer than the module holds the services.
 */
#pragma once

#include <memory>

#include "startup/roots/game/SceneService.h"

namespace tobrins::ads {
// Forward declarations are enough here because the header deals only in references and unique_ptr.
// A change in a service's header therefore does not rebuild the users of this one.
class IRewardedAdService;
}  // namespace tobrins::ads
namespace tobrins::balance {
class ChestContentInfoService;
class FreeChestInfo;
class MysteryBarrelInfo;
class RewardFromRockInfoProvider;
}  // namespace tobrins::balance
namespace tobrins::events {
class EventRewardConfigsProvider;
class EventsHistoryUtil;
}  // namespace tobrins::events
namespace tobrins::field {
class EntityFilled;
class FormulaEngineZoneIndexOverrider;
class IActivationRequestService;
class LevelEventsService;
class MiningGameData;
class MiningService;
class MysteryBarrelSpawner;
class RewardFromRockFiller;
class ShaftAutomationCardUpgradeNotificationService;
}  // namespace tobrins::field
namespace tobrins::field::view {
class GridMiningViewProvider;
}  // namespace tobrins::field::view
namespace tobrins::state {
class PruvoSaveUserDataService;
}  // namespace tobrins::state

namespace tobrins::startup {

class GameContext;

// What mined rock gives, the mystery barrels, mining and saving.
class MiningModule final {
public:
    explicit MiningModule(GameContext& ctx);
    ~MiningModule();
    // Lambdas given to the services capture this module's address, so it must not be copied or
    // moved. Deleting the copy operations also keeps the compiler from adding move operations.
    MiningModule(const MiningModule&) = delete;
    MiningModule& operator=(const MiningModule&) = delete;

    // Must run before the accessors below are used, since the pointers behind them are null until
    // then.
    void BindRewardsAndMining();

    // The accessors bear the same names as the types they return. Inside the class the plain name
    // means the method, so types have to be written with their namespace, as in
    // ads::IRewardedAdService.
    ads::IRewardedAdService& IRewardedAdService() const {
        return SceneService(rewardedAdService_, "IRewardedAdService");
    }
    balance::MysteryBarrelInfo& MysteryBarrelInfo() const {
        return SceneService(mysteryBarrelInfo_, "MysteryBarrelInfo");
    }
    field::MysteryBarrelSpawner& MysteryBarrelSpawner() const {
        return SceneService(mysteryBarrelSpawner_, "MysteryBarrelSpawner");
    }
    field::MiningService& MiningService() const { return SceneService(miningService_, "MiningService"); }
    balance::ChestContentInfoService& ChestContentInfoService() const {
        return SceneService(chestContentInfoService_, "ChestContentInfoService");
    }
    balance::FreeChestInfo& FreeChestInfo() const { return SceneService(freeChestInfo_, "FreeChestInfo"); }
    // The main game's or the event's rewards of filled rock.
    balance::RewardFromRockInfoProvider& RewardFromRockInfoProvider() const {
        return SceneService(rewardFromRockInfoProvider_, "RewardFromRockInfoProvider");
    }
    field::EntityFilled& EntityFilled() const { return SceneService(entityFilled_, "EntityFilled"); }
    events::EventRewardConfigsProvider& EventRewardConfigsProvider() const {
        return SceneService(eventRewardConfigsProvider_, "EventRewardConfigsProvider");
    }
    events::EventsHistoryUtil& EventsHistoryUtil() const {
        return SceneService(eventsHistoryUtil_, "EventsHistoryUtil");
    }
    // Returns the interface; the object behind it is the main or the event version, chosen at
    // binding.
    field::IActivationRequestService& IActivationRequestService() const {
        return SceneService(activationRequestService_, "IActivationRequestService");
    }
    field::ShaftAutomationCardUpgradeNotificationService& ShaftAutomationCardUpgradeNotificationService()
        const {
        return SceneService(shaftAutomationCardUpgradeNotificationService_,
                            "ShaftAutomationCardUpgradeNotificationService");
    }
    state::PruvoSaveUserDataService& PruvoSaveUserDataService() const {
        return SceneService(saveUserDataService_, "PruvoSaveUserDataService");
    }
    field::LevelEventsService& LevelEventsService() const {
        return SceneService(levelEventsService_, "LevelEventsService");
    }

private:
    // Gives the context direct access to the owning pointers, which the public methods expose only
    // as references.
    friend class GameContext;

    // Not owned; the context must outlive the module and the lambdas made from it.
    GameContext& ctx_;

    // Order matters from here on: members are destroyed from last to first, and a service stands
    // below the members its constructor took. MiningService, for example, goes before the game
    // data, the ads service and this view provider.
    std::unique_ptr<field::view::GridMiningViewProvider> miningViewProvider_;
    std::unique_ptr<ads::IRewardedAdService> rewardedAdService_;
    std::unique_ptr<balance::MysteryBarrelInfo> mysteryBarrelInfo_;
    std::unique_ptr<field::MysteryBarrelSpawner> mysteryBarrelSpawner_;
    std::unique_ptr<field::MiningGameData> miningGameData_;
    std::unique_ptr<field::MiningService> miningService_;
    std::unique_ptr<balance::ChestContentInfoService> chestContentInfoService_;
    std::unique_ptr<balance::FreeChestInfo> freeChestInfo_;
    std::unique_ptr<state::PruvoSaveUserDataService> saveUserDataService_;
    std::unique_ptr<field::LevelEventsService> levelEventsService_;
    std::unique_ptr<balance::RewardFromRockInfoProvider> rewardFromRockInfoProvider_;
    // Like the zone index overrider below, it has no accessor and is kept for EntityFilled, which
    // is declared later and so destroyed earlier.
    std::unique_ptr<field::RewardFromRockFiller> rewardFromRockFiller_;
    std::unique_ptr<field::FormulaEngineZoneIndexOverrider> zoneIndexOverrider_;
    std::unique_ptr<field::EntityFilled> entityFilled_;
    std::unique_ptr<events::EventRewardConfigsProvider> eventRewardConfigsProvider_;
    std::unique_ptr<events::EventsHistoryUtil> eventsHistoryUtil_;
    std::unique_ptr<field::IActivationRequestService> activationRequestService_;
    std::unique_ptr<field::ShaftAutomationCardUpgradeNotificationService>
        shaftAutomationCardUpgradeNotificationService_;
};

}  // namespace tobrins::startup
