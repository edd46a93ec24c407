/*
 * Turns the event's crown reward table into the bracket list that the rating window draws. Build
 * reads the bonus and the table once, walks the brackets in table order and passes each line to
 * RewardOf, which returns a finished reward or nothing. A refused line is dropped without touching
 * its neighbours, so one bad entry does not empty the bracket. Two local helpers map a reward type
 * to its sprite key and parse a duration.
 */
#include "ui/window/events/EventRatingLeaders.h"

#include <charconv>
#include <exception>

#include "balance/IEventCrownRewardFormulaInfo.h"
#include "common/ISpriteProvider.h"
#include "common/UILocale.h"
#include "config/EnumName.h"
#include "events/RewardsForKeysService.h"
#include "platform/log/Logger.h"

namespace tobrins::ui::window::events {
namespace {

using tobrins::config::EventRewardType;

// Must cover every type that reaches the end of RewardOf, since the key goes straight to the
// sprite provider there. Chests and unsupported types return earlier, so that call does not meet
// the null default.
const char* EventRatingLeadersSpriteKey(EventRewardType type) {
    switch (type) {
        case EventRewardType::Gem:
            return "game.header-panel.icon.gem";
        case EventRewardType::Elixir:
            return "main_elixir";
        case EventRewardType::Card:
        case EventRewardType::RandomCard:
            return "random_cards";
        case EventRewardType::MysteryPage:
            return "resource_tome";
        case EventRewardType::RandomScroll:
            return "game.header-panel.icon.scroll";
        case EventRewardType::Crystal:
            return "core_icon_resource_crystall";
        case EventRewardType::TemporaryNoAds:
            return "temporaryNoAds";
        default:
            return nullptr;
    }
}

// The whole text must be one integer that fits 64 bits: "3600" gives 3600, while "3600s", "1.5",
// an empty text or an overflowing number gives 0. Bad input is not reported to the caller.
std::int64_t EventRatingLeadersDuration(const std::string& text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && rest == end ? value : 0;
}

}  // namespace

std::vector<EventRatingLeaderData> EventRatingLeaders::Build() const {
    std::vector<EventRatingLeaderData> brackets;
    // An unset source counts as no bonus, and below as an empty table; calling an empty
    // std::function would throw.
    const float bonus = sources_.eventBonus ? sources_.eventBonus() : 0.0f;
    const tobrins::events::EventRewardConfigsProvider::CrownRewards table =
        sources_.crownRewards ? sources_.crownRewards()
                              : tobrins::events::EventRewardConfigsProvider::CrownRewards{};
    for (const auto& [placement, lines] : table) {
        EventRatingLeaderData bracket;
        bracket.Placement = placement;
        bracket.PlacementIcon =
            sources_.sprites.GetSpriteByKey("EventPlacement_Small_" + std::to_string(placement));
        for (const tobrins::config::EventRewardConfig& line : lines) {
            if (std::optional<EventRatingLeaderRewardData> reward = RewardOf(line, bonus)) {
                bracket.Rewards.push_back(std::move(*reward));
            }
        }
        // Added even when every line was refused, so the bracket keeps its place in the list with
        // no rewards.
        brackets.push_back(std::move(bracket));
    }
    return brackets;
}

std::optional<EventRatingLeaderRewardData> EventRatingLeaders::RewardOf(
    const tobrins::config::EventRewardConfig& line, float eventBonus) const {
    EventRatingLeaderRewardData reward;
    reward.Type = line.Type;
    switch (line.Type) {
        case EventRewardType::Chest: {
            std::optional<tobrins::config::ChestConfig> chest =
                sources_.chest ? sources_.chest(line.Id) : std::nullopt;
            if (!chest) {
                platform::log::Logger::Error("The crown reward chest {} is not in the chest configs",
                                             line.Id);
                return std::nullopt;
            }
            // The name is read before the config is moved into the reward, because the local
            // optional holds only a moved-from config afterwards. Returning here also leaves
            // Sprite unset for a chest.
            reward.Label = chest->ChestNameToken();
            reward.ChestConfig = std::move(chest);
            return reward;
        }
        case EventRewardType::TemporaryNoAds:
            reward.Label = tobrins::common::UILocale::GetAliquotTimeWithWords(
                EventRatingLeadersDuration(line.Amount), 1);
            break;
        case EventRewardType::Gem:
        case EventRewardType::Elixir:
        case EventRewardType::Card:
        case EventRewardType::MysteryPage:
        case EventRewardType::RandomScroll:
        case EventRewardType::Crystal:
        case EventRewardType::RandomCard:
            // Parsing the formula and running it both happen inside the try, so a std::exception
            // from either costs only this line.
            try {
                // The key rows' text, whose bonus is the one the claim pays.
                reward.Label = tobrins::events::RewardsForKeysService::AmountWithBonusText(
                    sources_.formulas.ParseAmountFormula(line.Amount)(), eventBonus);
            } catch (const std::exception& error) {
                platform::log::Logger::Error("The crown reward amount \"{}\" of {} does not compute: {}",
                                             line.Amount, tobrins::config::EnumName::Of(line.Type),
                                             error.what());
                return std::nullopt;
            }
            break;
        default:
            platform::log::Logger::Error("Unsupported event reward {}",
                                         tobrins::config::EnumName::Of(line.Type));
            return std::nullopt;
    }
    reward.Sprite = sources_.sprites.GetSpriteByKey(EventRatingLeadersSpriteKey(line.Type));
    return reward;
}

}  // namespace tobrins::ui::window::events
