#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "balance/ChestHistoryData.h"
#include "config/ChestConfig.h"
#include "config/ChestRewards.h"
#include "config/ChestScrollsRewardInfo.h"
#include "config/ChestState.h"
#include "config/ElixirRewardInfo.h"
#include "config/GuaranteedCardsRewardInfo.h"
#include "meta/chests/ChestContentViewData.h"
#include "meta/chests/IChestContentInfo.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/PersistentData.h"
#include "userdata/ResourceData.h"

namespace tobrins::config {
class ChestsConfig;
struct CardConfig;
struct EventChestsConfig;
struct ParametersConfig;
struct ShaftBonusLevelMagicDustFormulasConfig;
}  // namespace tobrins::config
namespace tobrins::events {
class EventsService;
}
namespace tobrins::platform::device {
class RandomSource;
}
namespace tobrins::userdata {
class IMechanicsDataProvider;
}  // namespace tobrins::userdata

namespace tobrins::balance {

class CardInfoProvider;
class IChestFormulaInfo;
class IEventChestFormulaInfo;
class MagicLevelInfoProvider;
class RandomCardsService;
class ScrollsInfoProvider;

// What any chest of the mode holds: one opening rolled (elixir, crowns, jettons and scrolls by a
// chance that follows the chest's recent drops, guaranteed and random cards), what it can hold as
// things stand, and the rows that list those possibilities on screen. The magic level adds a
// bonus share to elixir, scrolls and cards, reported apart so that it can be shown.
//
// The drop histories of "chestHistory.json" are its memory: an opening extends them and marks the
// record for saving; a question about what a chest can hold only reads them. A chest whose config
// is missing or whose formulas fail is logged with its id and gives what could be computed; no
// operation throws out to its caller.
class ChestContentInfoService final : public meta::chests::IChestContentInfo {
public:
    // The card ids of one opening: those of the base count, then those the magic level added. An
    // id occurs once per card.
    class ChestCardsReward {
    public:
        // The first baseCount ids go to Base, the next bonusCount to Bonus; ids beyond both are
        // dropped, and fewer ids fill what they can.
        void AddCards(const std::vector<std::string>& ids, std::int32_t baseCount, std::int32_t bonusCount);
        const std::vector<std::string>& Base() const { return base_; }
        const std::vector<std::string>& Bonus() const { return bonus_; }
        // Base followed by Bonus.
        std::vector<std::string> All() const;

    private:
        std::vector<std::string> base_;
        std::vector<std::string> bonus_;
    };

    // The configs are the mode's, filled anew in place by a reload. eventChests answers the running
    // live event's chest additions (none in the main game or before they are loaded); the crown
    // formulas are given only in a live event, so no chest of the main game gives crowns. random
    // draws every fraction of the rolls; it must outlive the service.
    ChestContentInfoService(IChestFormulaInfo& chestFormulas, const MagicLevelInfoProvider& magicLevel,
                            userdata::IUserDataProxy<userdata::PersistentData>& persistent,
                            userdata::IUserDataProxy<userdata::ResourceData>& resources,
                            userdata::IUserDataProxy<ChestHistoryData>& chestHistory,
                            ScrollsInfoProvider& scrolls, const config::ChestsConfig& chests,
                            const config::ParametersConfig& parameters,
                            const config::ShaftBonusLevelMagicDustFormulasConfig& magicDustFormulas,
                            userdata::IMechanicsDataProvider& mechanics, const CardInfoProvider& cards,
                            RandomCardsService& randomCards,
                            std::function<const config::EventChestsConfig*()> eventChests,
                            const events::EventsService& events,
                            const IEventChestFormulaInfo* eventChestFormulas,
                            platform::device::RandomSource& random);
    ~ChestContentInfoService() override;
    ChestContentInfoService(const ChestContentInfoService&) = delete;
    ChestContentInfoService& operator=(const ChestContentInfoService&) = delete;

    // One opening, recorded in the drop histories. The id form finds the chest as the configs map
    // retired ids; without any chest it gives empty rewards (logged).
    config::ChestRewards GetRewards(const std::string& chestId) override;
    config::ChestRewards GetRewards(const config::ChestConfig& chest);

    // What the chest can give the player as things stand. The elixir is one sample, drawn anew on
    // every call.
    config::ChestState GetChestState(const std::string& chestId) override;
    config::ChestState GetChestState(const config::ChestConfig& chest);
    // The same at the player's main-game level while a live event runs. The player's level and the
    // pending changes of the persistent record are as they were afterwards, whatever happened.
    config::ChestState GetChestStateFromMainMode(const std::string& chestId);

    bool CanDropScrolls(const config::ChestConfig& chest);

    // The rows of what a chest can give at random: elixir, jettons, random cards (always), crowns.
    static meta::chests::ChestContentRows GetRandomContent(const config::ChestState& state);
    // The same, the elixir row with the main game's elixir icon.
    static meta::chests::ChestContentRows GetRandomContentForEventRewards(const config::ChestState& state);
    // The rows of what a chest gives for sure: scrolls, then one row per guaranteed card rarity.
    static meta::chests::ChestContentRows GetGuaranteedContent(const config::ChestState& state);

    // The steps the operations above share.
    config::ElixirRewardInfo GetElixirRewardInfo(const config::ChestConfig& chest);
    platform::numeric::BigInteger GetCrownsCount(const std::string& chestId);
    float GetJettonsDropChance(const config::ChestConfig& chest);
    config::ChestScrollsRewardInfo GetScrollsReward(const config::ChestConfig& chest);
    ChestCardsReward GetCardsReward(const config::ChestConfig& chest, std::int32_t slotsTaken);
    float GetMagicDustModifier();
    std::vector<std::string> GetGuaranteedCardsIds(const config::ChestConfig& chest,
                                                   const std::vector<config::CardConfig>& cards,
                                                   const config::GuaranteedCardsRewardInfo& entry);
    std::vector<std::string> GetGuaranteedRareCardsIds(const config::ChestConfig& chest,
                                                       const std::vector<config::CardConfig>& cardsSet,
                                                       std::int32_t count);
    std::vector<std::string> GetGuaranteedUncommonCardsIds(const config::ChestConfig& chest,
                                                           const std::vector<config::CardConfig>& cardsSet,
                                                           std::int32_t count);

private:
    // Nothing, logged, when the mode has no chest at all.
    const config::ChestConfig* FindChest(const std::string& chestId) const;
    bool IsMagicLevelLocked() const;
    // The steps as they fail: the public ones log a failure with the chest and answer nothing.
    config::ElixirRewardInfo ComputeElixirRewardInfo(const config::ChestConfig& chest);
    float ComputeJettonsDropChance(const config::ChestConfig& chest);
    config::ChestScrollsRewardInfo ComputeScrollsReward(const config::ChestConfig& chest);
    std::vector<std::string> GetGuaranteedCardsIdsOrThrow(const config::ChestConfig& chest,
                                                          const std::vector<config::CardConfig>& cards,
                                                          const config::GuaranteedCardsRewardInfo& entry);
    std::vector<std::string> GuaranteedRareCardsIds(const config::ChestConfig& chest,
                                                    const std::vector<config::CardConfig>& cardsSet,
                                                    std::int32_t count);
    std::vector<std::string> GuaranteedUncommonCardsIds(const config::ChestConfig& chest,
                                                        const std::vector<config::CardConfig>& cardsSet,
                                                        std::int32_t count);

    IChestFormulaInfo& chestFormulas_;
    const MagicLevelInfoProvider& magicLevel_;
    userdata::IUserDataProxy<userdata::PersistentData>& persistent_;
    userdata::IUserDataProxy<userdata::ResourceData>& resources_;
    userdata::IUserDataProxy<ChestHistoryData>& chestHistory_;
    ScrollsInfoProvider& scrolls_;
    const config::ChestsConfig& chests_;
    const config::ParametersConfig& parameters_;
    const config::ShaftBonusLevelMagicDustFormulasConfig& magicDustFormulas_;
    userdata::IMechanicsDataProvider& mechanics_;
    const CardInfoProvider& cards_;
    RandomCardsService& randomCards_;
    std::function<const config::EventChestsConfig*()> eventChests_;
    const events::EventsService& events_;
    const IEventChestFormulaInfo* eventChestFormulas_;
    platform::device::RandomSource& random_;
};

}  // namespace tobrins::balance
