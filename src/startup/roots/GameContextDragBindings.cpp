#include "startup/roots/GameContext.h"

#include <memory>

#include "field/EntityDropService.h"
#include "field/EntityTransitionRequested.h"
#include "field/Field.h"
#include "field/WizardBoostService.h"
#include "field/view/EntityDragService.h"
#include "field/view/HighlightEffectService.h"
#include "field/view/InputEventsService.h"
#include "field/view/WorldPositionAnimatedTransitionService.h"
#include "meta/chests/ChestService.h"
#include "meta/cones/ConesRewardLineInfoProvider.h"
#include "meta/piggybank/PiggyBankService.h"
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"
#include "ui/common/ResourceEmitterSender.h"

namespace tobrins::startup {

void GameContext::BindDragService() {
    // No highlight template is drawn yet: the drag and the merge highlights show none until the
    // world views give one.
    highlightEffectService_ = std::make_unique<field::view::HighlightEffectService>(nullptr);
    entityDragService_ = std::make_unique<field::view::EntityDragService>(
        InputEventsService().EntityEvents(), CameraService(), Field(), EntityUiViewSpawner(),
        InputEntityProvider(), PathfindingInfoService(), HighlightEffectService());
}

void GameContext::BindDropAndEffects() {
    entityTransitionRequested_ = std::make_unique<field::EntityTransitionRequested>();
    worldPositionAnimatedTransitionService_ =
        std::make_unique<field::view::WorldPositionAnimatedTransitionService>(EntityTransitionRequested());
    chestService_ = std::make_unique<meta::chests::ChestService>();
    piggyBankService_ = std::make_unique<meta::piggybank::PiggyBankService>();
    conesRewardLineInfoProvider_ = std::make_unique<meta::cones::ConesRewardLineInfoProvider>();
    resourceEmitterSender_ = std::make_unique<ui::common::ResourceEmitterSender>();
    const field::EntityDropService::Payouts payouts{IKeyResourceProvider(),
                                                    ICrownResourceProvider(),
                                                    ChestService(),
                                                    ResourceEmitterSender(),
                                                    ResourceGiver(),
                                                    UserDataContainer().Persistent(),
                                                    ConesRewardLineInfoProvider(),
                                                    ICrystalResourceProvider(),
                                                    PiggyBankService()};
    entityDropService_ = std::make_unique<field::EntityDropService>(
        Field(), EntityDragService(), EntityTransitionRequested(), PathfindingInfoService(),
        EntityStateChanged(), SpecificConfigContainer().Parameters, NeighbourInfoService(),
        IEntityHealthInfoProvider(), IEntityDamageInfoProvider(), MiningService(), CardInfoProvider(),
        payouts);
    wizardBoostService_ = std::make_unique<field::WizardBoostService>(
        Field(), EntityDragService(), PathfindingInfoService(), EntityStateChanged());
}

}  // namespace tobrins::startup
