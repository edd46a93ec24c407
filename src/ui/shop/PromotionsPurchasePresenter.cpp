/*
 * Connects the promotion views with the purchase processor and shows what was bought. Popups and
 * windows that appear are checked for a promotion view, whose buy clicks go to the processor
 * together with an action that closes the popup. When the processor asks for a presentation, Show
 * opens either the chest popups or a single reward popup filled from Items. ConfirmGemPurchase is
 * a separate question to the player, answered through a task. Initialize starts the listening and
 * Dispose ends it.
 */
#include "ui/shop/PromotionsPurchasePresenter.h"

#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "balance/PromotionRewards.h"
#include "balance/UniversalRewardTypeExtensions.h"
#include "common/UILocale.h"
#include "platform/log/Logger.h"
#include "platform/reactive/Unit.h"
#include "platform/task/TaskCompletionSource.h"
#include "platform/task/Waits.h"
#include "platform/ui/ComponentRef.h"
#include "ui/popup/BasePopupProvider.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/promotions/PromotionsHardResourceConfirmPopupController.h"
#include "ui/popup/promotions/PromotionsHardResourceConfirmPopupProvider.h"
#include "ui/popup/rewards/IAPRewardPopupController.h"
#include "ui/popup/rewards/RewardViewCreator.h"
#include "ui/promotions/IPromotionView.h"
#include "ui/rewards/ChestService.h"
#include "ui/window/BaseWindow.h"
#include "ui/window/WindowController.h"

namespace tobrins::ui::shop {

namespace {

using config::UniversalRewardType;
using popup::rewards::RewardItem;
using Presentation = tobrins::shop::PromotionRewardsPresentation;

const platform::log::FeatureLog& PresenterLog() {
    static const platform::log::FeatureLog log("PromotionsPurchase");
    return log;
}

// Null when the reward is of another type. The cast also accepts classes derived from T, so a
// special type has to be tested before its base.
template <typename T>
const T* As(const std::shared_ptr<balance::BasePromotionReward>& reward) {
    return dynamic_cast<const T*>(reward.get());
}

// A kind the extension has no name for gives an empty string.
std::string KindName(UniversalRewardType kind) {
    return balance::UniversalRewardTypeExtensions::ToName(kind).value_or("");
}

}  // namespace

PromotionsPurchasePresenter::PromotionsPurchasePresenter(
    tobrins::shop::PromotionsPurchaseProcessor& processor, popup::PopupController& popups,
    window::WindowController& windows, const popup::rewards::RewardViewCreator& views,
    rewards::ChestService& chests)
    : processor_(processor), popups_(popups), windows_(windows), views_(views), chests_(chests) {}

// The subscriptions made in Initialize capture this and must not outlive it.
PromotionsPurchasePresenter::~PromotionsPurchasePresenter() {
    Dispose();
}

void PromotionsPurchasePresenter::Initialize() {
    // Promotions appear both as popups and as windows, hence the two streams with the same test.
    // The cast goes from the provider across to the promotion interface and yields null for other
    // screens, which are passed over.
    subscriptions_.Add(popups_.PopupShowStreamObject().Subscribe([this](popup::BasePopupProvider* shown) {
        if (auto* view = dynamic_cast<promotions::IPromotionView*>(shown)) {
            OnPromotionViewShowed(*view);
        }
    }));
    subscriptions_.Add(windows_.WindowOpenStreamObject().Subscribe(
        [this](const window::WindowController::SourceAndWindow& opened) {
            if (auto* view = dynamic_cast<promotions::IPromotionView*>(opened.second)) {
                OnPromotionViewShowed(*view);
            }
        }));
    // Show takes its argument by value, so the task that runs on after this handler has its own
    // copy of the presentation.
    subscriptions_.Add(processor_.RewardsPresentationRequested().Subscribe(
        [this](const Presentation& shown) { Show(shown).Forget(); }));
}

void PromotionsPurchasePresenter::Dispose() {
    subscriptions_.Clear();
}

// The buy subscription is tied to the view's root and not to subscriptions_, so it goes when the
// view does.
void PromotionsPurchasePresenter::OnPromotionViewShowed(promotions::IPromotionView& view) {
    view.BuyButtonClick()
        .Subscribe([this](const promotions::PromotionBuyClickEvent& click) {
            // The popup may be gone by the time the gem offer is answered.
            platform::ui::ComponentRef<popup::BasePopupProvider> popup(
                dynamic_cast<popup::BasePopupProvider*>(click.Popup));
            // The closing action is only handed over here; when it runs is up to the processor. It
            // looks the popup up at that moment and does nothing if there is none, as for a
            // promotion view that is not a popup.
            processor_
                .OnBuyButtonClicked(click.Data,
                                    [popup] {
                                        if (popup::BasePopupProvider* open = popup.Get()) {
                                            open->Close();
                                        }
                                    })
                .Forget();
        })
        .AddTo(view.ViewRoot());
}

// Gives true on the confirm click, false on a close without one, and false at once when no popup
// came up. The data is taken by value because the coroutine goes on after the caller's call
// expression has ended.
platform::task::Task<bool> PromotionsPurchasePresenter::ConfirmGemPurchase(
    tobrins::promotions::PromotionViewData data) {
    // A local of the coroutine, so the controller stays alive until the answer is in.
    popup::promotions::PromotionsHardResourceConfirmPopupController confirmation(popups_);
    platform::reactive::Observable<platform::reactive::Unit> confirms = co_await confirmation.Show(data);
    popup::promotions::PromotionsHardResourceConfirmPopupProvider* popup = confirmation.Popup();
    if (popup == nullptr) {
        co_return false;
    }
    // Optional because the task is made inside the block and awaited after it, when the local
    // source has to be gone already.
    std::optional<platform::task::Task<bool>> answered;
    {
        // Held by the popup's subscriptions alone: a popup gone without closing cancels the wait.
        platform::task::TaskCompletionSource<bool> answer;
        answered.emplace(answer.Task());
        // Bound to the popup: no click of a closed confirmation pays.
        confirms.Subscribe([answer](const platform::reactive::Unit&) mutable { answer.TrySetResult(true); })
            .AddTo(popup->Owner());
        // The confirm button closes the popup before its click reaches this: a close answers no only
        // once that click has had its turn.
        popup->CloseStream()
            .Subscribe([answer](const platform::reactive::Unit&) {
                // The source is passed as a parameter and not captured: this lambda object is
                // destroyed right after the call, while a parameter lives in the coroutine's frame
                // across the wait.
                [](platform::task::TaskCompletionSource<bool> closed) -> platform::task::Task<> {
                    co_await platform::task::NextFrame();
                    // After a confirm the answer is already true by now, and this attempt changes
                    // nothing.
                    closed.TrySetResult(false);
                }(answer)
                                                                             .Forget();
            })
            .AddTo(popup->Owner());
    }
    co_return co_await std::move(*answered);
}

// The first matching test decides, and the items keep the order of the rewards. A reward can give
// none, one or two items: a card, a null entry and a temporary no-ads reward make 1 + 0 + 2 = 3.
std::vector<RewardItem> PromotionsPurchasePresenter::Items(const Presentation& shown,
                                                           const popup::rewards::RewardViewCreator& views) {
    const bool mega = shown.Kind == Presentation::Look::MegaBonus;
    std::vector<RewardItem> items;
    for (const auto& reward : shown.Rewards) {
        if (reward == nullptr) {
            continue;
        }
        if (const auto* card = As<balance::CardPromotionReward>(reward)) {
            items.push_back(views.CreateCardItem(card->Id, card->Amount));
        } else if (const auto* temporary = As<balance::TemporaryNoAdsPromotionReward>(reward)) {
            const std::string time = tobrins::common::UILocale::GetAliquotTimeWithWords(temporary->Amount, 1);
            items.push_back(views.CreatePortraitItem(UniversalRewardType::TemporaryNoAds, time,
                                                     "temporaryNoAds",
                                                     KindName(UniversalRewardType::TemporaryNoAds)));
            // The second item of the same reward, for the doubled income, with the same time text
            // as the first.
            items.push_back(views.CreatePortraitItem(UniversalRewardType::TemporaryNoAds, time,
                                                     "doubleIncomeWithNoAds", "doubleIncomeWithNoAds"));
        } else if (const auto* worker = As<balance::WorkerPromotionReward>(reward)) {
            items.push_back(views.CreateWorkerItem(worker->Amount, "worker_openchest_icon", "Worker"));
        } else if (const auto* dynamite = As<balance::DynamitePromotionReward>(reward)) {
            items.push_back(views.CreateWorkerItem(dynamite->Amount, "dynamiteIcon", "DynamiteReward"));
        } else if (mega && As<balance::NoAdsPromotionReward>(reward) != nullptr) {
            // Outside a mega offer the same reward goes on to the tests below.
            items.push_back(
                views.CreatePortraitItem(UniversalRewardType::NoAds, "", "no_ads_reward_openchest_icon", ""));
        } else if (const auto* scroll = As<balance::ScrollPromotionReward>(reward);
                   mega && scroll != nullptr) {
            // Tested ahead of the general resource case, whose switch has no icon for scrolls.
            items.push_back(views.CreateResourceItem(UniversalRewardType::Scroll, scroll->Amount,
                                                     scroll->IconName(), scroll->LocaleToken()));
        } else if (const auto* resource = As<balance::ResourcePromotionReward>(reward)) {
            // A mega offer's currencies show their chest-opening icons.
            const char* megaIcon = nullptr;
            if (mega) {
                switch (reward->Type) {
                    case UniversalRewardType::Elixir:
                        megaIcon = "elixir_openchest_icon";
                        break;
                    case UniversalRewardType::Gem:
                        megaIcon = "gem_openchest_icon";
                        break;
                    case UniversalRewardType::Crystal:
                        megaIcon = "crystal_openchest_icon";
                        break;
                    case UniversalRewardType::Coin:
                        megaIcon = "coins_openchest_icon";
                        break;
                    case UniversalRewardType::Jetton:
                        megaIcon = "jettons_openchest_icon";
                        break;
                    // A kind without such an icon leaves megaIcon null and gets the portrait item,
                    // just as in an ordinary offer.
                    default:
                        break;
                }
            }
            if (megaIcon != nullptr) {
                items.push_back(views.CreateResourceItem(resource->Amount, megaIcon, reward->Type));
            } else {
                // The amount is written as a gain: 250 becomes "+250".
                items.push_back(views.CreatePortraitItem(reward->Type, "+" + std::to_string(resource->Amount),
                                                         reward->PromotionBoughtIconName(),
                                                         reward->LocaleToken()));
            }
        } else if (As<balance::PromotionDailyReward>(reward) != nullptr) {
            // The reward is logged and adds no item, so a list of nothing but these comes out
            // empty.
            PresenterLog().Warning("Unhandled promotion reward view on buy. Type {}",
                                   static_cast<int>(reward->Type));
        } else {
            // Types that no test above took still get an item with their bought icon.
            items.push_back(
                views.CreatePortraitItem(reward->Type, "", reward->PromotionBoughtIconName(), ""));
        }
    }
    return items;
}

platform::task::Task<> PromotionsPurchasePresenter::Show(Presentation shown) {
    // A mega offer with chests shows the chests alone, and its Rewards are not read. Without
    // chests it goes on to the reward popup, where Items picks the mega icons.
    if (shown.Kind == Presentation::Look::MegaBonus && !shown.Chests.empty()) {
        std::vector<rewards::ChestService::ViewData> chests;
        for (const meta::chests::ChestOpenData& chest : shown.Chests) {
            chests.push_back(chests_.ViewOf(chest));
        }
        // Nothing is awaited on this path, so this task ends as soon as the call returns.
        chests_.ShowOpenChestPopups(std::move(chests));
        co_return;
    }
    // Everything the showing needs is taken before its first wait: the scene (and this presenter)
    // may go while the popup is open.
    std::vector<RewardItem> items = Items(shown, views_);
    // The chest views are made now and not in the showing loop, because that loop runs after a
    // wait and may no longer touch chests_.
    std::vector<rewards::ChestService::ViewData> chests;
    for (const meta::chests::ChestOpenData& chest : shown.Chests) {
        chests.push_back(chests_.ViewOf(chest));
    }
    const auto controller = popups_.CreateController<popup::rewards::IAPRewardPopupController>();
    if (controller == nullptr) {
        co_return;
    }
    std::exception_ptr failure;
    try {
        // One popup serves for everything: first all items together, then the chests one at a
        // time. Five items and two chests make three waits.
        co_await controller->ShowItems(std::move(items));
        for (rewards::ChestService::ViewData& chest : chests) {
            co_await controller->ShowChest(std::move(chest));
        }
    } catch (...) {
        // Kept for later so that success and failure share the one Dispose below, with the logging
        // after it. A failure also skips the chests that were still to come.
        failure = std::current_exception();
    }
    // The popup never stays open, also after a failure; what was shown is paid already.
    controller->Dispose();
    if (failure) {
        // A stored exception can be examined only by throwing it again.
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& error) {
            PresenterLog().Exception(error, "the purchase reward popup");
        }
    }
}

}  // namespace tobrins::ui::shop
