/*
 * Shows up to three separately sold contents of one promotion and follows their purchase state
 * while the popup is open. CreateViewModel joins the promotion's data with texts and icons from
 * the sources, and Show uses it for the first fill, UpdatePopup for later ones. The content id
 * placed in each panel comes back with a buy click and goes to TryBuy; the purchase event then
 * triggers the redraw. The promotion can end or change while the popup opens, so Show reads its
 * state both before and after that wait.
 */
#include "ui/popup/promotions/GameMultiContentPromotionPopupController.h"

#include <memory>
#include <utility>

#include "balance/UniversalRewardTypeExtensions.h"
#include "common/BigIntExtensions.h"
#include "common/Constants.h"
#include "common/RarityTypeExtensions.h"
#include "common/UILocale.h"
#include "config/ChestConfigExtensions.h"
#include "config/ItemTypeExtensions.h"
#include "config/ShopConfig.h"
#include "platform/log/Logger.h"
#include "platform/reactive/Unit.h"
#include "promotions/MultiContentPromotionData.h"
#include "promotions/PromotionMultiContentController.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/promotions/MultiContentPromotionPopupCloseConfirmation.h"
#include "ui/popup/promotions/MultiContentPromotionPopupProvider.h"

namespace tobrins::ui::popup::promotions {

using config::UniversalRewardType;
using tobrins::promotions::PromotionContentData;

GameMultiContentPromotionPopupController::GameMultiContentPromotionPopupController(
    PopupController& popups, tobrins::promotions::PromotionMultiContentController& promotion, Sources sources)
    : popups_(popups), promotion_(promotion), sources_(std::move(sources)) {}

// The reward type decides which field names the icon: chests are looked up by RewardId, time
// potions use their slot, cards their rarity and scrolls their scroll type. The three card types
// therefore share one icon for the same rarity. Other types go by the type alone. An empty string
// means that no icon was found.
std::string GameMultiContentPromotionPopupController::GetIconKey(const PromotionContentData& item,
                                                                 const Sources& sources) {
    switch (item.RewardType) {
        case UniversalRewardType::Chest: {
            // A missing chest source and an unknown chest id both give a null pointer and so an
            // empty icon key.
            const config::ChestConfig* chest =
                sources.Chests ? config::ChestConfigExtensions::Get(sources.Chests(), item.RewardId)
                               : nullptr;
            return chest != nullptr ? tobrins::common::Constants::IconNames::Chest(chest->Type)
                                    : std::string();
        }
        case UniversalRewardType::TimePotion:
            return config::ShopConfig::SlotIconName(item.TimePotionSlotId);
        case UniversalRewardType::RandomCard:
        case UniversalRewardType::SpecificCard:
        case UniversalRewardType::RequiredSpecificCard:
            return tobrins::common::RarityTypeExtensions::CardIconName(item.CardRarity);
        case UniversalRewardType::Scroll:
            return config::RareItemTypeExtensions::GetScrollIcon(item.ScrollType);
        default:
            return balance::UniversalRewardTypeExtensions::ToIconName(item.RewardType)
                .value_or(std::string());
    }
}

// The count is used for every reward type, time potions included; their duration is a separate
// text made by GetTimePotionInfoText.
std::string GameMultiContentPromotionPopupController::GetAmountText(const PromotionContentData& item) {
    return "x" + tobrins::common::BigIntExtensions::ToReadable(item.RewardAmount);
}

// The duration is that of a single potion and does not depend on the amount: two potions of a
// 7200-second slot give "x" with the readable 2 as amount and the time text of 7200 here.
std::string GameMultiContentPromotionPopupController::GetTimePotionInfoText(const PromotionContentData& item,
                                                                            const Sources& sources) {
    if (item.RewardType != UniversalRewardType::TimePotion || !sources.Shop) {
        return {};
    }
    // Shop returns a reference, so potions refers to the map inside the config and nothing is
    // copied.
    const auto& potions = sources.Shop().TimeAccelerationPotions;
    const auto potion = potions.find(item.TimePotionSlotId);
    return potion != potions.end()
               ? tobrins::common::UILocale::GetAliquotTimeWithWords(potion->second.AcceleratedSeconds, 1)
               : std::string();
}

MultiContentPromotionViewData GameMultiContentPromotionPopupController::CreateViewModel(
    const tobrins::promotions::MultiContentPromotionData& data, const Sources& sources) {
    MultiContentPromotionViewData view;
    const auto& contents = data.CurrentContentData;
    // Extra contents are reported but do not stop the popup: with five contents the warning is
    // logged and the loop below builds panels for indexes 0, 1 and 2.
    if (contents.size() > SupportedContentPacksCountMax) {
        platform::log::Logger::Warning(
            "MultiContentPromotionPopupController> {} has {} contents; the popup shows the first {}",
            data.PromotionId, contents.size(), SupportedContentPacksCountMax);
    }
    for (std::size_t index = 0; index < contents.size() && index < SupportedContentPacksCountMax; ++index) {
        const auto& content = contents[index];
        MultiContentPromotionPanelViewData panel;
        panel.ContentId = content.ContentId;
        // Price and purchase flag are set per content, so one panel can be bought while its
        // neighbours stay on offer.
        panel.PriceText = sources.PriceText ? sources.PriceText(content.OfferId) : std::string();
        panel.IsPurchased = content.IsPurchased;
        for (const PromotionContentData& item : content.Items) {
            // The three values are assigned by position: icon, amount, time. Changing the order of
            // the element's fields would swap the texts without a compile error, since all three
            // are strings.
            panel.RewardElementViewDataList.push_back(
                {GetIconKey(item, sources), GetAmountText(item), GetTimePotionInfoText(item, sources)});
        }
        view.RewardPanels.push_back(std::move(panel));
    }
    view.TitleText = data.TitleKey;
    view.DescriptionText = data.DescriptionKey;
    return view;
}

platform::task::Task<> GameMultiContentPromotionPopupController::Show() {
    std::shared_ptr<GameMultiContentPromotionPopupController> self = shared_from_this();
    const auto* record = promotion_.PromotionDataReadOnly();
    // Without a record, or with an ended promotion, no popup is requested and the task completes
    // normally. The null test must come first, as the record is dereferenced below.
    if (record == nullptr || !promotion_.IsPromotionActive()) {
        co_return;
    }
    const MultiContentPromotionViewData data = CreateViewModel(record->Data(), sources_);
    MultiContentPromotionPopupProvider* popup =
        co_await popups_.ShowPopupOfType<MultiContentPromotionPopupProvider>();
    if (popup == nullptr) {
        co_return;
    }
    popup_.Reset(popup);
    popup->Initialize();
    popup->UpdatePopup(data);
    // The record is fetched again because the promotion may have dropped or replaced it during the
    // co_await; the earlier pointer must not be used from here on. If it is gone, the confirmation
    // gets false and an empty id.
    record = promotion_.PromotionDataReadOnly();
    popup->SetCloseConfirmation(std::make_shared<MultiContentPromotionPopupCloseConfirmation>(
        popups_, record != nullptr && record->ShowConfirmationPopup(),
        record != nullptr ? record->PromotionId() : std::string()));

    popup->OnBuyClicked()
        .Subscribe([self](const std::string& contentId) { self->promotion_.TryBuy(contentId); })
        .AddTo(*popup);
    // The event's string is ignored and all panels are rebuilt, so the purchase flag is taken from
    // the promotion's own data.
    promotion_.PromotionPurchased()
        .Subscribe([self](const std::string&) { self->UpdatePopup(); })
        .AddTo(*popup);
    promotion_.PromotionClosed()
        .Subscribe([self](const std::string&) {
            if (MultiContentPromotionPopupProvider* open = self->popup_.Get(); open != nullptr) {
                open->Close();
            }
        })
        .AddTo(*popup);
    // The offer ended while the popup was opening: nothing is left to buy in it.
    if (!promotion_.IsPromotionActive()) {
        // A PromotionClosed raised during the co_await came before the subscription above and was
        // missed. Checking after subscribing leaves no gap between the two.
        popup->Close();
    }
}

// Needs both an open popup and a record, as either can disappear before an event arrives. Without
// them the call does nothing.
void GameMultiContentPromotionPopupController::UpdatePopup() {
    MultiContentPromotionPopupProvider* popup = popup_.Get();
    const auto* record = promotion_.PromotionDataReadOnly();
    if (popup == nullptr || record == nullptr) {
        return;
    }
    popup->UpdatePopup(CreateViewModel(record->Data(), sources_));
}

}  // namespace tobrins::ui::popup::promotions
