/*
 * Pays one chest at a time: Open finds the chest's config, takes the given contents or rolls new
 * ones, checks their cards and passes them to Grant. The checks come before the first write
 * because the writes go to several separate services and nothing here takes one back. Grant sends
 * the base part and the optional bonus part through the same GrantPart, then reports the scrolls.
 */
#include "meta/chests/ChestOpening.h"

#include <stdexcept>
#include <utility>

#include "ads/INoAdsService.h"
#include "analytics/MiniGameCoinSource.h"
#include "config/CardsConfig.h"
#include "config/ChestConfigExtensions.h"
#include "config/ChestRewardsExtensions.h"
#include "config/ChestsConfig.h"
#include "meta/chests/IChestContentInfo.h"
#include "meta/rewards/ResourceGiver.h"
#include "userdata/CardContainer.h"
#include "userdata/ICrownResourceProvider.h"
#include "userdata/ResourceGiverData.h"

namespace tobrins::meta::chests {

using platform::numeric::BigInteger;

namespace chest_opening_detail {

// Checked at the moment of use, so a null service matters only to a chest that needs it: one
// without crowns is paid even if Crowns is null.
template <typename T>
T& Required(T* service, const char* name) {
    if (service == nullptr) {
        throw std::logic_error(std::string("Chests> the chest service has no ") + name);
    }
    return *service;
}

userdata::ResourceGiverData GiverData(const BigInteger& amount, const std::string& id,
                                      ::tobrins::common::ChestSource source, bool withSound) {
    userdata::ResourceGiverData data;
    data.Amount = amount;
    data.Source = id;
    data.ChestSource = source;
    data.IsWithSound = withSound;
    return data;
}

}  // namespace chest_opening_detail

ChestOpening::ChestOpening(Services services) : services_(std::move(services)) {}

const config::ChestConfig& ChestOpening::GetChest(const std::string& id) const {
    // The returned reference points into the config, which a reload refills in place, so use it at
    // once; Open copies the chest into its result.
    const config::ChestsConfig& chests = chest_opening_detail::Required(services_.Chests, "chests config");
    const config::ChestConfig* chest = config::ChestConfigExtensions::Get(chests, id);
    if (chest == nullptr) {
        throw std::invalid_argument("Chests> no chest \"" + id + "\" in the mode's chests");
    }
    return *chest;
}

config::ChestRewards ChestOpening::ContentsOf(const config::ChestConfig& chest,
                                              const std::optional<config::ChestRewards>& rewards) const {
    // Given rewards are copied and Contents is not asked, so no roll is made or recorded for them.
    return rewards.has_value()
               ? *rewards
               : chest_opening_detail::Required(services_.Contents, "chest contents").GetRewards(chest.Id);
}

ChestOpenData ChestOpening::Open(const std::string& id, ::tobrins::common::ChestSource source,
                                 const std::optional<config::ChestRewards>& rewards) {
    const config::ChestConfig& chest = GetChest(id);
    config::ChestRewards contents = ContentsOf(chest, rewards);
    // Both parts are checked before either is granted; otherwise an unknown card in the bonus
    // would throw with the base part already paid.
    CheckCardsKnown(config::ChestRewardsExtensions::GetBaseRewards(contents));
    if (contents.BonusRewards.has_value()) {
        CheckCardsKnown(*contents.BonusRewards);
    }
    Grant(contents, id, source);
    return {chest, std::move(contents), source};
}

void ChestOpening::CheckCardsKnown(const config::ChestRewardsBase& part) const {
    if (part.Cards.empty()) {
        return;
    }
    const config::CardsConfig* cards = services_.CardsConfig ? services_.CardsConfig() : nullptr;
    for (const auto& entry : part.Cards) {
        // Without a cards config every card counts as unknown, while a part with no cards has
        // already returned and needs no config.
        if (cards == nullptr || cards->GetCard(entry.first) == nullptr) {
            throw std::out_of_range("Chests> the card \"" + entry.first + "\" is not in the cards config");
        }
    }
}

void ChestOpening::Grant(const config::ChestRewards& contents, const std::string& id,
                         ::tobrins::common::ChestSource source) {
    // The parts are written separately: 100 crowns in the base and 20 in the bonus make two
    // increments, 100 and then 20.
    GrantPart(config::ChestRewardsExtensions::GetBaseRewards(contents), id, source);
    if (contents.BonusRewards.has_value()) {
        GrantPart(*contents.BonusRewards, id, source);
    }
    rewards::ResourceGiver& giver = chest_opening_detail::Required(services_.Giver, "resource giver");
    // GrantPart gives scrolls without analytics, so they are reported here from the contents' own
    // Scrolls, one call per entry, after both parts are written.
    for (const auto& [type, amount] : contents.Scrolls) {
        giver.SendScrollsAnalytics(chest_opening_detail::GiverData(amount, id, source, false), type);
    }
}

void ChestOpening::GrantPart(const config::ChestRewardsBase& part, const std::string& id,
                             ::tobrins::common::ChestSource source) {
    rewards::ResourceGiver& giver = chest_opening_detail::Required(services_.Giver, "resource giver");
    // Zero amounts are skipped, so they neither write a record nor require the service behind
    // them.
    if (part.Crowns > BigInteger(0)) {
        chest_opening_detail::Required(services_.Crowns, "crowns")
            .CrownResource()
            .ReadWrite()
            .IncrementWithRedraw(part.Crowns, true);
    }
    if (part.Elixirs > BigInteger(0)) {
        giver.GiveElixir(chest_opening_detail::GiverData(part.Elixirs, id, source, true));
    }
    if (part.Jettons > BigInteger(0)) {
        giver.GiveJetton(chest_opening_detail::GiverData(part.Jettons, id, source, true),
                         analytics::MiniGameCoinSource::Undefined);
    }
    if (part.TemporaryNoAdsDurationSeconds > 0) {
        chest_opening_detail::Required(services_.NoAds, "no-ads service")
            .DisableAdsTemporary(part.TemporaryNoAdsDurationSeconds);
    }
    if (!part.Cards.empty()) {
        userdata::CardContainer* cards = services_.Cards ? services_.Cards() : nullptr;
        for (const auto& [cardId, copies] : part.Cards) {
            chest_opening_detail::Required(cards, "card container").AddValueToCard(cardId, copies, id);
        }
    }
    for (const auto& [type, amount] : part.Scrolls) {
        giver.GiveScrollsWithoutAnalytics(chest_opening_detail::GiverData(amount, id, source, false), type);
    }
}

}  // namespace tobrins::meta::chests
