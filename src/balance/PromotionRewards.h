/*
 * Holds the data of converted content lines, with the concrete type telling the kinds of reward
 * apart. The reward kind goes to the base class through inherited constructors, while the fields
 * declared here are filled in after construction, so a fresh object has zero amounts and empty
 * ids. Resource-like rewards share one base and card rewards another; chests, ad removal and daily
 * packs derive straight from the common base.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "balance/BasePromotionReward.h"
#include "common/RareItemType.h"
#include "common/RarityType.h"

// The reward classes of promotion offers, one per kind of content line.
namespace tobrins::balance {

// Chest, card and daily rewards declare an Amount of their own and do not derive from this class,
// so a cast to it does not find them.
class ResourcePromotionReward : public BasePromotionReward {
public:
    using BasePromotionReward::BasePromotionReward;
    std::int64_t Amount = 0;
};

// Adds no data to its base; only the type and the kind given to the constructor set it apart. The
// same goes for the resource classes that follow, down to TemporaryNoAdsPromotionReward.
class GemPromotionReward final : public ResourcePromotionReward {
public:
    using ResourcePromotionReward::ResourcePromotionReward;
};
class ElixirPromotionReward final : public ResourcePromotionReward {
public:
    using ResourcePromotionReward::ResourcePromotionReward;
};
class CoinPromotionReward final : public ResourcePromotionReward {
public:
    using ResourcePromotionReward::ResourcePromotionReward;
};
class CrystalPromotionReward final : public ResourcePromotionReward {
public:
    using ResourcePromotionReward::ResourcePromotionReward;
};
class JettonPromotionReward final : public ResourcePromotionReward {
public:
    using ResourcePromotionReward::ResourcePromotionReward;
};
class WorkerPromotionReward final : public ResourcePromotionReward {
public:
    using ResourcePromotionReward::ResourcePromotionReward;
};
class DynamitePromotionReward final : public ResourcePromotionReward {
public:
    using ResourcePromotionReward::ResourcePromotionReward;
};
class MysteryPagePromotionReward final : public ResourcePromotionReward {
public:
    using ResourcePromotionReward::ResourcePromotionReward;
};
class RandomScrollPromotionReward final : public ResourcePromotionReward {
public:
    using ResourcePromotionReward::ResourcePromotionReward;
};
class TemporaryNoAdsPromotionReward final : public ResourcePromotionReward {
public:
    using ResourcePromotionReward::ResourcePromotionReward;
};

// A scroll of one rare-item kind, shown with that kind's big scroll icon and title.
class ScrollPromotionReward final : public ResourcePromotionReward {
public:
    using ResourcePromotionReward::ResourcePromotionReward;
    std::string IconName() const override;
    std::string PromotionBoughtIconName() const override;
    std::string LocaleToken() const override;

    // Stays Undefined until the conversion copies the line's ScrollType in.
    common::RareItemType RareItemType = common::RareItemType::Undefined;
};

class TimePotionPromotionReward final : public ResourcePromotionReward {
public:
    using ResourcePromotionReward::ResourcePromotionReward;
    // Empty when the content line names no slot.
    std::string SlotId;
};

// Carries no amount, so whatever the line's formula gives is not kept.
class NoAdsPromotionReward final : public BasePromotionReward {
public:
    using BasePromotionReward::BasePromotionReward;
};

class ChestPromotionReward final : public BasePromotionReward {
public:
    using BasePromotionReward::BasePromotionReward;
    std::string Id;
    std::int64_t Amount = 0;
};

// Left open for the two card variants below, so a cast to this class matches them as well; test
// for the variants first where the difference matters.
class CardPromotionReward : public BasePromotionReward {
public:
    using BasePromotionReward::BasePromotionReward;
    std::string Id;
    std::int64_t Amount = 0;
};

// Here Id is the card chosen for the promotion, not one named by the content line, and is empty
// when none was chosen.
class RequiredSpecificCardPromotionReward final : public CardPromotionReward {
public:
    using CardPromotionReward::CardPromotionReward;
};

// The conversion leaves the inherited Id empty: it draws no card and passes on just the rarity and
// the number of cards.
class RandomCardPromotionReward final : public CardPromotionReward {
public:
    using CardPromotionReward::CardPromotionReward;
    common::RarityType Rarity = common::RarityType::Common;
};

// A daily-rewards pack: its rewards are paid once a day for `Amount` days.
class PromotionDailyReward final : public BasePromotionReward {
public:
    using BasePromotionReward::BasePromotionReward;
    std::string Id;
    // Counts days, not items; 0 when the pack was not found.
    std::int64_t Amount = 0;
    // The content of a single day, not one entry per day: a pack of two lines over 7 days has two
    // entries here and an Amount of 7.
    std::vector<std::shared_ptr<BasePromotionReward>> RewardsPerDay;
};

}  // namespace tobrins::balance
