/*
 * Gathers what the chest view needs to describe one chest. The state is fetched once and feeds
 * both the guaranteed and the random contents, so the two lists rest on the same state. Only a
 * failed chest lookup yields no result; an unset state or bonus source leaves a default state or a
 * bonus of 0.
 */
#include "ui/popup/chestinfo/ChestInfoSources.h"

#include "balance/ChestContentInfoService.h"
#include "config/ChestConfigExtensions.h"
#include "config/ChestsConfig.h"
#include "platform/log/Logger.h"

namespace tobrins::ui::popup::chestinfo {

std::optional<window::chest::ChestUiView::ViewData> ChestInfoSources::Describe(const std::string& chestId,
                                                                               Level level,
                                                                               bool forEventRewards) const {
    // Unset Chests end in the same logged error as an id that is not found.
    const config::ChestConfig* chest =
        Chests != nullptr ? config::ChestConfigExtensions::Get(*Chests, chestId) : nullptr;
    if (chest == nullptr) {
        platform::log::Logger::Error("Chests> No chest \"{}\" to show in the mode's chests", chestId);
        return std::nullopt;
    }
    const StateOf& stateOf = level == Level::MainGame && StateFromMainMode ? StateFromMainMode : State;
    // Asks by the found chest's own id, which can differ from chestId.
    const config::ChestState state = stateOf ? stateOf(chest->Id) : config::ChestState{};

    window::chest::ChestUiView::ViewData data;
    data.ChestConfig = *chest;
    data.MagicLevelChestBonus = MagicLevelChestBonus ? MagicLevelChestBonus() : 0.0f;
    data.GuaranteedInfo = balance::ChestContentInfoService::GetGuaranteedContent(state);
    data.RandomInfo = forEventRewards
                          ? balance::ChestContentInfoService::GetRandomContentForEventRewards(state)
                          : balance::ChestContentInfoService::GetRandomContent(state);
    return data;
}

}  // namespace tobrins::ui::popup::chestinfo
