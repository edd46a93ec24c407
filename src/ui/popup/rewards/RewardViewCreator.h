#pragma once

#include <memory>
#include <string>

#include "config/UniversalRewardType.h"
#include "platform/numeric/BigInteger.h"
#include "ui/popup/rewards/RewardItem.h"

namespace tobrins::balance {
class CardInfoProvider;
}
namespace tobrins::common {
class ISpriteProvider;
}
namespace tobrins::platform::engine {
class GameObject;
class Scene;
}  // namespace tobrins::platform::engine
namespace tobrins::ui::popup::rewards {

class UIViewTemplateProvider;

// Builds the reward items of the reward windows: first as descriptions (what a view will show),
// then, with the shared view templates, as hidden views the caller hands to a window.
class RewardViewCreator {
public:
    // A card item's view is the card view at this scale.
    static constexpr float CardRewardScale = 0.8f;

    // Descriptions only: CreateView makes nothing.
    RewardViewCreator() = default;
    RewardViewCreator(std::shared_ptr<const UIViewTemplateProvider> templates,
                      std::shared_ptr<const tobrins::common::ISpriteProvider> sprites,
                      const balance::CardInfoProvider* cards);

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

    // The item's view, made hidden at the top of the scene: a card view at CardRewardScale showing
    // the copies given, in its info look, or a portrait item. None, logged, without templates, for a
    // card the cards config does not know, or when the template cannot be made.
    std::shared_ptr<platform::engine::GameObject> CreateView(const RewardItem& item,
                                                             platform::engine::Scene& scene) const;

private:
    std::shared_ptr<platform::engine::GameObject> CreateCardView(const RewardItem& item,
                                                                 platform::engine::Scene& scene) const;
    std::shared_ptr<platform::engine::GameObject> CreatePortraitView(const RewardItem& item,
                                                                     platform::engine::Scene& scene) const;

    std::shared_ptr<const UIViewTemplateProvider> templates_;
    std::shared_ptr<const tobrins::common::ISpriteProvider> sprites_;
    const balance::CardInfoProvider* cards_ = nullptr;
};

}  // namespace tobrins::ui::popup::rewards
