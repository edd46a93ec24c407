#pragma once

#include <string>

#include "config/UniversalRewardType.h"
#include "platform/numeric/BigInteger.h"
#include "ui/popup/rewards/RewardItem.h"

namespace tobrins::ui::popup::rewards {

// Builds the hidden reward items of the reward popups.
class RewardViewCreator {
public:
    // "+" and the readable amount, the icon of spriteKey and the kind's name token.
    RewardItem CreateResourceItem(const platform::numeric::BigInteger& amount, const std::string& spriteKey,
                                  config::UniversalRewardType kind) const;
    // The same with a name token of its own.
    RewardItem CreateResourceItem(config::UniversalRewardType kind,
                                  const platform::numeric::BigInteger& amount, const std::string& spriteKey,
                                  const std::string& nameKey) const;
    RewardItem CreatePortraitItem(config::UniversalRewardType kind, const std::string& amountText,
                                  const std::string& spriteKey, const std::string& nameKey) const;
    // The amount is the locale text "MiniGame_WorkerLevel" of the readable level.
    RewardItem CreateWorkerItem(const platform::numeric::BigInteger& level, const std::string& spriteKey,
                                const std::string& nameKey) const;
    RewardItem CreateCardItem(const std::string& cardId, const platform::numeric::BigInteger& amount) const;
    RewardItem CreatePremiumPassItem(config::UniversalRewardType kind, const std::string& spriteKey,
                                     const std::string& amountText, const std::string& nameKey) const;
};

}  // namespace tobrins::ui::popup::rewards
