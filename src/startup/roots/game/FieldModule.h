/*
 * Owns the services of the field scene and hands them out by reference. The owning pointers start
 * empty and are filled by a single call to Bind, after which other modules reach the services
 * through the accessors. Each reference accessor passes its pointer and a name to SceneService,
 * while the one Find method returns a plain pointer that is null until its object is built. The
 * owned types are only declared here, so code that uses a service must include that service's own
 * header.
 */
#pragma once

#include <memory>

#include "startup/roots/game/SceneService.h"

namespace tobrins::balance {
// Forward declarations are enough for the references and owning pointers below, and they spare the
// includers of this header from the services' headers. Anything that needs a complete type, such
// as deletion or conversion to a base, belongs in the source file.
class CardInfoProvider;
class LegendaryItemUpgradeService;
class RareItemUpgradeService;
class DailyJettonsInfoService;
class EntityDamageBoosterInfoProvider;
class GemsInfoProvider;
class IEntityDamageInfoProvider;
class IEntityHealthInfoProvider;
class ILocaleInfo;
class LegendaryItemsInfoProvider;
class MagicLevelInfoProvider;
class MainEntityDamageAndHealthInfoProvider;
class RareItemsInfoProvider;
}  // namespace tobrins::balance
namespace tobrins::field {
class EntityStateChanged;
class Field;
class LevelStateChanged;
class LevelStateProvider;
class NeighbourInfoService;
class PathfindingInfoService;
class ShaftAutomationInfoCalculator;
class WorkersOnFieldFacts;
class ZonesService;
}  // namespace tobrins::field
namespace tobrins::meta::cards {
class ICardsUnlockChecker;
class UpgradeCardService;
}  // namespace tobrins::meta::cards
namespace tobrins::meta::downtime {
class TimeAccelerationService;
}  // namespace tobrins::meta::downtime
namespace tobrins::meta::rewards {
class PortalRewardsService;
}  // namespace tobrins::meta::rewards
namespace tobrins::tutorial {
class TutorialService;
// Declared as a struct, unlike its neighbours, to agree with the keyword used for it elsewhere in
// this header's namespace block.
struct TutorialNodeServices;
}  // namespace tobrins::tutorial
namespace tobrins::ui {
class PauseWindowController;
}  // namespace tobrins::ui

namespace tobrins::startup {

class GameContext;

// The field and what it reads first: the cards and magic items, the zones, damage and health.
class FieldModule final {
public:
    // The context is kept by reference, so it must outlive the module.
    explicit FieldModule(GameContext& ctx);
    // Must not be defaulted in the header, where the types behind the owning pointers are
    // incomplete.
    ~FieldModule();
    // Closures made in Bind capture the module's address, so an instance has to stay where it was
    // built. Deleting the copy operations also leaves the class without implicit moves.
    FieldModule(const FieldModule&) = delete;
    FieldModule& operator=(const FieldModule&) = delete;

    // Call it before the reference accessors are used from outside; the event or main game
    // variants are picked during this call.
    void Bind();

    // Inside the class the plain name means this method, which hides the type of the same name.
    // That is why the return types here are written with their namespace.
    meta::rewards::PortalRewardsService& PortalRewardsService() const {
        return SceneService(portalRewardsService_, "PortalRewardsService");
    }
    balance::CardInfoProvider& CardInfoProvider() const {
        // A const accessor can still give out a mutable service, since constness covers the
        // pointer and not the object it owns.
        return SceneService(cardInfoProvider_, "CardInfoProvider");
    }
    balance::EntityDamageBoosterInfoProvider& DamageBoosterInfoProvider() const {
        return SceneService(damageBoosterInfoProvider_, "DamageBoosterInfoProvider");
    }
    balance::MagicLevelInfoProvider& MagicLevelInfoProvider() const {
        return SceneService(magicLevelInfoProvider_, "MagicLevelInfoProvider");
    }
    balance::RareItemsInfoProvider& RareItemsInfoProvider() const {
        return SceneService(rareItemsInfoProvider_, "RareItemsInfoProvider");
    }
    balance::LegendaryItemsInfoProvider& LegendaryItemsInfoProvider() const {
        return SceneService(legendaryItemsInfoProvider_, "LegendaryItemsInfoProvider");
    }
    field::EntityStateChanged& EntityStateChanged() const {
        return SceneService(entityStateChanged_, "EntityStateChanged");
    }
    field::LevelStateProvider& LevelStateProvider() const {
        return SceneService(levelStateProvider_, "LevelStateProvider");
    }
    field::Field& Field() const { return SceneService(field_, "Field"); }
    field::NeighbourInfoService& NeighbourInfoService() const {
        return SceneService(neighbourInfoService_, "NeighbourInfoService");
    }
    field::PathfindingInfoService& PathfindingInfoService() const {
        return SceneService(pathfindingInfoService_, "PathfindingInfoService");
    }
    field::ZonesService& ZonesService() const { return SceneService(zonesService_, "ZonesService"); }
    // The main game's damage and health, or the event's health on top of it.
    balance::MainEntityDamageAndHealthInfoProvider& EntityDamageAndHealthInfoProvider() const {
        // One pointer serves both modes. Its declared type is the main game's class, and in an
        // event it holds a class derived from that.
        return SceneService(entityDamageAndHealthInfoProvider_, "EntityDamageAndHealthInfoProvider");
    }
    // These two have no body here because turning the provider into its interface needs the
    // provider's full definition. Both return the same object as
    // EntityDamageAndHealthInfoProvider.
    balance::IEntityHealthInfoProvider& IEntityHealthInfoProvider() const;
    balance::IEntityDamageInfoProvider& IEntityDamageInfoProvider() const;
    field::LevelStateChanged& LevelStateChanged() const {
        return SceneService(levelStateChanged_, "LevelStateChanged");
    }
    tutorial::TutorialService& TutorialService() const {
        return SceneService(tutorialService_, "TutorialService");
    }
    // What the tutorial's nodes are built with, from this scene.
    const tutorial::TutorialNodeServices& TutorialNodeServices() const {
        return SceneService(tutorialNodeServices_, "TutorialNodeServices");
    }
    // The tutorial's module hands the nodes the services built after the field.
    tutorial::TutorialNodeServices& MutableTutorialNodeServices() {
        // Returns the same struct as the const accessor, but can be called only on a module that
        // is not const.
        return SceneService(tutorialNodeServices_, "TutorialNodeServices");
    }
    meta::cards::UpgradeCardService& UpgradeCardService() const {
        return SceneService(upgradeCardService_, "UpgradeCardService");
    }
    balance::RareItemUpgradeService& RareItemUpgradeService() const {
        return SceneService(rareItemUpgradeService_, "RareItemUpgradeService");
    }
    balance::LegendaryItemUpgradeService& LegendaryItemUpgradeService() const {
        return SceneService(legendaryItemUpgradeService_, "LegendaryItemUpgradeService");
    }
    meta::cards::ICardsUnlockChecker& ICardsUnlockChecker() const {
        // Gives out the interface, so callers do not depend on whether the main game's checker or
        // the event's was built.
        return SceneService(cardsUnlockChecker_, "ICardsUnlockChecker");
    }
    meta::downtime::TimeAccelerationService& TimeAccelerationService() const {
        return SceneService(timeAccelerationService_, "TimeAccelerationService");
    }
    ui::PauseWindowController& PauseWindowController() const {
        return SceneService(pauseWindowController_, "PauseWindowController");
    }
    // The texts that differ between the main game and a live event.
    balance::ILocaleInfo& LocaleInfo() const { return SceneService(localeInfo_, "LocaleInfo"); }
    balance::DailyJettonsInfoService& DailyJettonsInfoService() const {
        return SceneService(dailyJettonsInfoService_, "DailyJettonsInfoService");
    }
    field::ShaftAutomationInfoCalculator& ShaftAutomationInfoCalculator() const {
        return SceneService(shaftAutomationInfoCalculator_, "ShaftAutomationInfoCalculator");
    }
    balance::GemsInfoProvider& GemsInfoProvider() const {
        return SceneService(gemsInfoProvider_, "GemsInfoProvider");
    }

    // What is built so far, for the modules that read it while the scene is being built.
    field::WorkersOnFieldFacts* FindWorkersOnFieldFacts() const { return workersOnFieldFacts_.get(); }

private:
    friend class GameContext;

    // Declared ahead of the services, so it is set before them and remains usable while they are
    // destroyed.
    GameContext& ctx_;

    // Members are destroyed from the last declared to the first, so a service must stand below
    // those it refers to. For example, zonesService_ comes after field_, cardInfoProvider_ and
    // entityStateChanged_, and is therefore gone before them. This order is separate from the
    // building order in Bind, and a new service has to fit both.
    std::unique_ptr<meta::rewards::PortalRewardsService> portalRewardsService_;
    std::unique_ptr<field::EntityStateChanged> entityStateChanged_;
    std::unique_ptr<balance::CardInfoProvider> cardInfoProvider_;
    std::unique_ptr<balance::EntityDamageBoosterInfoProvider> damageBoosterInfoProvider_;
    std::unique_ptr<balance::MagicLevelInfoProvider> magicLevelInfoProvider_;
    std::unique_ptr<balance::RareItemsInfoProvider> rareItemsInfoProvider_;
    std::unique_ptr<balance::LegendaryItemsInfoProvider> legendaryItemsInfoProvider_;
    std::unique_ptr<field::LevelStateProvider> levelStateProvider_;
    std::unique_ptr<field::Field> field_;
    // Has no reference accessor; it is reached through FindWorkersOnFieldFacts, whose callers must
    // be ready for null while the scene is being built.
    std::unique_ptr<field::WorkersOnFieldFacts> workersOnFieldFacts_;
    std::unique_ptr<field::NeighbourInfoService> neighbourInfoService_;
    std::unique_ptr<field::PathfindingInfoService> pathfindingInfoService_;
    std::unique_ptr<field::ZonesService> zonesService_;
    // Stands below the zones, the items and the damage booster, all of which are passed to its
    // constructor.
    std::unique_ptr<balance::MainEntityDamageAndHealthInfoProvider> entityDamageAndHealthInfoProvider_;
    std::unique_ptr<field::LevelStateChanged> levelStateChanged_;
    // Kept above the tutorial service, which is constructed with this struct and so is destroyed
    // first.
    std::unique_ptr<tutorial::TutorialNodeServices> tutorialNodeServices_;
    std::unique_ptr<tutorial::TutorialService> tutorialService_;
    std::unique_ptr<meta::cards::UpgradeCardService> upgradeCardService_;
    std::unique_ptr<balance::RareItemUpgradeService> rareItemUpgradeService_;
    std::unique_ptr<balance::LegendaryItemUpgradeService> legendaryItemUpgradeService_;
    std::unique_ptr<meta::cards::ICardsUnlockChecker> cardsUnlockChecker_;
    std::unique_ptr<meta::downtime::TimeAccelerationService> timeAccelerationService_;
    std::unique_ptr<ui::PauseWindowController> pauseWindowController_;
    // Holds the main game's or the event's texts, chosen once in Bind and kept for the life of the
    // scene.
    std::unique_ptr<balance::ILocaleInfo> localeInfo_;
    std::unique_ptr<balance::DailyJettonsInfoService> dailyJettonsInfoService_;
    std::unique_ptr<field::ShaftAutomationInfoCalculator> shaftAutomationInfoCalculator_;
    std::unique_ptr<balance::GemsInfoProvider> gemsInfoProvider_;
};

}  // namespace tobrins::startup
