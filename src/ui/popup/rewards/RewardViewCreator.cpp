#include "ui/popup/rewards/RewardViewCreator.h"

#include "balance/UniversalRewardTypeExtensions.h"
#include "common/BigIntExtensions.h"
#include "common/ISpriteProvider.h"
#include "platform/engine/GameObject.h"
#include "ui/common/UIViewTemplateProvider.h"

#include <utility>

namespace tobrins::ui::popup::rewards {

RewardItem RewardViewCreator::CreateResourceItem(const platform::numeric::BigInteger& amount,
                                                 const std::string& spriteKey,
                                                 config::UniversalRewardType kind) const {
    return CreateResourceItem(kind, amount, spriteKey,
                              balance::UniversalRewardTypeExtensions::ToName(kind).value_or(""));
}

RewardItem RewardViewCreator::CreateResourceItem(config::UniversalRewardType kind,
                                                 const platform::numeric::BigInteger& amount,
                                                 const std::string& spriteKey,
                                                 const std::string& nameKey) const {
    return CreatePortraitItem(kind, "+" + tobrins::common::BigIntExtensions::ToReadable(amount), spriteKey,
                              nameKey);
}

RewardItem RewardViewCreator::CreatePortraitItem(config::UniversalRewardType kind,
                                                 const std::string& amountText, const std::string& spriteKey,
                                                 const std::string& nameKey) const {
    RewardItem item;
    item.Kind = RewardItem::Template::Portrait;
    item.Type = kind;
    item.AmountText = amountText;
    item.SpriteKey = spriteKey;
    item.NameKey = nameKey;
    return item;
}

RewardItem RewardViewCreator::CreateWorkerItem(const platform::numeric::BigInteger& level,
                                               const std::string& spriteKey,
                                               const std::string& nameKey) const {
    RewardItem item;
    item.Kind = RewardItem::Template::Worker;
    item.Type = config::UniversalRewardType::Worker;
    item.AmountText = tobrins::common::BigIntExtensions::ToReadable(level);
    item.AmountToken = "MiniGame_WorkerLevel";
    item.SpriteKey = spriteKey;
    item.NameKey = nameKey;
    return item;
}

RewardItem RewardViewCreator::CreateCardItem(const std::string& cardId,
                                             const platform::numeric::BigInteger& amount) const {
    RewardItem item;
    item.Kind = RewardItem::Template::Card;
    item.Type = config::UniversalRewardType::SpecificCard;
    item.AmountText = tobrins::common::BigIntExtensions::ToReadable(amount);
    item.CardId = cardId;
    return item;
}

RewardItem RewardViewCreator::CreatePremiumPassItem(config::UniversalRewardType kind,
                                                    const std::string& spriteKey,
                                                    const std::string& amountText,
                                                    const std::string& nameKey) const {
    RewardItem item = CreatePortraitItem(kind, amountText, spriteKey, nameKey);
    item.Kind = RewardItem::Template::PremiumPass;
    return item;
}

}  // namespace tobrins::ui::popup::rewards

namespace tobrins::ui::popup::rewards {

RewardViewCreator::RewardViewCreator(std::shared_ptr<const common::UIViewTemplateProvider> templates,
                                     std::shared_ptr<const tobrins::common::ISpriteProvider> sprites,
                                     const balance::CardInfoProvider* cards)
    : templates_(std::move(templates)), sprites_(std::move(sprites)), cards_(cards) {}

std::shared_ptr<platform::engine::GameObject> RewardViewCreator::CreateView(
    const RewardItem& item, platform::engine::Scene& scene) const {
    return item.Kind == RewardItem::Template::Card ? CreateCardView(item, scene)
                                                   : CreatePortraitView(item, scene);
}

std::shared_ptr<platform::engine::GameObject> RewardViewCreator::CreateCardView(
    const RewardItem& item, platform::engine::Scene& scene) const {
    (void)item;
    (void)scene;
    return nullptr;
}

std::shared_ptr<platform::engine::GameObject> RewardViewCreator::CreatePortraitView(
    const RewardItem& item, platform::engine::Scene& scene) const {
    (void)item;
    (void)scene;
    return nullptr;
}

}  // namespace tobrins::ui::popup::rewards
