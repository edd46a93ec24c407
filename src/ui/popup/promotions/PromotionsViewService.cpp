/*
 * Opens the popups of offers, fills their views and closes them again. Activation streams, or a
 * direct call, lead to ShowPromotionPopupAsync, which looks up the view, waits for the popup,
 * fills the view with a model built from config, segmentation and player data, and subscribes to
 * whatever may close it. Close clicks go through an optional confirmation. Both waits are
 * coroutines held in pending_, so they last only until they complete or Dispose drops them.
 * Subscriptions made for one popup are tied to the popup's or its view's object, those of the
 * service itself to disposables_.
 */
#include "ui/popup/promotions/PromotionsViewService.h"

#include <algorithm>
#include <utility>

#include "balance/CardInfoProvider.h"
#include "common/ISpriteProvider.h"
#include "common/ServerTime.h"
#include "config/CardsConfig.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Logger.h"
#include "platform/reactive/Merge.h"
#include "platform/sdk/IWebPageOpener.h"
#include "promotions/PromotionModeConfigs.h"
#include "promotions/PromotionSegmentationController.h"
#include "promotions/PromotionViewsProvider.h"
#include "promotions/PromotionsController.h"
#include "promotions/PromotionsRuntimeMigrateService.h"
#include "promotions/SegmentationQueryResult.h"
#include "promotions/SpecialPromotionsController.h"
#include "shop/VIPSubscriptionService.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/commonpopups/ConfirmationPopupController.h"
#include "ui/popup/promotions/PromotionPopupProvider.h"
#include "ui/popup/promotions/PromotionRewardModelService.h"
#include "ui/promotions/MultyContentPromotionView.h"
#include "ui/promotions/PromotionCardReward.h"
#include "ui/promotions/PromotionConfigurableView.h"
#include "ui/promotions/SingleContentPromotionView.h"
#include "ui/promotions/VIPSubscriptionPromotionPopup.h"

namespace tobrins::ui::popup::promotions {

using tobrins::promotions::ActivePromotionData;
using tobrins::promotions::PriceType;
using tobrins::promotions::PromotionContentConfigList;
using tobrins::promotions::PromotionMultyContentViewData;
using tobrins::promotions::PromotionRewardViewData;
using tobrins::promotions::PromotionViewData;
using tobrins::promotions::PromotionViewInstanceData;
using tobrins::promotions::PromotionViewPlace;
using tobrins::promotions::PromotionViewType;
using tobrins::promotions::SegmentationQueryResult;

namespace {

// Where the error line of a popup that went away names the opening's own calls.
constexpr std::string_view ViewServiceFile = "ui/popup/promotions/PromotionsViewService.cpp";

// Both counts as real money too, so such an offer carries a store price beside its gem price.
bool IsPaidInRealMoney(PriceType priceType) {
    return priceType == PriceType::Real || priceType == PriceType::Both;
}

// A negative gem price in the content is a slip of the table: the offer shows 0 gems.
std::int32_t GemPriceOf(const PromotionContentConfigList& content, const std::string& promotionId) {
    // For example, a content priced at -50 is logged and gives 0, while 0 and 120 pass through
    // unchanged.
    if (content.PriceInGems < 0) {
        platform::log::Logger::Error(
            "Promotions> the content {} of the promotion {} costs {} gems; shown as 0", content.ContentId,
            promotionId, content.PriceInGems);
        return 0;
    }
    return content.PriceInGems;
}

// Several routes can ask for the same popup to close, such as a VIP purchase, a lapsed
// subscription and the end of the offer. The check keeps a later one from calling Close on a popup
// that is already closing.
void ClosePopup(PromotionPopupProvider& popup) {
    if (!popup.IsClosing()) {
        popup.Close();
    }
}

}  // namespace

// The referenced services are kept, not owned, so they have to outlive this object. vip may be
// null, and every use of it below is checked. The checker's callback captures the controller and
// not this service.
PromotionsViewService::PromotionsViewService(
    const tobrins::promotions::PromotionModeConfigs& configs,
    userdata::IUserDataProxy<tobrins::promotions::PromotionsData>& promotions,
    tobrins::promotions::PromotionsController& controller,
    tobrins::promotions::SpecialPromotionsController& specials,
    tobrins::promotions::PromotionSegmentationController& segmentation,
    tobrins::promotions::PromotionsRuntimeMigrateService& migration, PopupController& popups,
    const PromotionRewardModelService& rewards, tobrins::shop::VIPSubscriptionService* vip, Sources sources)
    : configs_(configs),
      promotions_(promotions),
      controller_(controller),
      specials_(specials),
      segmentation_(segmentation),
      migration_(migration),
      popups_(popups),
      rewards_(rewards),
      vip_(vip),
      sources_(std::move(sources)),
      checker_(popups, PromotionChangePopupChecker::Sources{controller.DataChanged(), [&controller] {
                                                                return controller.AllActivePromotionsToView();
                                                            }}) {}

// Dispose may already have been called by the owner, so its steps have to bear running twice.
PromotionsViewService::~PromotionsViewService() {
    Dispose();
}

void PromotionsViewService::Initialize() {
    checker_.Initialize();
    controller_.PromotionActivated()
        .Subscribe([this](const std::pair<std::string, std::string>& activation) {
            ShowPromotionPopupOnActivate(activation.first, activation.second);
        })
        .AddTo(disposables_);
    // Both streams end in the same opening. The activation pair is cut down to its promotion id
    // first, because the repeat stream carries plain ids and Merge needs one element type.
    platform::reactive::Merge(
        specials_.SpecialPromotionActivated().Select(
            [](const std::pair<std::string, std::string>& activation) { return activation.first; }),
        specials_.SpecialPromotionRepeatPopup())
        .Subscribe(
            [this](const std::string& promotionId) { ShowSpecialPromotionPopupOnActivate(promotionId); })
        .AddTo(disposables_);
}

// The subscriptions are cleared before pending_, so the activation streams can no longer start an
// opening once the tasks are dropped.
void PromotionsViewService::Dispose() {
    checker_.Dispose();
    disposables_.Clear();
    // The openings and confirmations under way are withdrawn with the scene.
    pending_.clear();
}

// A promotion the player's data marks as not to be shown on activation is refused first; one
// without parameters in the configs is refused as well.
bool PromotionsViewService::IsNeedShowing(const std::string& promotionId) const {
    if (promotions_.ReadOnly().RequestNotShowingOnActivate().contains(promotionId)) {
        return false;
    }
    const auto& parameters = configs_.AllPromotionsParameters();
    return parameters.find(promotionId) != parameters.end();
}

// Segmentation must find content for the player, or nothing opens. After that a single-content
// offer also has to pass IsNeedShowing, while a multi-content one skips it: an id in
// RequestNotShowingOnActivate stays quiet with one content but still pops up with several.
void PromotionsViewService::ShowPromotionPopupOnActivate(const std::string& promotionId,
                                                         const std::string& contentId) {
    // The activated content id does not steer the popup; the view and model take their content
    // from the segmentation query.
    static_cast<void>(contentId);
    std::vector<PromotionContentConfigList> contents;
    const bool multiContent = controller_.IsPromoWithMultiContent(promotionId, contents);
    SegmentationQueryResult query;
    if (!segmentation_.QueryContent(promotionId, query)) {
        return;
    }
    // An offer of several contents pops up even when only one of its variants was meant.
    if (!multiContent && !IsNeedShowing(promotionId)) {
        return;
    }
    ShowPromotionPopup(promotionId, "ShowPromotionPopupOnActivate", ViewServiceFile);
}

// Specials need only a segmentation match. IsNeedShowing is not asked, so
// RequestNotShowingOnActivate does not hold them back on this route.
void PromotionsViewService::ShowSpecialPromotionPopupOnActivate(const std::string& promotionId) {
    SegmentationQueryResult query;
    if (!segmentation_.QueryContent(promotionId, query)) {
        return;
    }
    ShowPromotionPopup(promotionId, "ShowSpecialPromotionPopupOnActivate", ViewServiceFile);
}

void PromotionsViewService::ShowPromotionPopup(const std::string& promotionId, std::string_view callerName,
                                               std::string_view callerFile) {
    // The names are copied into strings because the coroutine may still need them for its error
    // line after the caller's string views have gone.
    Keep(ShowPromotionPopupAsync(promotionId, std::string(callerName), std::string(callerFile)));
}

// Holds a task for as long as it runs. Completed ones are swept out on each call, which keeps the
// list from growing with every popup, and a task that finished without having to wait is not
// stored at all.
void PromotionsViewService::Keep(platform::task::Task<> task) {
    std::erase_if(pending_, [](const platform::task::Task<>& pending) { return pending.IsCompleted(); });
    if (!task.IsCompleted()) {
        pending_.push_back(std::move(task));
    }
}

// The parameters are taken by value so that they live in the coroutine across the wait. Each early
// return comes before SubscribeWhilePopupLives, so an opening that fails leaves no subscriptions
// from there behind.
platform::task::Task<> PromotionsViewService::ShowPromotionPopupAsync(std::string promotionId,
                                                                      std::string callerName,
                                                                      std::string callerFile) {
    const std::optional<PromotionViewInstanceData> instance =
        GetPromotionProvider(promotionId, PromotionViewPlace::Popup);
    // The timer check reports the specials that have just ended. If this promotion is among them,
    // the opening stops here, before a popup appears for an offer that is over.
    const std::vector<std::string> ended = specials_.CheckActivatedPromotionsTimer();
    if (std::find(ended.begin(), ended.end(), promotionId) != ended.end()) {
        co_return;
    }
    PromotionPopupProvider* popup = co_await popups_.ShowPopupOfType<PromotionPopupProvider>();
    // The popup can go away during the wait, so it is tested before any use. The caller's method
    // and file in the log tell which opening was lost.
    if (popup == nullptr || popup->Owner().IsDestroyed()) {
        platform::log::Logger::Error(
            "PRUVO2-1445> promotion popup is destroyed. Caller method {} from file {}", callerName,
            callerFile);
        co_return;
    }
    // The view was looked up before the wait, but its absence is acted on only now, when there is
    // a popup to close. Returning here also keeps the promotion out of the viewed set.
    if (!instance.has_value()) {
        platform::log::Logger::Error("Promotions> no offer view for the promotion {}; its popup closes",
                                     promotionId);
        ClosePopup(*popup);
        co_return;
    }
    // insert reports true only for an id not yet in the set, so the first showing requests a save
    // and a second showing of the same promotion does not.
    if (promotions_.ReadWrite().PromotionsViwedByPlayer.insert(promotionId).second) {
        promotions_.RequestSave();
    }
    popup->SetView(instance->Template);
    ui::promotions::PromotionView* view = popup->View();
    if (view == nullptr) {
        platform::log::Logger::Error(
            "Promotions> the offer view of the promotion {} could not be placed; its "
            "popup closes",
            promotionId);
        ClosePopup(*popup);
        co_return;
    }
    FillPlacedView(promotionId, *popup);
    view->Owner().GetTransform().localScale = instance->Settings.Scale.ToVector3();
    SubscribeWhilePopupLives(promotionId, *popup);
}

// The kind of the placed view decides which model is built: one content gives a PromotionViewData,
// several give a PromotionMultyContentViewData. A view of neither kind is logged and stays
// unfilled, but the popup remains open.
void PromotionsViewService::FillPlacedView(const std::string& promotionId, PromotionPopupProvider& popup) {
    ui::promotions::PromotionView* view = popup.View();
    if (auto* single = dynamic_cast<ui::promotions::SingleContentPromotionView*>(view); single != nullptr) {
        if (auto* configurable = dynamic_cast<ui::promotions::PromotionConfigurableView*>(single);
            configurable != nullptr) {
            // Set before Fill, so the view already has its source of card models when the reward
            // cells arrive. The callback uses this service and must not be called after it is
            // gone.
            configurable->SetCardModelSource(
                [this](const PromotionRewardViewData& cell) { return GetCardModel(cell); });
        }
        single->Fill(GetPromotionViewModel(promotionId));
    } else if (auto* multi = dynamic_cast<ui::promotions::MultyContentPromotionView*>(view);
               multi != nullptr) {
        multi->Fill(GetMultyContentPromotionViewModel(promotionId));
        if (auto* vipView = dynamic_cast<ui::promotions::VIPSubscriptionPromotionPopup*>(multi);
            vipView != nullptr) {
            WireVipPopup(promotionId, popup, *vipView);
        }
    } else {
        platform::log::Logger::Error("Unknown PromotionView in popupProvider.View!");
    }
}

// Adds what only the VIP offer has: subscription state, remaining time, buying and the privacy
// page. Without a VIP service the view is shown as not subscribed, and a buy click merely closes
// the popup.
void PromotionsViewService::WireVipPopup(const std::string& promotionId, PromotionPopupProvider& popup,
                                         ui::promotions::VIPSubscriptionPromotionPopup& view) {
    const bool active = vip_ != nullptr && vip_->IsSubscriptionActive();
    view.SetSubscriptionState(active);
    if (active) {
        view.SetVIPTimeRemainingDataObject(&vip_->VipTimeRemainingDataObject());
    }
    // The id comes from the capture and only the content id from the clicked entry, since the
    // entries of a multi-content model are built without a promotion id. The popup closes right
    // after the attempt, whatever its result.
    view.BuyVIPButtonClicked()
        .Subscribe([this, promotionId, &popup](const PromotionViewData& clicked) {
            if (vip_ != nullptr) {
                vip_->TryBuySubscription(promotionId, clicked.ContentId);
            }
            ClosePopup(popup);
        })
        .AddTo(view.Owner());
    if (vip_ != nullptr) {
        // Only a change to inactive passes the filter, so a subscription that becomes active does
        // not close the popup through this route.
        vip_->SubscriptionStateChange()
            .Where([](bool isActive) { return !isActive; })
            .Subscribe([&popup](bool) { ClosePopup(popup); })
            .AddTo(popup.Owner());
    }
    view.PrivacyPolicyButtonClicked()
        .Subscribe([this](const platform::reactive::Unit&) {
            if (sources_.WebPages == nullptr || !sources_.PrivacyPolicyUrl) {
                platform::log::Logger::Error("Promotions> no way to open the privacy policy page");
                return;
            }
            sources_.WebPages->OpenWebPage(sources_.PrivacyPolicyUrl());
        })
        .AddTo(view.Owner());
    // The view brings its own close button, which takes the same confirmation route as the popup's
    // later button. The popup's own close buttons are therefore hidden below.
    view.Close()
        .Subscribe([this, promotionId, &popup](const platform::reactive::Unit&) {
            OnCloseButtonClick(promotionId, popup);
        })
        .AddTo(view.Owner());
    popup.HideCloseButtons();
}

// The subscriptions capture the popup by reference, so they are tied to its object and must not
// outlast it.
void PromotionsViewService::SubscribeWhilePopupLives(const std::string& promotionId,
                                                     PromotionPopupProvider& popup) {
    popup.LaterButtonClick()
        .Subscribe([this, promotionId, &popup](const platform::reactive::Unit&) {
            OnCloseButtonClick(promotionId, popup);
        })
        .AddTo(popup.Owner());
    sources_.SecondPassed
        .Subscribe([&popup](const platform::reactive::Unit&) {
            // The view is fetched anew on each tick instead of being captured, and a tick without
            // a view does nothing.
            if (ui::promotions::PromotionView* view = popup.View(); view != nullptr) {
                view->UpdateTimer(tobrins::common::ServerTime::CurrentUtc());
            }
        })
        .AddTo(popup.Owner());
    // Standard, special and migrated promotions report their end on separate streams. The filter
    // compares the id with the view on display: when "a" ends, a popup showing "b" stays open.
    platform::reactive::Merge(controller_.PromotionClosed(), specials_.SpecialPromotionClosed(),
                              migration_.AnyPromotionClosed())
        .Where([&popup](const std::string& closed) {
            const ui::promotions::PromotionView* view = popup.View();
            return view != nullptr && view->Id() == closed;
        })
        .Subscribe([&popup](const std::string&) { ClosePopup(popup); })
        .AddTo(popup.Owner());
}

void PromotionsViewService::OnCloseButtonClick(const std::string& promotionId,
                                               PromotionPopupProvider& popup) {
    // The weak handle goes along with the raw pointer because the popup may be destroyed while the
    // confirmation is still open.
    Keep(CloseAfterConfirmation(promotionId, &popup, popup.Owner().Weak()));
}

platform::task::Task<> PromotionsViewService::CloseAfterConfirmation(
    std::string promotionId, PromotionPopupProvider* popup,
    std::weak_ptr<platform::engine::GameObject> alive) {
    // The standard controller is asked first and the specials only if it does not know the
    // promotion. If neither knows it, found stays false and the popup closes without a question.
    bool showConfirmation = false;
    bool found = controller_.NeedToShowConfirmation(promotionId, showConfirmation);
    if (!found) {
        found = specials_.NeedToShowConfirmation(promotionId, showConfirmation);
    }
    if (found && showConfirmation) {
        commonpopups::ConfirmationPopupController confirmation(popups_);
        const bool confirmed = co_await confirmation.Show(
            commonpopups::ConfirmButtonMode::Left,
            commonpopups::ConfirmationPopupController::DefaultDescription,
            commonpopups::ConfirmationPopupController::DefaultHeader, "_" + promotionId);
        // A declined confirmation leaves the offer open.
        if (!confirmed) {
            co_return;
        }
    }
    // The raw pointer is used only after the weak handle proves that its object still exists.
    // Holding the shared pointer keeps that object in memory during the close.
    const std::shared_ptr<platform::engine::GameObject> owner = alive.lock();
    if (owner != nullptr && !owner->IsDestroyed()) {
        ClosePopup(*popup);
    }
}

// A query that succeeds can still have no content, so both cases are tested before the view type
// is read.
std::optional<PromotionViewInstanceData> PromotionsViewService::GetPromotionProvider(
    const std::string& promotionId, PromotionViewPlace place) const {
    SegmentationQueryResult query;
    if (!segmentation_.QueryContent(promotionId, query) || query.Content() == nullptr) {
        platform::log::Logger::Error("Has No Config for promotion with ID:{}", promotionId);
        return std::nullopt;
    }
    return TryGetAllData(promotionId, query.Content()->ViewType2, place);
}

std::optional<PromotionViewInstanceData> PromotionsViewService::TryGetAllData(
    const std::string& promotionId, PromotionViewType viewType, PromotionViewPlace place) const {
    const std::shared_ptr<const tobrins::promotions::PromotionViewsProvider> views =
        sources_.Views ? sources_.Views() : nullptr;
    PromotionViewInstanceData data;
    // A missing views provider, missing templates and an unknown view type all end in the same log
    // line and an empty result. The order matters, since the last test dereferences the first two.
    if (views == nullptr || sources_.Templates == nullptr ||
        !views->TryGetAllData(viewType, place, *sources_.Templates, data)) {
        platform::log::Logger::Error("Has No content for promotion with ID:{}", promotionId);
        return std::nullopt;
    }
    return data;
}

// Standard promotions are searched first, so they win if an id is in both maps. On false, data is
// left as the caller passed it.
bool PromotionsViewService::TryGetActivePromotionData(const std::string& promotionId,
                                                      ActivePromotionData& data) const {
    const auto& record = promotions_.ReadOnly();
    if (const auto standard = record.AllActiveStandardPromotions().find(promotionId);
        standard != record.AllActiveStandardPromotions().end()) {
        data = standard->second;
        return true;
    }
    if (const auto special = record.ActiveSpecialPromotions().find(promotionId);
        special != record.ActiveSpecialPromotions().end()) {
        data = special->second;
        return true;
    }
    return false;
}

// The end time is set before the config checks, so a promotion that fails them still returns a
// model with its end time and nothing else filled. A promotion that is not active gets 0.
PromotionViewData PromotionsViewService::GetPromotionViewModel(const std::string& promotionId) const {
    PromotionViewData data;
    ActivePromotionData active;
    data.EndTimestamp = TryGetActivePromotionData(promotionId, active) ? active.EndPromotionTimestamp : 0;
    const auto& parameters = configs_.AllPromotionsParameters();
    const auto config = parameters.find(promotionId);
    SegmentationQueryResult query;
    // An offer of several contents without content counts as one the configs lack.
    if (config == parameters.end() || !segmentation_.QueryContent(promotionId, query) ||
        query.Content() == nullptr) {
        platform::log::Logger::Error("Promo with ID:{} is not in configs!", promotionId);
        return data;
    }
    const PromotionContentConfigList& content = *query.Content();
    data.ContentId = query.ContentId();
    data.PromotionId = promotionId;
    data.OfferId = content.OfferId;
    data.TitleKey = config->second.TitleKey();
    data.BonusText = content.BonusText;
    if (sources_.Sprites != nullptr && !config->second.BackgroundImageName.empty()) {
        data.Background = sources_.Sprites->GetSpriteByKey(config->second.BackgroundImageName);
    }
    data.PriceType = content.PriceType;
    data.GemPriceInt = GemPriceOf(content, promotionId);
    if (sources_.Gems) {
        data.GemsCurrent = sources_.Gems();
    }
    SetInfoCallbacks(data);
    if (sources_.CalculatedContent) {
        data.Rewards = RewardCells(sources_.CalculatedContent(promotionId));
    }
    // Has to follow the assignments of PriceType and OfferId, which it reads from the model.
    SetRealPrice(data, promotionId);
    return data;
}

// Without parameters the model comes back with default values. If only the segmentation query
// fails, the title, end time, gems and info callbacks are already set and just the content list is
// empty.
PromotionMultyContentViewData PromotionsViewService::GetMultyContentPromotionViewModel(
    const std::string& promotionId) const {
    PromotionMultyContentViewData data;
    const auto& parameters = configs_.AllPromotionsParameters();
    const auto config = parameters.find(promotionId);
    if (config == parameters.end()) {
        platform::log::Logger::Error("No PromotionParametersConfig for promotion ID {}!", promotionId);
        return data;
    }
    ActivePromotionData active;
    data.EndTimestamp = TryGetActivePromotionData(promotionId, active) ? active.EndPromotionTimestamp : 0;
    data.PromotionId = promotionId;
    data.TitleKey = config->second.TitleKey();
    if (sources_.Gems) {
        data.GemsCurrent = sources_.Gems();
    }
    SetInfoCallbacks(data);
    SegmentationQueryResult query;
    if (!segmentation_.QueryContent(promotionId, query)) {
        platform::log::Logger::Error("SegmentationController hasn't MultyContent config for promotion id {}!",
                                     promotionId);
        return data;
    }
    // Each entry holds only what differs between contents: ids, prices, bonus text and rewards.
    // The promotion id, end time, gem balance and info callbacks stay on the outer model.
    for (const PromotionContentConfigList& content : query.ContentConfigs) {
        PromotionViewData entry;
        entry.ContentId = content.ContentId;
        entry.OfferId = content.OfferId;
        entry.PriceType = content.PriceType;
        entry.GemPriceInt = GemPriceOf(content, promotionId);
        entry.BonusText = content.BonusText;
        if (sources_.CalculatedContentOf) {
            entry.Rewards = RewardCells(sources_.CalculatedContentOf(promotionId, content));
        }
        SetRealPrice(entry, promotionId);
        data.contentListsCollection.push_back(std::move(entry));
    }
    return data;
}

std::optional<balance::CardViewModel> PromotionsViewService::GetCardModel(
    const PromotionRewardViewData& cell) const {
    if (!cell.CardId.has_value() || sources_.Cards == nullptr) {
        return std::nullopt;
    }
    // The random card id stands for no single card, so it is answered from the cell's rarity
    // before the config lookup, which expects a real card id.
    if (*cell.CardId == ui::promotions::PromotionCardReward::RandomCardId) {
        return sources_.Cards->GetRandomCardViewModel(cell.CardRarity, sources_.IsMainGame);
    }
    if (sources_.Cards->CardsConfig().GetCard(*cell.CardId) == nullptr) {
        platform::log::Logger::Error("Promotions> the card \"{}\" of an offer is not in the cards config",
                                     *cell.CardId);
        return std::nullopt;
    }
    return sources_.Cards->GetCardViewModel(*cell.CardId);
}

// Offers paid only in gems return at once and keep their default RealPrice. A product that is not
// found is logged, but the price is still requested.
void PromotionsViewService::SetRealPrice(PromotionViewData& data, const std::string& promotionId) const {
    if (!IsPaidInRealMoney(data.PriceType)) {
        return;
    }
    if (!sources_.HasProduct || !sources_.HasProduct(data.OfferId)) {
        platform::log::Logger::Error("IAP Product not found with data: {}", promotionId);
    }
    if (sources_.PriceOf) {
        data.RealPrice = sources_.PriceOf(data.OfferId);
    }
}

void PromotionsViewService::SetInfoCallbacks(PromotionViewData& data) const {
    // The callbacks capture the reward service and not this object, so a model depends only on
    // that service staying alive.
    const PromotionRewardModelService* rewards = &rewards_;
    data.OnCardInfoButtonClicked = [rewards](const std::string& cardId) {
        rewards->ShowCardInfoPopup(cardId);
    };
    data.OnChestInfoButtonClicked = [rewards](const std::string& chestId) {
        rewards->ShowChestInfoPopup(chestId);
    };
}

// The order of the rewards is kept but their indexes are not: of three rewards, one null and one
// without a cell, a single cell remains.
std::vector<PromotionRewardViewData> PromotionsViewService::RewardCells(
    const std::vector<std::shared_ptr<balance::BasePromotionReward>>& rewards) const {
    std::vector<PromotionRewardViewData> cells;
    cells.reserve(rewards.size());
    for (const auto& reward : rewards) {
        if (reward == nullptr) {
            continue;
        }
        // A reward without a cell (logged by the model service) is left out of the views.
        if (std::optional<PromotionRewardViewData> cell = rewards_.GetRewardModel(*reward);
            cell.has_value()) {
            cells.push_back(std::move(*cell));
        }
    }
    return cells;
}

}  // namespace tobrins::ui::popup::promotions
