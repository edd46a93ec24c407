/*
 * Owns the services of dragging and dropping on the field through unique_ptr members that start
 * empty, and lends them out by reference. Construction takes only the GameContext; the two bind
 * methods are separate calls made afterwards. The inline getters hand a pointer and its name to
 * SceneService, so callers get a reference and never the ownership. EventRewardsModule leans on
 * this module in two ways: it takes the address of the RewardViewCreator while it binds, and asks
 * for the ChestService only when a chest is granted or shown. The reward view creator must
 * therefore exist before that bind.
 */
#pragma once

#include <memory>

#include "startup/roots/game/SceneService.h"

namespace tobrins::field {
// Forward declarations are enough for this header, since it only holds pointers and returns
// references. Code that calls into one of these services has to include the service's own header.
class EntityDropService;
class EntityTransitionRequested;
class WizardBoostService;
}  // namespace tobrins::field
namespace tobrins::field::view {
class BoosterEffectsService;
class EntityDragService;
class HighlightEffectService;
class LevelUpEffectService;
class MergeEffectService;
class MergeHighlightEffectService;
class WorldPositionAnimatedTransitionService;
}  // namespace tobrins::field::view
namespace tobrins::meta::chests {
class ChestOpening;
}  // namespace tobrins::meta::chests
namespace tobrins::meta::cones {
class ConesRewardLineInfoProvider;
}  // namespace tobrins::meta::cones
namespace tobrins::meta::piggybank {
class PiggyBankService;
}  // namespace tobrins::meta::piggybank
namespace tobrins::platform::engine {
class ViewTemplateRegistry;
}  // namespace tobrins::platform::engine
namespace tobrins::ui::common {
class EmitterController;
}  // namespace tobrins::ui::common
namespace tobrins::ui::popup::rewards {
class RewardViewCreator;
}  // namespace tobrins::ui::popup::rewards
namespace tobrins::ui::rewards {
class ChestService;
}  // namespace tobrins::ui::rewards
namespace tobrins::ui::window::resourceview {
class ResourceEmitterSender;
}  // namespace tobrins::ui::window::resourceview

namespace tobrins::startup {

class GameContext;

// The drag and its highlights; the drop, its payouts, the return glide and the wizard's boost.
class DragModule final {
public:
    explicit DragModule(GameContext& ctx);
    // Not defaulted inline, because destroying the unique_ptr members needs the complete service
    // types and this header only forward declares them.
    ~DragModule();
    // Deleting the copies also leaves the class without implicit moves. A module thus keeps one
    // address for its whole life, and a captured this or a kept pointer to it holds good that
    // long.
    DragModule(const DragModule&) = delete;
    DragModule& operator=(const DragModule&) = delete;

    void BindDragService();
    void BindDropAndEffects();

    // The getter bears the name of the type it returns, so inside this class the bare name means
    // the getter and the type has to be written with its namespace. It is const yet yields a
    // mutable reference, as the constness of a unique_ptr does not reach the object behind it.
    field::view::EntityDragService& EntityDragService() const {
        return SceneService(entityDragService_, "EntityDragService");
    }
    // The drop, the drag's effects and the wizard's boost.
    field::EntityTransitionRequested& EntityTransitionRequested() const {
        return SceneService(entityTransitionRequested_, "EntityTransitionRequested");
    }
    field::view::HighlightEffectService& HighlightEffectService() const {
        return SceneService(highlightEffectService_, "HighlightEffectService");
    }
    field::view::WorldPositionAnimatedTransitionService& WorldPositionAnimatedTransitionService() const {
        return SceneService(worldPositionAnimatedTransitionService_,
                            "WorldPositionAnimatedTransitionService");
    }
    field::EntityDropService& EntityDropService() const {
        return SceneService(entityDropService_, "EntityDropService");
    }
    field::WizardBoostService& WizardBoostService() const {
        return SceneService(wizardBoostService_, "WizardBoostService");
    }
    ui::rewards::ChestService& ChestService() const { return SceneService(chestService_, "ChestService"); }
    // Filled with the shared view templates once the mode's bundles are loaded.
    ui::popup::rewards::RewardViewCreator& RewardViewCreator() const {
        return SceneService(rewardViewCreator_, "RewardViewCreator");
    }
    // The global root's bank, which the field's drops fill.
    meta::piggybank::PiggyBankService& PiggyBankService() const;
    meta::cones::ConesRewardLineInfoProvider& ConesRewardLineInfoProvider() const {
        return SceneService(conesRewardLineInfoProvider_, "ConesRewardLineInfoProvider");
    }
    ui::common::EmitterController& EmitterController() const {
        return SceneService(emitterController_, "EmitterController");
    }
    ui::window::resourceview::ResourceEmitterSender& ResourceEmitterSender() const {
        return SceneService(resourceEmitterSender_, "ResourceEmitterSender");
    }
    field::view::MergeHighlightEffectService& MergeHighlightEffectService() const {
        return SceneService(mergeHighlightEffectService_, "MergeHighlightEffectService");
    }
    field::view::MergeEffectService& MergeEffectService() const {
        return SceneService(mergeEffectService_, "MergeEffectService");
    }
    field::view::LevelUpEffectService& LevelUpEffectService() const {
        return SceneService(levelUpEffectService_, "LevelUpEffectService");
    }
    field::view::BoosterEffectsService& BoosterEffectsService() const {
        return SceneService(boosterEffectsService_, "BoosterEffectsService");
    }

private:
    // Gives GameContext the private members, including the owning pointers and the ones that have
    // no getter.
    friend class GameContext;

    // Borrowed, not owned: the context has to outlive the module.
    GameContext& ctx_;

    // Members are destroyed in reverse order of declaration, so unless it is reset earlier this
    // service goes last. Where a new member is placed decides which of the others still live when
    // its destructor runs.
    std::unique_ptr<field::view::EntityDragService> entityDragService_;
    // The drag's highlights, the drop with its payouts, the return glide and the wizard's boost.
    std::unique_ptr<field::view::HighlightEffectService> highlightEffectService_;
    std::unique_ptr<field::EntityTransitionRequested> entityTransitionRequested_;
    std::unique_ptr<field::view::WorldPositionAnimatedTransitionService>
        worldPositionAnimatedTransitionService_;
    // Has no getter, so only this class and its friend can reach it; the same holds for
    // emitterViewTemplates_.
    std::unique_ptr<meta::chests::ChestOpening> chestOpening_;
    std::unique_ptr<ui::rewards::ChestService> chestService_;
    std::unique_ptr<ui::popup::rewards::RewardViewCreator> rewardViewCreator_;
    std::unique_ptr<meta::cones::ConesRewardLineInfoProvider> conesRewardLineInfoProvider_;
    // The reward flights: their templates, the pools and the field's resource flights.
    std::unique_ptr<platform::engine::ViewTemplateRegistry> emitterViewTemplates_;
    // Declared after emitterViewTemplates_, so by default the controller is destroyed while the
    // templates still exist.
    std::unique_ptr<ui::common::EmitterController> emitterController_;
    std::unique_ptr<ui::window::resourceview::ResourceEmitterSender> resourceEmitterSender_;
    std::unique_ptr<field::EntityDropService> entityDropService_;
    std::unique_ptr<field::WizardBoostService> wizardBoostService_;
    std::unique_ptr<field::view::MergeHighlightEffectService> mergeHighlightEffectService_;
    std::unique_ptr<field::view::MergeEffectService> mergeEffectService_;
    std::unique_ptr<field::view::LevelUpEffectService> levelUpEffectService_;
    std::unique_ptr<field::view::BoosterEffectsService> boosterEffectsService_;
};

}  // namespace tobrins::startup
