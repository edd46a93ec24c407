#pragma once

#include <functional>
#include <optional>
#include <string>

#include "common/ChestSource.h"
#include "config/ChestRewards.h"
#include "meta/chests/ChestOpenData.h"

namespace tobrins::ads {
class INoAdsService;
}
namespace tobrins::config {
class CardsConfig;
struct ChestConfig;
struct ChestRewardsBase;
class ChestsConfig;
}  // namespace tobrins::config
namespace tobrins::meta::rewards {
class ResourceGiver;
}
namespace tobrins::userdata {
class CardContainer;
class ICrownResourceProvider;
}  // namespace tobrins::userdata

namespace tobrins::meta::chests {

class IChestContentInfo;

// What opening a chest pays: its contents, rolled unless they are given, written part by part into
// the player's records. The chest service (ChestService) opens through this and announces what was
// paid; the opening popups and their item views are the interface's. Built once per game scene; no
// state.
class ChestOpening {
public:
    // What the opening writes through and reads; each is required, and a missing one throws
    // std::logic_error when a chest needs it.
    struct Services {
        // The current mode's chests (a reload fills them anew in place).
        const config::ChestsConfig* Chests = nullptr;
        IChestContentInfo* Contents = nullptr;
        rewards::ResourceGiver* Giver = nullptr;
        userdata::ICrownResourceProvider* Crowns = nullptr;
        ads::INoAdsService* NoAds = nullptr;
        // The cards of the current mode, asked at each opening (the record lives across reloads).
        std::function<userdata::CardContainer*()> Cards;
        // The cards' configs, which every card a chest pays must be in.
        std::function<const config::CardsConfig*()> CardsConfig;
    };

    explicit ChestOpening(Services services);
    ChestOpening(const ChestOpening&) = delete;
    ChestOpening& operator=(const ChestOpening&) = delete;

    // The chest of the mode's chests; std::invalid_argument for an id they do not know.
    const config::ChestConfig& GetChest(const std::string& id) const;
    // The contents of one opening: rewards when given, else a roll of the chest's contents.
    config::ChestRewards ContentsOf(const config::ChestConfig& chest,
                                    const std::optional<config::ChestRewards>& rewards) const;
    // The whole opening: the chest, its contents (rolled unless rewards are given) checked and then
    // granted. A chest the mode's chests do not know (std::invalid_argument) or a card the cards'
    // configs do not know (std::out_of_range) throws before anything is granted, so that a retry
    // cannot pay a part twice.
    ChestOpenData Open(const std::string& id, ::tobrins::common::ChestSource source,
                       const std::optional<config::ChestRewards>& rewards);
    // Writes the base part of contents, then its bonus part, into the records, and sends the
    // analytics of its scrolls; id and source name the chest in what is written.
    void Grant(const config::ChestRewards& contents, const std::string& id,
               ::tobrins::common::ChestSource source);

private:
    void CheckCardsKnown(const config::ChestRewardsBase& part) const;
    void GrantPart(const config::ChestRewardsBase& part, const std::string& id,
                   ::tobrins::common::ChestSource source);

    Services services_;
};

}  // namespace tobrins::meta::chests
