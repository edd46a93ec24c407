#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "balance/CardViewModel.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/task/Task.h"
#include "promotions/ActivePromotionData.h"
#include "promotions/IPromotionsViewService.h"
#include "promotions/PromotionMultyContentViewData.h"
#include "promotions/PromotionRewardViewData.h"
#include "promotions/PromotionViewData.h"
#include "promotions/PromotionViewInstanceData.h"
#include "promotions/PromotionViewPlace.h"
#include "promotions/PromotionViewType.h"
#include "promotions/PromotionsData.h"
#include "ui/popup/promotions/PromotionChangePopupChecker.h"
#include "userdata/IUserDataProxy.h"

namespace tobrins::balance {
class BasePromotionReward;
class CardInfoProvider;
}  // namespace tobrins::balance
namespace tobrins::common {
class ISpriteProvider;
}
namespace tobrins::platform::engine {
class GameObject;
class ViewTemplateRegistry;
}  // namespace tobrins::platform::engine
namespace tobrins::platform::sdk {
class IWebPageOpener;
}
namespace tobrins::promotions {
struct PromotionContentConfigList;
class PromotionModeConfigs;
class PromotionSegmentationController;
class PromotionsController;
class PromotionViewsProvider;
class PromotionsRuntimeMigrateService;
class SpecialPromotionsController;
}  // namespace tobrins::promotions
namespace tobrins::shop {
class VIPSubscriptionService;
}
namespace tobrins::ui::popup {
class PopupController;
}

namespace tobrins::ui::promotions {
class VIPSubscriptionPromotionPopup;
}

namespace tobrins::ui::popup::promotions {

class PromotionPopupProvider;
class PromotionRewardModelService;

// Turns the standard and special offers into what the player sees: opens an offer's popup when it
// starts or when another part of the game asks for it, builds the view models every offer view is
// filled from, picks the view template and its scale per view kind and place, asks for a
// confirmation before the later button closes an offer that wants one, and closes the popup when
// its offer ends. It buys nothing: the purchase processor listens to the popup's buy clicks.
class PromotionsViewService : public tobrins::promotions::IPromotionsViewService {
public:
    // What the service reads from outside the promotions; every function is called when needed.
    struct Sources {
        // The game's one-second ticker.
        platform::reactive::Observable<platform::reactive::Unit> SecondPassed;
        // The offers' backgrounds by name.
        std::shared_ptr<const tobrins::common::ISpriteProvider> Sprites;
        // The gems of the global user data.
        std::function<platform::numeric::BigInteger()> Gems;
        // The rewards of an offer as the player gets them: of the content it offers now, or of one
        // content of it.
        std::function<std::vector<std::shared_ptr<balance::BasePromotionReward>>(
            const std::string& promotionId)>
            CalculatedContent;
        std::function<std::vector<std::shared_ptr<balance::BasePromotionReward>>(
            const std::string& promotionId, const tobrins::promotions::PromotionContentConfigList& content)>
            CalculatedContentOf;
        // Whether the store config lists the product, and the price text the store gives it.
        std::function<bool(const std::string& offerId)> HasProduct;
        std::function<std::string(const std::string& offerId)> PriceOf;
        // The offer views and the templates they name.
        std::function<std::shared_ptr<const tobrins::promotions::PromotionViewsProvider>()> Views;
        const platform::engine::ViewTemplateRegistry* Templates = nullptr;
        // The cards as the player holds them, which card cells draw; none draws no cards.
        const balance::CardInfoProvider* Cards = nullptr;
        // A random card's stand-in shows its locked text in the main game only.
        bool IsMainGame = true;
        // The VIP popup's privacy button opens this page in the system browser.
        platform::sdk::IWebPageOpener* WebPages = nullptr;
        std::function<std::string()> PrivacyPolicyUrl;
    };

    PromotionsViewService(const tobrins::promotions::PromotionModeConfigs& configs,
                          userdata::IUserDataProxy<tobrins::promotions::PromotionsData>& promotions,
                          tobrins::promotions::PromotionsController& controller,
                          tobrins::promotions::SpecialPromotionsController& specials,
                          tobrins::promotions::PromotionSegmentationController& segmentation,
                          tobrins::promotions::PromotionsRuntimeMigrateService& migration,
                          PopupController& popups, const PromotionRewardModelService& rewards,
                          tobrins::shop::VIPSubscriptionService* vip, Sources sources);
    PromotionsViewService(const PromotionsViewService&) = delete;
    PromotionsViewService& operator=(const PromotionsViewService&) = delete;
    ~PromotionsViewService() override;

    void Initialize();
    void Dispose();

    // Not when the promotions controller activated the offer only on the way to one of its
    // variants; otherwise when the configs know it.
    bool IsNeedShowing(const std::string& promotionId) const;
    void ShowPromotionPopupOnActivate(const std::string& promotionId, const std::string& contentId);
    void ShowSpecialPromotionPopupOnActivate(const std::string& promotionId);

    void ShowPromotionPopup(const std::string& promotionId, std::string_view callerName,
                            std::string_view callerFile) override;
    // The later button and a view's own close button: asks first when the offer wants it.
    void OnCloseButtonClick(const std::string& promotionId, PromotionPopupProvider& popup);

    // The template and its placing for the offer's view kind at the place; none, logged, when the
    // offer has no content or the views have nothing for its kind.
    std::optional<tobrins::promotions::PromotionViewInstanceData> GetPromotionProvider(
        const std::string& promotionId, tobrins::promotions::PromotionViewPlace place) const override;
    std::optional<tobrins::promotions::PromotionViewInstanceData> TryGetAllData(
        const std::string& promotionId, tobrins::promotions::PromotionViewType viewType,
        tobrins::promotions::PromotionViewPlace place) const;
    // The saved entry of the active standard offer, else of the active special one.
    bool TryGetActivePromotionData(const std::string& promotionId,
                                   tobrins::promotions::ActivePromotionData& data) const;

    tobrins::promotions::PromotionViewData GetPromotionViewModel(
        const std::string& promotionId) const override;
    tobrins::promotions::PromotionMultyContentViewData GetMultyContentPromotionViewModel(
        const std::string& promotionId) const override;
    // The card a card cell draws: a random card's stand-in of its rarity, or the card as the
    // player holds it; none for a card the cards config lacks (logged) or without the cards.
    std::optional<balance::CardViewModel> GetCardModel(
        const tobrins::promotions::PromotionRewardViewData& cell) const;

private:
    void Keep(platform::task::Task<> task);
    void FillPlacedView(const std::string& promotionId, PromotionPopupProvider& popup);
    void WireVipPopup(const std::string& promotionId, PromotionPopupProvider& popup,
                      ui::promotions::VIPSubscriptionPromotionPopup& view);
    void SubscribeWhilePopupLives(const std::string& promotionId, PromotionPopupProvider& popup);
    // Sets the store price of a content paid in real money.
    void SetRealPrice(tobrins::promotions::PromotionViewData& data, const std::string& promotionId) const;
    void SetInfoCallbacks(tobrins::promotions::PromotionViewData& data) const;
    std::vector<tobrins::promotions::PromotionRewardViewData> RewardCells(
        const std::vector<std::shared_ptr<balance::BasePromotionReward>>& rewards) const;
    platform::task::Task<> ShowPromotionPopupAsync(std::string promotionId, std::string callerName,
                                                   std::string callerFile);
    platform::task::Task<> CloseAfterConfirmation(std::string promotionId, PromotionPopupProvider* popup,
                                                  std::weak_ptr<platform::engine::GameObject> alive);

    const tobrins::promotions::PromotionModeConfigs& configs_;
    userdata::IUserDataProxy<tobrins::promotions::PromotionsData>& promotions_;
    tobrins::promotions::PromotionsController& controller_;
    tobrins::promotions::SpecialPromotionsController& specials_;
    tobrins::promotions::PromotionSegmentationController& segmentation_;
    tobrins::promotions::PromotionsRuntimeMigrateService& migration_;
    PopupController& popups_;
    const PromotionRewardModelService& rewards_;
    tobrins::shop::VIPSubscriptionService* vip_;
    Sources sources_;
    platform::reactive::CompositeDisposable disposables_;
    PromotionChangePopupChecker checker_;
    // The popups whose later button's question is being asked.
    std::set<const PromotionPopupProvider*> asking_;
    // The popups opening or asking for a confirmation; destroying one withdraws it.
    std::vector<platform::task::Task<>> pending_;
};

}  // namespace tobrins::ui::popup::promotions
