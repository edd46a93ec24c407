#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "events/EventRewardsForKeyData.h"
#include "platform/json/OrderedMap.h"
#include "platform/numeric/BigInteger.h"
#include "platform/task/Task.h"

namespace tobrins::common {
class ISpriteProvider;
}
namespace tobrins::config {
struct ChestConfig;
struct EventRewardConfig;
}  // namespace tobrins::config
namespace tobrins::userdata {
class IKeyResourceProvider;
}

namespace tobrins::events {

class EventRewardConfigsProvider;

// The rows of an event's key track as the views show them: what each key threshold of each event
// level gives, with the amount the magic-level bonus makes of it, and whether the player's keys on
// that level reach it. It pays nothing and writes nothing: a level the player never entered reads
// as 0 keys. Without a provider an event has no keys.
class RewardsForKeysService {
public:
    // Level number (level index + 1) to that level's rewards, in track order.
    using RewardsByLevel = platform::json::OrderedMap<std::int32_t, std::vector<EventRewardsForKeyData>>;
    // Level number to that level's key thresholds.
    using KeyIndexes = std::map<std::int32_t, std::vector<std::int32_t>>;

    static constexpr const char* KeyIconName = "game.header-panel.icon.key";
    // Between the base and the bonus in an amount text.
    static constexpr const char* BonusMarkup = "<br><size=75%><color=#fdff6b>+";

    // What the rows read, answered by the game-scene root.
    struct Sources {
        userdata::IKeyResourceProvider* Keys = nullptr;
        // Compiles a line's amount formula (throws when it does not compile).
        std::function<std::function<platform::numeric::BigInteger()>(const std::string&)> ParseAmountFormula;
        // The magic level's event bonus, a fraction.
        std::function<float()> EventBonus;
        // The mode's chest of that id; null when it has none.
        std::function<const config::ChestConfig*(const std::string&)> FindChest;
        // Taken on the first row that needs a sprite and held from then on.
        std::function<std::shared_ptr<const ::tobrins::common::ISpriteProvider>()> Sprites;
        // A duration in seconds, in words with one unit.
        std::function<std::string(std::int64_t)> TimeText;
    };

    RewardsForKeysService() = default;
    explicit RewardsForKeysService(const EventRewardConfigsProvider& rewards) : rewards_(&rewards) {}
    RewardsForKeysService(const EventRewardConfigsProvider& rewards, Sources sources)
        : rewards_(&rewards), sources_(std::move(sources)) {}
    RewardsForKeysService(const RewardsForKeysService&) = delete;
    RewardsForKeysService& operator=(const RewardsForKeysService&) = delete;
    virtual ~RewardsForKeysService() = default;

    // The keys of the whole event.
    virtual std::int32_t MaxKeyCount() const;
    // The keys the levels up to the one of levelIndex offer.
    virtual std::int32_t GetAvailableKeysCountOnLevel(std::int32_t levelIndex) const;

    // Every threshold of every level, one flat list in level and threshold order; complete at
    // once. A line of a kind the track cannot show fails the task.
    virtual platform::task::Task<std::vector<EventRewardsForKeyData>> CreateRewardsForKeyData();
    virtual platform::task::Task<std::vector<EventRewardsForKeyData>> CreateRewardsForKeyData(
        const KeyIndexes& keyIndexes);
    // The same rows by level number.
    virtual platform::task::Task<RewardsByLevel> CreateRewardsForKeyDataByLevel();
    virtual platform::task::Task<RewardsByLevel> CreateRewardsForKeyDataByLevel(const KeyIndexes& keyIndexes);

    // The amount text of a line with the magic-level bonus: the base, then the markup and the
    // bonus when there is one; the bonus is the one the claim pays.
    static std::string AmountWithBonusText(const platform::numeric::BigInteger& base, float eventBonus);

private:
    std::vector<std::vector<EventRewardsForKeyData>> BuildRows(const KeyIndexes& keyIndexes);
    EventRewardsForKeyData BuildRow(std::int32_t level, std::int32_t keyCount,
                                    const config::EventRewardConfig& line);
    std::shared_ptr<const ::tobrins::common::ISpriteProvider> SpriteProvider();

    const EventRewardConfigsProvider* rewards_ = nullptr;
    Sources sources_;
    std::shared_ptr<const ::tobrins::common::ISpriteProvider> sprites_;
};

}  // namespace tobrins::events
