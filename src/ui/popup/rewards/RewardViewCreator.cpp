/*
 * Turns rewards into views in two steps. The Create...Item methods only fill in a RewardItem and
 * touch neither scene nor templates, so items can be prepared long before they are shown.
 * CreateView later reads the item's Kind and instantiates either a card or a portrait in the given
 * scene, fills it and leaves it inactive. A failed view comes back as a null pointer, which
 * callers must expect.
 */
#include "ui/popup/rewards/RewardViewCreator.h"

#include "balance/CardInfoProvider.h"
#include "balance/UniversalRewardTypeExtensions.h"
#include "common/BigIntExtensions.h"
#include "common/ISpriteProvider.h"
#include "common/Locale.h"
#include "common/UILocale.h"
#include "config/CardsConfig.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Logger.h"
#include "ui/popup/rewards/UIViewTemplateProvider.h"
#include "ui/window/cards/CardProvider.h"
#include "ui/window/rewards/ChestOpenPortraitView.h"

#include <utility>

namespace tobrins::ui::popup::rewards {

// Looks the name token up from the kind; a kind without a name gets an empty NameKey and the item
// is still made.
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
    // The sign becomes part of the text here, so an amount that reads as "250" is stored as "+250"
    // and the view adds nothing to it.
    return CreatePortraitItem(kind, "+" + tobrins::common::BigIntExtensions::ToReadable(amount), spriteKey,
                              nameKey);
}

// The amount text is taken as it is, with no sign or formatting, which lets callers pass texts
// that are not numbers. AmountToken stays empty, so the view shows this text directly.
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
    // The level is stored as a bare number and the token supplies the wording around it. The text
    // is resolved when the view is made, so it follows the language in use at that moment.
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
    // The card view takes its copies from Amount, not from this text. Both are set from the same
    // number, so they must be changed together.
    item.AmountText = tobrins::common::BigIntExtensions::ToReadable(amount);
    item.CardId = cardId;
    item.Amount = amount;
    return item;
}

RewardItem RewardViewCreator::CreatePremiumPassItem(config::UniversalRewardType kind,
                                                    const std::string& spriteKey,
                                                    const std::string& amountText,
                                                    const std::string& nameKey) const {
    // Differs from a portrait item in Kind alone; CreateView makes the same portrait view for
    // both.
    RewardItem item = CreatePortraitItem(kind, amountText, spriteKey, nameKey);
    item.Kind = RewardItem::Template::PremiumPass;
    return item;
}

}  // namespace tobrins::ui::popup::rewards

namespace tobrins::ui::popup::rewards {

RewardViewCreator::RewardViewCreator(std::shared_ptr<const UIViewTemplateProvider> templates,
                                     std::shared_ptr<const tobrins::common::ISpriteProvider> sprites,
                                     const balance::CardInfoProvider* cards)
    : templates_(std::move(templates)), sprites_(std::move(sprites)), cards_(cards) {}

std::shared_ptr<platform::engine::GameObject> RewardViewCreator::CreateView(
    const RewardItem& item, platform::engine::Scene& scene) const {
    // Only Card has a view of its own. Worker and PremiumPass items share the portrait path, where
    // a worker's level wording comes from AmountToken and not from a check of Kind.
    return item.Kind == RewardItem::Template::Card ? CreateCardView(item, scene)
                                                   : CreatePortraitView(item, scene);
}

std::shared_ptr<platform::engine::GameObject> RewardViewCreator::CreateCardView(
    const RewardItem& item, platform::engine::Scene& scene) const {
    // This check has to come first, since the config lookup and the view model below both go
    // through cards_.
    if (cards_ == nullptr) {
        platform::log::Logger::Error(
            "Rewards> no card info for the reward views; the card \"{}\" is not shown", item.CardId);
        return nullptr;
    }
    // An unknown id is turned away before anything is instantiated, so no half-filled card is left
    // behind in the scene.
    if (cards_->CardsConfig().GetCard(item.CardId) == nullptr) {
        // The cards config has logged the id.
        return nullptr;
    }
    auto* card = window::cards::CardProvider::MakeTemplate(templates_->CardProviderTemplate, sprites_)
                     .InstantiateAs<window::cards::CardProvider>(scene);
    if (card == nullptr) {
        platform::log::Logger::Error(
            "Rewards> the card view template makes no card; the card \"{}\" is not shown", item.CardId);
        return nullptr;
    }
    platform::engine::GameObject& view = card->Owner();
    // Sets the scale outright on all three axes, to 0.8 each, replacing whatever scale the
    // template gave the card.
    view.GetTransform().localScale = platform::engine::Vector3::One() * CardRewardScale;
    card->UpdateVisuals(cards_->GetCardViewModel(item.CardId), true);
    // Applied after UpdateVisuals, so the copies of this reward are set on a card that already has
    // its view model.
    card->SetGivenAmount(item.Amount);
    card->SetAsInfoView();
    view.SetActive(false);
    // The object hands out a weak handle to itself; locking it gives the caller a shared pointer
    // to the same object, not a copy.
    return view.Weak().lock();
}

std::shared_ptr<platform::engine::GameObject> RewardViewCreator::CreatePortraitView(
    const RewardItem& item, platform::engine::Scene& scene) const {
    auto* portrait =
        window::rewards::ChestOpenPortraitView::MakeTemplate(templates_->ChestOpenPortraitTemplate, sprites_)
            .InstantiateAs<window::rewards::ChestOpenPortraitView>(scene);
    if (portrait == nullptr) {
        platform::log::Logger::Error(
            "Rewards> the portrait template makes no item; the reward {} is not shown", item.SpriteKey);
        return nullptr;
    }
    std::string amount = item.AmountText;
    // With a token, the text goes in as the argument of the locale entry. For a worker of level 5,
    // "5" is passed to "MiniGame_WorkerLevel"; with no current locale the view shows the plain
    // "5".
    if (!item.AmountToken.empty()) {
        const tobrins::common::Locale* locale = tobrins::common::UILocale::CurrentLocale();
        amount = locale != nullptr ? locale->GetLocale(item.AmountToken, {item.AmountText}) : item.AmountText;
    }
    std::optional<platform::assets::Sprite> icon;
    if (sprites_ != nullptr) {
        icon = sprites_->GetSpriteByKey(item.SpriteKey);
        // A missing sprite costs only the icon: the warning is logged and the reward still appears
        // with its amount and name. Without a sprite provider the icon is left out with no log.
        if (!icon.has_value()) {
            platform::log::Logger::Warning("Rewards> no sprite \"{}\" for a reward item", item.SpriteKey);
        }
    }
    portrait->SetValue({amount, std::move(icon), item.NameKey});
    portrait->SetBackground(item.Type);
    platform::engine::GameObject& view = portrait->Owner();
    view.SetActive(false);
    return view.Weak().lock();
}

}  // namespace tobrins::ui::popup::rewards
