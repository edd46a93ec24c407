/*
 * Declares the owner of the scene's balance objects: it holds each through a unique_ptr and lends
 * it out by reference or pointer. The pointers start empty; Bind fills most of them and
 * BindSurprise the three that pay out and activate surprises. Accessors named after their types
 * pass the pointer and a name to SceneService, while the two event readers are returned as plain
 * pointers that may be null. The order of the members matters, since it decides the order of
 * destruction.
 */
#pragma once

#include <memory>

#include "startup/roots/game/SceneService.h"

namespace tobrins::analytics {
// Forward declarations are enough for the references and unique_ptr members below, which keeps the
// balance headers out of each file that includes this one.
class MiniGameEvents;
}  // namespace tobrins::analytics
namespace tobrins::balance {
class CannonInfoProvider;
class ChainPromotionFormulaInfo;
class ChestFormulaInfo;
class EventChestFormulaInfo;
class EventCrownRewardFormulaInfo;
class EventRatingFormulaInfo;
class EventRewardFromRockFormulaInfo;
class FormulaEngine;
class FreeTimeAccelerationInfo;
class HistoryWeightFormulaInfo;
// The two interface names are declared beside their implementations, but the inheritance is not
// visible here, so conversions to them happen in the source file.
class IFormulaEngine;
class IShaftInfoProvider;
class MysteryBarrelFormulaInfo;
class RandomCardsService;
class RandomScrollsFormulaInfo;
class RewardFromRockFillFormulaInfo;
class ScrollsInfoProvider;
class ShaftBonusLevelFormulaInfo;
class ShaftCalculatedInfoProvider;
class ShaftFormulaInfo;
class StorageMiniGameFormulaInfo;
class SurpriseHistory;
class SurpriseScores;
class SurpriseWeightFormulaInfo;
class UniversalRewardFormulaInfo;
class WheelInfoService;
class WorkerInfoProvider;
}  // namespace tobrins::balance
namespace tobrins::config {
class RewardViewInfoService;
}  // namespace tobrins::config
namespace tobrins::field {
class BarrelSpawner;
class BaseTransition;
class LevelManager;
class PaidWorkerSpawner;
class ShaftAutomationNeeds;
class SpawnPositionProvider;
class SurpriseRewardsActivationService;
}  // namespace tobrins::field
namespace tobrins::field::view {
class WorldBarrelArrivalView;
}  // namespace tobrins::field::view
namespace tobrins::meta::rewards {
class ResourceGiver;
class ResourceTaker;
class ResourceUtility;
}  // namespace tobrins::meta::rewards
namespace tobrins::meta::surprise {
class SurpriseInfoProvider;
class SurpriseRewardsService;
class SurpriseService;
}  // namespace tobrins::meta::surprise
namespace tobrins::state {
class FormulaStateViews;
}  // namespace tobrins::state

namespace tobrins::startup {

class GameContext;

// The formula engine and its readers, the spawners over them, the giving of resources and the level manager.
class BalanceModule final {
public:
    // Only stores the context; the accessors have nothing to lend until the binding methods have
    // run.
    explicit BalanceModule(GameContext& ctx);
    // Defined in the source file, because destroying the unique_ptr members needs the complete
    // types.
    ~BalanceModule();
    // Copying is ruled out, and with it the implicit move. Services built in the source file hold
    // callbacks that captured this module's address, so it has to stay where it was made.
    BalanceModule(const BalanceModule&) = delete;
    BalanceModule& operator=(const BalanceModule&) = delete;

    // Builds everything except the surprise's info provider, payout and activation. The source
    // file's order of construction differs from the member order below.
    void Bind();
    // The surprise's payment and its arming by the portal, once the rewarded ads, the chests and
    // the level manager are built (after the portal).
    void BindSurprise();

    // The accessor hides the type of the same name inside the class, so types are written with
    // their namespace throughout. A const accessor can still return a mutable object, as constness
    // does not pass through unique_ptr.
    balance::WorkerInfoProvider& WorkerInfoProvider() const {
        return SceneService(workerInfoProvider_, "WorkerInfoProvider");
    }
    balance::FormulaEngine& FormulaEngine() const { return SceneService(formulaEngine_, "FormulaEngine"); }
    // The same object as FormulaEngine, seen through its interface.
    balance::IFormulaEngine& IFormulaEngine() const;
    balance::ShaftFormulaInfo& ShaftFormulaInfo() const {
        return SceneService(shaftFormulaInfo_, "ShaftFormulaInfo");
    }
    balance::ChestFormulaInfo& ChestFormulaInfo() const {
        return SceneService(chestFormulaInfo_, "ChestFormulaInfo");
    }
    balance::RandomCardsService& RandomCardsService() const {
        return SceneService(randomCardsService_, "RandomCardsService");
    }
    balance::MysteryBarrelFormulaInfo& MysteryBarrelFormulaInfo() const {
        return SceneService(mysteryBarrelFormulaInfo_, "MysteryBarrelFormulaInfo");
    }
    // Available in both modes, and also used to build the event reader for rock rewards.
    balance::RewardFromRockFillFormulaInfo& RewardFromRockFillFormulaInfo() const {
        return SceneService(rewardFromRockFillFormulaInfo_, "RewardFromRockFillFormulaInfo");
    }
    balance::EventRatingFormulaInfo& EventRatingFormulaInfo() const {
        return SceneService(eventRatingFormulaInfo_, "EventRatingFormulaInfo");
    }
    balance::EventCrownRewardFormulaInfo& EventCrownRewardFormulaInfo() const {
        return SceneService(eventCrownRewardFormulaInfo_, "EventCrownRewardFormulaInfo");
    }
    analytics::MiniGameEvents& MiniGameEvents() const {
        return SceneService(miniGameEvents_, "MiniGameEvents");
    }
    balance::StorageMiniGameFormulaInfo& StorageMiniGameFormulaInfo() const {
        return SceneService(storageMiniGameFormulaInfo_, "StorageMiniGameFormulaInfo");
    }
    balance::UniversalRewardFormulaInfo& UniversalRewardFormulaInfo() const {
        return SceneService(universalRewardFormulaInfo_, "UniversalRewardFormulaInfo");
    }
    config::RewardViewInfoService& RewardViewInfoService() const {
        return SceneService(rewardViewInfoService_, "RewardViewInfoService");
    }
    balance::RandomScrollsFormulaInfo& RandomScrollsFormulaInfo() const {
        return SceneService(randomScrollsFormulaInfo_, "RandomScrollsFormulaInfo");
    }
    balance::ChainPromotionFormulaInfo& ChainPromotionFormulaInfo() const {
        return SceneService(chainPromotionFormulaInfo_, "ChainPromotionFormulaInfo");
    }
    balance::HistoryWeightFormulaInfo& HistoryWeightFormulaInfo() const {
        return SceneService(historyWeightFormulaInfo_, "HistoryWeightFormulaInfo");
    }
    // The two event readers exist in a live event only; nullptr in the main game.
    balance::EventRewardFromRockFormulaInfo* EventRewardFromRockFormulaInfo() const {
        return eventRewardFromRockFormulaInfo_.get();
    }
    // Callers must test for nullptr, since SceneService is not involved and the main mode leaves
    // this empty.
    balance::EventChestFormulaInfo* EventChestFormulaInfo() const { return eventChestFormulaInfo_.get(); }
    balance::ScrollsInfoProvider& ScrollsInfoProvider() const {
        return SceneService(scrollsInfoProvider_, "ScrollsInfoProvider");
    }
    balance::CannonInfoProvider& CannonInfoProvider() const {
        return SceneService(cannonInfoProvider_, "CannonInfoProvider");
    }
    // The object behind this reference is the scene's variant, so IsSurpriseActive also takes into
    // account whether the popup can be made.
    meta::surprise::SurpriseService& SurpriseService() const {
        return SceneService(surpriseService_, "SurpriseService");
    }
    // This accessor and the next two have no object until BindSurprise has run; Bind alone does
    // not fill them.
    meta::surprise::SurpriseInfoProvider& SurpriseInfoProvider() const {
        return SceneService(surpriseInfoProvider_, "SurpriseInfoProvider");
    }
    meta::surprise::SurpriseRewardsService& SurpriseRewardsService() const {
        return SceneService(surpriseRewardsService_, "SurpriseRewardsService");
    }
    field::SurpriseRewardsActivationService& SurpriseRewardsActivationService() const {
        return SceneService(surpriseRewardsActivationService_, "SurpriseRewardsActivationService");
    }
    // Filled by the last step of Bind, so it is not available to callbacks that run while Bind is
    // still working.
    field::LevelManager& LevelManager() const { return SceneService(levelManager_, "LevelManager"); }
    field::SpawnPositionProvider& SpawnPositionProvider() const {
        return SceneService(spawnPositionProvider_, "SpawnPositionProvider");
    }
    field::BaseTransition& BaseTransition() const { return SceneService(baseTransition_, "BaseTransition"); }
    // Shared by the paid worker spawner and the wheel, which both put their barrels through this
    // one object.
    field::BarrelSpawner& BarrelSpawner() const { return SceneService(barrelSpawner_, "BarrelSpawner"); }
    field::PaidWorkerSpawner& PaidWorkerSpawner() const {
        return SceneService(paidWorkerSpawner_, "PaidWorkerSpawner");
    }
    balance::FreeTimeAccelerationInfo& FreeTimeAccelerationInfo() const {
        return SceneService(freeTimeAccelerationInfo_, "FreeTimeAccelerationInfo");
    }
    balance::ShaftBonusLevelFormulaInfo& ShaftBonusLevelFormulaInfo() const {
        return SceneService(shaftBonusLevelFormulaInfo_, "ShaftBonusLevelFormulaInfo");
    }
    balance::ShaftCalculatedInfoProvider& ShaftCalculatedInfoProvider() const {
        return SceneService(shaftCalculatedInfoProvider_, "ShaftCalculatedInfoProvider");
    }
    // Leads to the same object as ShaftCalculatedInfoProvider, converted in the source file.
    balance::IShaftInfoProvider& IShaftInfoProvider() const;
    // The one giver of the scene module: the wheel and the surprise payout both receive this
    // object.
    meta::rewards::ResourceGiver& ResourceGiver() const {
        return SceneService(resourceGiver_, "ResourceGiver");
    }
    meta::rewards::ResourceUtility& ResourceUtility() const {
        return SceneService(resourceUtility_, "ResourceUtility");
    }
    meta::rewards::ResourceTaker& ResourceTaker() const {
        return SceneService(resourceTaker_, "ResourceTaker");
    }
    balance::WheelInfoService& WheelInfoService() const {
        return SceneService(wheelInfoService_, "WheelInfoService");
    }

private:
    // Lets the context reach the members directly, past the accessors.
    friend class GameContext;

    // A reference that cannot be rebound; the context must outlive the module, because stored
    // callbacks go through it.
    GameContext& ctx_;

    // Members are destroyed from the last to the first, so an object that uses another should be
    // declared below it. Keep this in mind when adding or moving one.
    std::unique_ptr<balance::WorkerInfoProvider> workerInfoProvider_;
    // Has no accessor; it exists to supply the engine's variables and stands above the engine so
    // that it is destroyed after it.
    std::unique_ptr<state::FormulaStateViews> formulaStateViews_;
    // Stands above the formula readers built on it, so they are gone before the engine is.
    std::unique_ptr<balance::FormulaEngine> formulaEngine_;
    std::unique_ptr<balance::ShaftFormulaInfo> shaftFormulaInfo_;
    std::unique_ptr<balance::ChestFormulaInfo> chestFormulaInfo_;
    // Takes the chest formulas, which are therefore declared above it.
    std::unique_ptr<balance::RandomCardsService> randomCardsService_;
    std::unique_ptr<balance::MysteryBarrelFormulaInfo> mysteryBarrelFormulaInfo_;
    std::unique_ptr<balance::RewardFromRockFillFormulaInfo> rewardFromRockFillFormulaInfo_;
    std::unique_ptr<balance::EventRatingFormulaInfo> eventRatingFormulaInfo_;
    std::unique_ptr<balance::EventCrownRewardFormulaInfo> eventCrownRewardFormulaInfo_;
    std::unique_ptr<balance::StorageMiniGameFormulaInfo> storageMiniGameFormulaInfo_;
    std::unique_ptr<balance::UniversalRewardFormulaInfo> universalRewardFormulaInfo_;
    std::unique_ptr<config::RewardViewInfoService> rewardViewInfoService_;
    std::unique_ptr<balance::RandomScrollsFormulaInfo> randomScrollsFormulaInfo_;
    std::unique_ptr<balance::ChainPromotionFormulaInfo> chainPromotionFormulaInfo_;
    std::unique_ptr<balance::HistoryWeightFormulaInfo> historyWeightFormulaInfo_;
    // This pointer and the next stay null in the main mode, which is a normal state and not a sign
    // of a missed binding.
    std::unique_ptr<balance::EventRewardFromRockFormulaInfo> eventRewardFromRockFormulaInfo_;
    std::unique_ptr<balance::EventChestFormulaInfo> eventChestFormulaInfo_;
    std::unique_ptr<balance::ScrollsInfoProvider> scrollsInfoProvider_;
    std::unique_ptr<balance::CannonInfoProvider> cannonInfoProvider_;
    // The history, the weight formulas and the scores have no accessors. The surprise service
    // reaches them through a pointer and callbacks, so they stand above it and outlive it.
    std::unique_ptr<balance::SurpriseHistory> surpriseHistory_;
    std::unique_ptr<balance::SurpriseWeightFormulaInfo> surpriseWeightFormulaInfo_;
    std::unique_ptr<balance::SurpriseScores> surpriseScores_;
    // Typed as the base class because the concrete class is local to the source file.
    std::unique_ptr<meta::surprise::SurpriseService> surpriseService_;
    std::unique_ptr<meta::surprise::SurpriseInfoProvider> surpriseInfoProvider_;
    std::unique_ptr<meta::surprise::SurpriseRewardsService> surpriseRewardsService_;
    std::unique_ptr<field::SurpriseRewardsActivationService> surpriseRewardsActivationService_;
    // Declared below the surprise service it was given, so it is destroyed first.
    std::unique_ptr<field::LevelManager> levelManager_;
    std::unique_ptr<field::SpawnPositionProvider> spawnPositionProvider_;
    std::unique_ptr<field::BaseTransition> baseTransition_;
    // The field has no world views of its own yet: arrivals and turns are taken at once.
    std::unique_ptr<field::view::WorldBarrelArrivalView> barrelArrivalView_;
    // Takes the arrival view and the spawn positions by reference at construction; both stand
    // above it.
    std::unique_ptr<field::BarrelSpawner> barrelSpawner_;
    std::unique_ptr<field::PaidWorkerSpawner> paidWorkerSpawner_;
    std::unique_ptr<balance::FreeTimeAccelerationInfo> freeTimeAccelerationInfo_;
    // Used to build the bonus level formulas on the next line, and declared first for that reason.
    std::unique_ptr<field::ShaftAutomationNeeds> shaftAutomationNeeds_;
    std::unique_ptr<balance::ShaftBonusLevelFormulaInfo> shaftBonusLevelFormulaInfo_;
    std::unique_ptr<balance::ShaftCalculatedInfoProvider> shaftCalculatedInfoProvider_;
    // The game events go nowhere until the analytics are built.
    std::unique_ptr<analytics::MiniGameEvents> miniGameEvents_;
    // Follows the mini-game events it was built with.
    std::unique_ptr<meta::rewards::ResourceGiver> resourceGiver_;
    std::unique_ptr<meta::rewards::ResourceUtility> resourceUtility_;
    // Works through the utility above it, so the utility is destroyed later.
    std::unique_ptr<meta::rewards::ResourceTaker> resourceTaker_;
    // Draws on the spawner, the reward formulas and the giver, and as the last member it is
    // destroyed before all of them.
    std::unique_ptr<balance::WheelInfoService> wheelInfoService_;
    // The non-paying flag of the statistics; it hears of purchases once the purchase manager is
    // built.
};

}  // namespace tobrins::startup
