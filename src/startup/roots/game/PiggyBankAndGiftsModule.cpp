#include "startup/roots/game/PiggyBankAndGiftsModule.h"

#include <memory>
#include <string>

#include "analytics/AnalyticsController.h"
#include "field/LevelManager.h"
#include "meta/piggybank/PiggyBankEvents.h"
#include "meta/piggybank/PiggyBankService.h"
#include "meta/rewards/ResourceGiver.h"
#include "shop/PiggyBankPurchaseProcessor.h"
#include "shop/PurchaseInfo.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/ProjectContext.h"
#include "startup/roots/game/BalanceModule.h"
#include "startup/roots/game/PopupsModule.h"
#include "startup/roots/game/PurchasesModule.h"
#include "startup/roots/project/PiggyBankModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "state/GlobalUserDataContainer.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/PopupControllerFactory.h"
#include "ui/popup/piggybank/PiggyBankHelpPopupController.h"
#include "ui/popup/piggybank/PiggyBankJarPopupController.h"

namespace tobrins::startup {
namespace {

// The scene's piggy bank processor as the bank sees it: each purchase by its store product.
class ScenePiggyBankPurchases final : public meta::piggybank::IPiggyBankPurchases {
public:
    explicit ScenePiggyBankPurchases(shop::PiggyBankPurchaseProcessor& processor) : processor_(processor) {}

    void TryBuy(const std::string& segmentId, const std::string& definitionId) override {
        processor_.TryBuy(segmentId, definitionId);
    }
    std::string GetIapPrice(const std::string& definitionId) override {
        return processor_.GetIapPrice(definitionId);
    }
    platform::reactive::Observable<std::string> PurchasedStream() const override {
        return processor_.PurchasedStream().Select(
            [](const shop::PurchaseInfo& info) { return info.Product.DefinitionId; });
    }

private:
    shop::PiggyBankPurchaseProcessor& processor_;
};

}  // namespace

PiggyBankAndGiftsModule::PiggyBankAndGiftsModule(GameContext& ctx) : ctx_(ctx) {}

PiggyBankAndGiftsModule::~PiggyBankAndGiftsModule() = default;

void PiggyBankAndGiftsModule::BindPiggyBankAndGifts() {
    ProjectContext& parent = ctx_.Parent();
    meta::piggybank::PiggyBankService& piggyBank = parent.PiggyBank().PiggyBankService();
    piggyBankPurchases_ =
        std::make_unique<ScenePiggyBankPurchases>(ctx_.Purchases().PiggyBankPurchaseProcessor());
    piggyBankEvents_ = std::make_unique<meta::piggybank::PiggyBankEvents>(
        analytics::AnalyticsController::Instance(), parent.Records().GlobalUserDataContainer(), piggyBank);
    piggyBank.SetLateDependencies({ctx_.Balance().LevelManager().LevelLoadStream(),
                                   &ctx_.Balance().ResourceGiver(), piggyBankPurchases_.get()});

    ui::popup::PopupController& popups = ctx_.Popups().PopupController();
    ui::popup::PopupControllerFactory& factory = *ctx_.Popups().FindPopupControllerFactory();
    meta::piggybank::PiggyBankEvents& events = *piggyBankEvents_;
    state::GlobalUserDataContainer& global = parent.Records().GlobalUserDataContainer();
    factory.Register<ui::popup::piggybank::PiggyBankPopupController>([&popups, &global, &piggyBank, &events] {
        return std::make_shared<ui::popup::piggybank::PiggyBankJarPopupController>(popups, global, piggyBank,
                                                                                   events);
    });
    factory.Register<ui::popup::piggybank::PiggyBankHelpPopupController>(
        [&popups] { return std::make_shared<ui::popup::piggybank::PiggyBankHelpPopupController>(popups); });
}

void PiggyBankAndGiftsModule::ReleasePiggyBankAndGifts() {
    // Only a bank that was handed the scene's objects lets go of them; a scene that never linked to
    // a global root handed it nothing.
    if (piggyBankPurchases_ != nullptr) {
        if (ProjectContext* parent = ProjectContext::Instance()) {
            if (meta::piggybank::PiggyBankService* piggyBank = parent->PiggyBank().FindPiggyBankService()) {
                piggyBank->ClearLateDependencies();
            }
        }
    }
    piggyBankEvents_.reset();
    piggyBankPurchases_.reset();
}

}  // namespace tobrins::startup
