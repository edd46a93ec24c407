#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/numeric/BigInteger.h"
#include "ui/popup/eventrewards/IRewardStage.h"
#include "ui/popup/rewards/RewardItem.h"

namespace tobrins::platform::engine {
class GameObject;
}

namespace tobrins::ui::popup::eventrewards {

// Everything the end-of-event rewards popup shows, filled by the claim once it has paid it all.
struct EventRewardsInfo {
    using Stages = std::vector<std::shared_ptr<const IRewardStage>>;
    using Objects = std::vector<std::shared_ptr<platform::engine::GameObject>>;

    Stages KeyRewards;
    // Empty when no crown reward was paid.
    Stages CrownRewards;
    // The player's final place (1 is the best).
    std::int32_t Rating = 0;
    // The key of the crown bracket that holds Rating; 0 when no bracket does.
    std::int32_t Placement = 0;
    std::int32_t MagicLevel = 0;
    // A fraction, shown in per cent.
    float MagicBonus = 0.0f;
    // The hidden views of what the magic-level bonus added to each list.
    Objects KeyRewardsBonus;
    Objects CrownRewardsBonus;
    // What those views show, in the same order (the views are made from them).
    std::vector<rewards::RewardItem> KeyRewardsBonusItems;
    std::vector<rewards::RewardItem> CrownRewardsBonusItems;
    // The compasses among the key rewards; the popup does not show it, the claim's listeners read
    // it.
    platform::numeric::BigInteger CompassesTotal;
    // The keys and crowns the claim spent, as they were before it reset them.
    platform::numeric::BigInteger CollectedKeys;
    platform::numeric::BigInteger CollectedCrowns;
};

}  // namespace tobrins::ui::popup::eventrewards
