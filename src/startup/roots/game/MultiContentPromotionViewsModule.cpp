/*
 * Registers a factory function for the multi-content promotion popup and owns the service that
 * shows it. Binding sets up both, Initialize starts the service, and DisposeAll followed by
 * Release takes it down. The registered function stays with the popup factory after Release, so a
 * flag in the module makes it return null from then on.
 */
#include "startup/roots/game/MultiContentPromotionViewsModule.h"

#include <memory>
#include <string>
#include <utility>

#include "config/ChestsConfig.h"
#include "config/ShopConfig.h"
#include "promotions/PromotionMultiContentController.h"
#include "shop/PruvoIapManager.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/TeardownSequence.h"
#include "startup/roots/game/PopupsModule.h"
#include "startup/roots/game/PromotionChainsModule.h"
#include "startup/roots/game/PurchasesModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "state/SpecificConfigContainer.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/PopupControllerFactory.h"
#include "ui/popup/promotions/GameMultiContentPromotionPopupController.h"
#include "ui/popup/promotions/MultiContentPromotionPopupController.h"
#include "ui/popup/promotions/MultiContentPromotionViewService.h"

namespace tobrins::startup::game {

MultiContentPromotionViewsModule::MultiContentPromotionViewsModule(GameContext& ctx) : ctx_(ctx) {}

MultiContentPromotionViewsModule::~MultiContentPromotionViewsModule() = default;

void MultiContentPromotionViewsModule::BindMultiContentPromotionViews() {
    // These references are captured by the function registered below and used long after this
    // method returns, so the objects must outlive the popups made from them.
    ui::popup::PopupController& popups = ctx_.Popups().PopupController();
    promotions::PromotionMultiContentController& promotion =
        ctx_.PromotionChains().PromotionMultiContentController();
    const state::SpecificConfigContainer& configs = ctx_.Parent().Records().SpecificConfigContainer();
    using ui::popup::promotions::GameMultiContentPromotionPopupController;
    // The popup factory must already exist, as the pointer is used directly. The function also
    // captures this module and reads released_ from it, so the module has to live as long as the
    // factory may call it.
    ctx_.Popups()
        .FindPopupControllerFactory()
        ->Register<ui::popup::promotions::MultiContentPromotionPopupController>(
            [this, &popups, &promotion,
             &configs]() -> std::shared_ptr<ui::popup::promotions::MultiContentPromotionPopupController> {
                // The promotion is released with the scene; no popup is made for it after that.
                if (released_) {
                    return nullptr;
                }
                GameMultiContentPromotionPopupController::Sources sources;
                // The price is asked for at each call, so a popup can show one that became known
                // after it was made.
                sources.PriceText = [this](const std::string& offerId) {
                    return ctx_.Purchases().PruvoIapManager().GetIAPPriceForItem(offerId);
                };
                // The written return type matters: without it the lambda would return a copy of
                // the whole config instead of a reference to it.
                sources.Chests = [&configs]() -> const config::ChestsConfig& { return configs.Chests; };
                sources.Shop = [&configs]() -> const config::ShopConfig& { return configs.Shop; };
                return std::make_shared<GameMultiContentPromotionPopupController>(popups, promotion,
                                                                                  std::move(sources));
            });
    // Created after the registration, so the popup type is known to the factory before the service
    // can ask for it.
    viewService_ =
        std::make_unique<ui::popup::promotions::MultiContentPromotionViewService>(promotion, popups);
}

void MultiContentPromotionViewsModule::Initialize() {
    // Does nothing if the views were not bound or have been released already.
    if (viewService_ != nullptr) {
        viewService_->Initialize();
    }
}

void MultiContentPromotionViewsModule::DisposeAll(TeardownSequence& teardown) {
    // Passes a plain pointer and keeps ownership. This belongs before Release, which leaves the
    // pointer null.
    teardown.Dispose("MultiContentPromotionViewService", viewService_.get());
}

void MultiContentPromotionViewsModule::Release() {
    // Set before the service is destroyed, so a popup requested during its destruction is refused
    // as well.
    released_ = true;
    viewService_.reset();
}

}  // namespace tobrins::startup::game
