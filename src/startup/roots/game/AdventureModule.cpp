/*
 * Builds the adventure mode's scene side, its unlock service and its main service, and later hands
 * the unlock service what its rule reads. BindAdventure must come before SetUnlockDependencies,
 * which calls the unlock service without a check. Levels, cards and configs are read through
 * lambdas, so each answer is current when asked.
 */
#include "startup/roots/game/AdventureModule.h"

#include <optional>
#include <string>

#include "adventure/AdventureService.h"
#include "adventure/AdventureUnlockService.h"
#include "balance/CardInfoProvider.h"
#include "common/CardType.h"
#include "config/CardsConfig.h"
#include "config/UIButtons.h"
#include "events/EventsService.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/adventure/AdventureModeScene.h"
#include "startup/roots/project/EventsModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "state/GlobalUserDataContainer.h"
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"

namespace tobrins::startup {

AdventureModule::AdventureModule(GameContext& ctx) : ctx_(ctx) {}

AdventureModule::~AdventureModule() = default;

void AdventureModule::BindAdventure() {
    // Made first, because the service below is given the scene.
    adventureModeScene_ = std::make_unique<startup::AdventureModeScene>(ctx_);
    adventureUnlockService_ = std::make_unique<adventure::AdventureUnlockService>();
    adventureService_ = std::make_unique<adventure::AdventureService>(adventure::AdventureService::Services{
        ctx_.Parent().Records().IAdventureProgressProvider(), *adventureModeScene_,
        [] { return events::EventsService::IsMainMode(); },
        [this] { return ctx_.Parent().Records().UserDataContainer().Persistent().ReadOnly().Level(); },
        [this]() -> std::optional<std::int32_t> {
            // Without a rule for the adventure button the result is empty, which a caller can tell
            // from a rule with level 0.
            const config::UIUnlockConfigs& rules = ctx_.Parent().Records().SpecificConfigContainer().UIUnlock;
            const auto rule = rules.find(config::UIButtons::Adventure);
            return rule != rules.end() ? std::optional<std::int32_t>(rule->second.Level) : std::nullopt;
        }});
}

void AdventureModule::SetUnlockDependencies() {
    ProjectContext& project = ctx_.Parent();
    adventure::AdventureUnlockService::Dependencies dependencies;
    dependencies.Progress = &project.Records().IAdventureProgressProvider();
    dependencies.WizardCardId = [this]() -> std::optional<std::string> {
        // The first wizard card in the config's order is the one that counts; with no wizard card
        // there is no id.
        const auto& wizards =
            ctx_.Field().CardInfoProvider().CardsConfig().GetCardsByType(common::CardType::Wizard);
        return wizards.empty() ? std::nullopt : std::optional<std::string>(wizards.front().Id);
    };
    dependencies.PlayerCardLevel = [this](const std::string& id) -> std::optional<std::int32_t> {
        // A card the player does not have gives an empty result rather than level 0, and the
        // container is indexed only after the key is known to exist.
        const userdata::CardContainer& cards = ctx_.Parent().Records().UserDataContainer().CardReadOnly();
        return cards.ContainsKey(id) ? std::optional<std::int32_t>(cards[id].GetLevel()) : std::nullopt;
    };
    dependencies.IsMainMode = [] { return events::EventsService::IsMainMode(); };
    dependencies.StoredLevel = [this] {
        return ctx_.Parent().Records().UserDataContainer().Persistent().ReadOnly().Level();
    };
    // Taken from the event data, since during an event the stored level above is not the main
    // game's.
    dependencies.LevelInMainAtEventStart = [this] {
        return ctx_.Parent().Events().EventsService().EventData().PlayerLevelInMain;
    };
    dependencies.AdventureUnlockLevel = [this] {
        return ctx_.Parent().Records().SpecificConfigContainer().Parameters.AdventureUnlockLevel;
    };
    // Moved in whole, so each dependency has to be set before this line.
    adventureUnlockService_->SetDependencies(std::move(dependencies));
}

}  // namespace tobrins::startup
