/*
 * Turns the event's key-reward table into finished display rows. The four public creators meet in
 * BuildRows, which finds the reward line of each requested threshold and passes it to BuildRow for
 * texts, icons and the reached flag. All of this runs inside the call, and the finished rows or
 * the exception are then wrapped in a completed task. The cached sprite provider is the one member
 * that building rows changes.
 */
#include "events/RewardsForKeysService.h"

#include <charconv>
#include <limits>
#include <stdexcept>
#include <string_view>

#include "common/BigIntExtensions.h"
#include "common/ChestVisualType.h"
#include "common/ISpriteProvider.h"
#include "common/RarityTypeExtensions.h"
#include "config/ChestConfig.h"
#include "config/ChestExtensions.h"
#include "config/EnumName.h"
#include "config/EventKeyRewards.h"
#include "config/EventRewardConfig.h"
#include "events/EventBonusAmount.h"
#include "events/EventRewardConfigsProvider.h"
#include "platform/log/Logger.h"
#include "userdata/IKeyResourceProvider.h"
#include "userdata/KeyResource.h"

namespace tobrins::events {

namespace {

// Succeeds only when the number takes up the whole text: "3600" parses, while "12K" stops at the K
// and fails. In that failing case from_chars has already written 12 to value, so callers must go
// by the result and not by what value holds. An overflowing number fails too and leaves value as
// it was.
template <typename T>
bool ParseRewardsForKeysWhole(std::string_view text, T& value) {
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    return error == std::errc{} && last == end && !text.empty();
}

// Card and Chest fall to the null default because BuildRow handles them before calling here. A
// null must not reach its sprite lambda, whose string_view parameter cannot be built from one, so
// a type newly accepted by BuildRow's amount switch needs a case here as well.
const char* RewardsForKeysIconOf(config::EventRewardType type) {
    switch (type) {
        case config::EventRewardType::Gem:
            return "game.header-panel.icon.gem";
        case config::EventRewardType::Elixir:
            return "main_elixir";
        case config::EventRewardType::MysteryPage:
            return "resource_tome";
        case config::EventRewardType::RandomScroll:
            return "game.header-panel.icon.scroll";
        case config::EventRewardType::Crystal:
            return "core_icon_resource_crystall";
        case config::EventRewardType::RandomCard:
            return "random_cards";
        case config::EventRewardType::TemporaryNoAds:
            return "temporaryNoAds";
        case config::EventRewardType::Compass:
            return "compassIcon";
        default:
            return nullptr;
    }
}

}  // namespace

std::int32_t RewardsForKeysService::MaxKeyCount() const {
    return rewards_ != nullptr ? rewards_->KeysCount() : 0;
}

std::int32_t RewardsForKeysService::GetAvailableKeysCountOnLevel(std::int32_t levelIndex) const {
    return rewards_ != nullptr ? rewards_->GetAvailableKeysCountOnLevel(levelIndex) : 0;
}

platform::task::Task<std::vector<EventRewardsForKeyData>> RewardsForKeysService::CreateRewardsForKeyData() {
    // The temporary map is enough for the reference parameter, since the overload has built all
    // rows by the time it returns its task.
    return CreateRewardsForKeyData(rewards_ != nullptr ? rewards_->AllKeysIndexes() : KeyIndexes{});
}

platform::task::Task<std::vector<EventRewardsForKeyData>> RewardsForKeysService::CreateRewardsForKeyData(
    const KeyIndexes& keyIndexes) {
    using Result = std::vector<EventRewardsForKeyData>;
    // Callers see a missing table entry or an unsupported reward through the task, not as an
    // exception thrown from this call.
    try {
        Result rows;
        for (std::vector<EventRewardsForKeyData>& level : BuildRows(keyIndexes)) {
            for (EventRewardsForKeyData& row : level) {
                rows.push_back(std::move(row));
            }
        }
        return platform::task::Task<Result>::FromResult(std::move(rows));
    } catch (...) {
        return platform::task::Task<Result>::FromException(std::current_exception());
    }
}

platform::task::Task<RewardsForKeysService::RewardsByLevel>
RewardsForKeysService::CreateRewardsForKeyDataByLevel() {
    return CreateRewardsForKeyDataByLevel(rewards_ != nullptr ? rewards_->AllKeysIndexes() : KeyIndexes{});
}

platform::task::Task<RewardsForKeysService::RewardsByLevel>
RewardsForKeysService::CreateRewardsForKeyDataByLevel(const KeyIndexes& keyIndexes) {
    try {
        RewardsByLevel result;
        std::vector<std::vector<EventRewardsForKeyData>> rows = BuildRows(keyIndexes);
        std::size_t index = 0;
        // BuildRows returns one list per level in this same map order, so the position alone pairs
        // them: for levels 1 and 3, rows[0] goes to level 1 and rows[1] to level 3.
        for (const auto& [level, thresholds] : keyIndexes) {
            result.insert_or_assign(level, std::move(rows[index++]));
        }
        return platform::task::Task<RewardsByLevel>::FromResult(std::move(result));
    } catch (...) {
        return platform::task::Task<RewardsByLevel>::FromException(std::current_exception());
    }
}

std::string RewardsForKeysService::AmountWithBonusText(const platform::numeric::BigInteger& base,
                                                       float eventBonus) {
    using ::tobrins::common::BigIntExtensions;
    const platform::numeric::BigInteger bonus = EventBonusAmount::BonusOf(base, eventBonus);
    // The fraction, not the computed bonus, decides the form. With no positive fraction, base and
    // bonus are added and shown as a single figure without markup.
    if (eventBonus > 0.0f) {
        return BigIntExtensions::ToReadable(base) + BonusMarkup + BigIntExtensions::ToReadable(bonus);
    }
    return BigIntExtensions::ToReadable(base + bonus);
}

std::vector<std::vector<EventRewardsForKeyData>> RewardsForKeysService::BuildRows(
    const KeyIndexes& keyIndexes) {
    std::vector<std::vector<EventRewardsForKeyData>> result;
    // Returning here spares the provider from building its table when nothing is asked for.
    if (keyIndexes.empty()) {
        return result;
    }
    // Fetched once: the provider builds the table anew on each request.
    const config::EventKeyRewards table =
        rewards_ != nullptr ? rewards_->EventKeyRewards() : config::EventKeyRewards{};
    for (const auto& [level, thresholds] : keyIndexes) {
        const auto levelRewards = table.find(level);
        // A requested level or threshold that the table lacks aborts the whole build, so callers
        // get either every row or none. Without a provider the table is empty, and the first
        // requested level ends here.
        if (levelRewards == table.end()) {
            throw std::out_of_range("RewardsForKeysService> no key rewards for level " +
                                    std::to_string(level));
        }
        // Added before the thresholds are read, so that a level with no thresholds still holds its
        // place in the result; CreateRewardsForKeyDataByLevel relies on that.
        std::vector<EventRewardsForKeyData>& rows = result.emplace_back();
        for (const std::int32_t keyCount : thresholds) {
            const auto line = levelRewards->second.find(keyCount);
            if (line == levelRewards->second.end()) {
                throw std::out_of_range("RewardsForKeysService> no key reward for " +
                                        std::to_string(keyCount) + " keys on level " + std::to_string(level));
            }
            rows.push_back(BuildRow(level, keyCount, line->second));
        }
    }
    return result;
}

EventRewardsForKeyData RewardsForKeysService::BuildRow(std::int32_t level, std::int32_t keyCount,
                                                       const config::EventRewardConfig& line) {
    using config::EventRewardType;
    using ::tobrins::common::BigIntExtensions;
    // Kept as a lambda because only some kinds hold a formula in Amount; chests and TemporaryNoAds
    // never reach the parser. A missing parser or an empty compiled formula counts as 0.
    const auto evaluate = [this, &line] {
        if (!sources_.ParseAmountFormula) {
            return platform::numeric::BigInteger(0);
        }
        const std::function<platform::numeric::BigInteger()> amount =
            sources_.ParseAmountFormula(line.Amount);
        return amount ? amount() : platform::numeric::BigInteger(0);
    };
    const float eventBonus = sources_.EventBonus ? sources_.EventBonus() : 0.0f;

    std::string amountText;
    // Settles the amount text and rejects unsupported kinds before any of the row is filled.
    // Compass amounts are evaluated but take no event bonus.
    switch (line.Type) {
        case EventRewardType::Gem:
        case EventRewardType::Elixir:
        case EventRewardType::Card:
        case EventRewardType::MysteryPage:
        case EventRewardType::RandomScroll:
        case EventRewardType::Crystal:
        case EventRewardType::RandomCard:
            amountText = AmountWithBonusText(evaluate(), eventBonus);
            break;
        case EventRewardType::Compass:
            amountText = BigIntExtensions::ToReadable(evaluate());
            break;
        case EventRewardType::TemporaryNoAds:
            // Stays the raw number of seconds, which is parsed again below for both the label and
            // RewardAmount.
            amountText = line.Amount;
            break;
        case EventRewardType::Chest:
            amountText = "1";
            break;
        default:
            throw std::invalid_argument("Unsupported reward for event. " + config::EnumName::Of(line.Type));
    }

    EventRewardsForKeyData row;
    row.Type = line.Type;
    row.KeyCount = keyCount;
    row.Level = level;
    // A default that stands for most kinds; a chest that is found and TemporaryNoAds replace it
    // further down.
    row.Label = amountText;
    const std::shared_ptr<const ::tobrins::common::ISpriteProvider> sprites = SpriteProvider();
    const auto sprite = [&sprites](std::string_view key) -> std::optional<platform::assets::Sprite> {
        return sprites != nullptr ? sprites->GetSpriteByKey(key) : std::nullopt;
    };
    if (line.Type == EventRewardType::Chest) {
        // An unknown chest id does not fail the build: the row keeps the label "1", gets neither
        // config nor icon, and the error is logged.
        const config::ChestConfig* chest = sources_.FindChest ? sources_.FindChest(line.Id) : nullptr;
        if (chest != nullptr) {
            row.ChestConfig = *chest;
            row.Label = config::ChestExtensions::GetNameToken(chest->Type);
        } else {
            platform::log::Logger::Error("RewardsForKeysService> no chest \"{}\" for {} keys on level {}",
                                         line.Id, keyCount, level);
        }
    } else if (line.Type == EventRewardType::Card) {
        row.RewardIcon = sprite(::tobrins::common::RarityTypeExtensions::CardIconName(line.Rarity));
    } else {
        row.RewardIcon = sprite(RewardsForKeysIconOf(line.Type));
    }
    if (line.Type == EventRewardType::TemporaryNoAds) {
        std::int64_t seconds = 0;
        // An amount that is not a whole number is shown as a duration of 0 seconds.
        if (!ParseRewardsForKeysWhole(line.Amount, seconds)) {
            seconds = 0;
        }
        row.Label = sources_.TimeText ? sources_.TimeText(seconds) : std::to_string(seconds);
    }
    row.KeyIcon = sprite(KeyIconName);

    // Read only: a level the player never entered counts as none reached, and stays unwritten.
    platform::numeric::BigInteger keys(0);
    if (sources_.Keys != nullptr) {
        const auto& byLevel = sources_.Keys->KeyResource().ReadOnly().Data().KeysByLevel;
        if (const auto found = byLevel.find(level); found != byLevel.end()) {
            keys = found->second;
        }
    }
    // Reaching the threshold exactly is enough: with 50 keys a threshold of 50 is reached, with 49
    // it is not. A threshold of 0 is reached even on a level never entered.
    row.IsReached = keys >= platform::numeric::BigInteger(keyCount);
    std::int32_t amount = 0;
    // Filled only when the entire amount text is a plain number within 32 bits: a chest's "1"
    // gives 1 and a TemporaryNoAds "3600" gives 3600. A text carrying the bonus markup does not
    // parse and gives 0.
    row.RewardAmount = ParseRewardsForKeysWhole(amountText, amount) ? amount : 0;
    return row;
}

std::shared_ptr<const ::tobrins::common::ISpriteProvider> RewardsForKeysService::SpriteProvider() {
    // Only a provider that was really obtained is kept; if the source answers null, the next row
    // asks again.
    if (sprites_ == nullptr && sources_.Sprites) {
        sprites_ = sources_.Sprites();
    }
    return sprites_;
}

}  // namespace tobrins::events
