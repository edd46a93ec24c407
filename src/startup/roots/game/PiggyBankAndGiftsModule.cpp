/*
 * Connects the project's piggy bank to the current scene and builds the scene's gift services. The
 * bank belongs to the project, so binding lends it the scene's level stream, resource giver and a
 * purchase adapter, and release takes them back before they are destroyed. For gifts, a controller
 * issues and pays, a show service decides when a popup opens, and a view service feeds the popup;
 * they share the mode's gift record. Binding only constructs these objects and registers popup
 * creators with the factory. The gift controller and the show service start in separate Initialize
 * calls and are disposed on release.
 */
#include "startup/roots/game/PiggyBankAndGiftsModule.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "ads/AdSkipSignal.h"
#include "analytics/AnalyticsController.h"
#include "balance/CardInfoProvider.h"
#include "balance/FormulaEngine.h"
#include "common/SecondTickerService.h"
#include "events/EventsService.h"
#include "field/LevelManager.h"
#include "meta/gift/GiftController.h"
#include "meta/gift/GiftControllerEvents.h"
#include "meta/gift/GiftShowService.h"
#include "meta/piggybank/PiggyBankEvents.h"
#include "meta/piggybank/PiggyBankService.h"
#include "meta/rewards/ResourceGiver.h"
#include "meta/rewards/RewardPayment.h"
#include "platform/log/Logger.h"
#include "platform/task/Waits.h"
#include "promotions/PromotionDaysEventHandler.h"
#include "promotions/PromotionsController.h"
#include "promotions/PromotionsData.h"
#include "shop/PiggyBankPurchaseProcessor.h"
#include "shop/PurchaseInfo.h"
#include "startup/SchedulerService.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/ProjectContext.h"
#include "startup/roots/game/AdsModule.h"
#include "startup/roots/game/BalanceModule.h"
#include "startup/roots/game/BannersModule.h"
#include "startup/roots/game/FieldModule.h"
#include "startup/roots/game/PopupsModule.h"
#include "startup/roots/game/PromotionsModule.h"
#include "startup/roots/game/PurchasesModule.h"
#include "startup/roots/game/RewardsModule.h"
#include "startup/roots/game/WindowsModule.h"
#include "startup/roots/project/PiggyBankModule.h"
#include "startup/roots/project/PlatformModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "state/GlobalUserDataContainer.h"
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/PopupControllerFactory.h"
#include "ui/popup/gifts/GiftPopupController.h"
#include "ui/popup/gifts/GiftViewService.h"
#include "ui/popup/piggybank/PiggyBankHelpPopupController.h"
#include "ui/popup/piggybank/PiggyBankJarPopupController.h"
#include "ui/popup/promotions/PromotionsViewService.h"
#include "ui/rewards/RewardSystem.h"
#include "ui/window/WindowController.h"

namespace tobrins::startup {
namespace {

// The scene's piggy bank processor as the bank sees it: each purchase by its store product.
class ScenePiggyBankPurchases final : public meta::piggybank::IPiggyBankPurchases {
public:
    // The processor is held by reference, so it must live as long as this adapter.
    explicit ScenePiggyBankPurchases(shop::PiggyBankPurchaseProcessor& processor) : processor_(processor) {}

    void TryBuy(const std::string& segmentId, const std::string& definitionId) override {
        processor_.TryBuy(segmentId, definitionId);
    }
    std::string GetIapPrice(const std::string& definitionId) override {
        return processor_.GetIapPrice(definitionId);
    }
    platform::reactive::Observable<std::string> PurchasedStream() const override {
        // Each purchase is reduced to the definition id of its product, the same kind of id that
        // TryBuy and GetIapPrice take, so the bank can match a finished purchase with its request.
        return processor_.PurchasedStream().Select(
            [](const shop::PurchaseInfo& info) { return info.Product.DefinitionId; });
    }

private:
    shop::PiggyBankPurchaseProcessor& processor_;
};

// Opens a gift's popup without waiting for it; the controller lives as long as its show runs.
void PiggyBankAndGiftsOpenGiftPopup(std::shared_ptr<ui::popup::gifts::GiftPopupController> controller,
                                    std::string giftId, meta::gift::OpeningSourceType source) {
    // The popup controller may not have been created; the request is then dropped.
    if (controller == nullptr) {
        return;
    }
    // The controller and the id are parameters, so they are moved into the coroutine frame and
    // live until Show has finished. Captures would die with the lambda object at the end of this
    // statement.
    [](std::shared_ptr<ui::popup::gifts::GiftPopupController> held, std::string id,
       meta::gift::OpeningSourceType from) -> platform::task::Task<> {
        co_await held->Show(id, from);
    }(std::move(controller), std::move(giftId), source)
                                                  .Forget();
}

}  // namespace

PiggyBankAndGiftsModule::PiggyBankAndGiftsModule(GameContext& ctx) : ctx_(ctx) {}

// Defined here because the types behind the owned pointers are complete in this place.
PiggyBankAndGiftsModule::~PiggyBankAndGiftsModule() = default;

void PiggyBankAndGiftsModule::BindPiggyBankAndGifts() {
    ProjectContext& parent = ctx_.Parent();
    meta::piggybank::PiggyBankService& piggyBank = parent.PiggyBank().PiggyBankService();
    // The adapter is built before the bank is linked, because the bank receives its address below.
    piggyBankPurchases_ =
        std::make_unique<ScenePiggyBankPurchases>(ctx_.Purchases().PiggyBankPurchaseProcessor());
    piggyBankEvents_ = std::make_unique<meta::piggybank::PiggyBankEvents>(
        analytics::AnalyticsController::Instance(), parent.Records().GlobalUserDataContainer(), piggyBank);
    // The bank gets plain pointers into the scene. Once this has run, ReleasePiggyBankAndGifts
    // must be called before the scene's objects go, or the bank would be left pointing at
    // destroyed ones.
    piggyBank.SetLateDependencies({ctx_.Balance().LevelManager().LevelLoadStream(),
                                   &ctx_.Balance().ResourceGiver(), piggyBankPurchases_.get()});

    ui::popup::PopupController& popups = ctx_.Popups().PopupController();
    ui::popup::PopupControllerFactory& factory = *ctx_.Popups().FindPopupControllerFactory();
    // The popup creator below captures this object, so piggyBankEvents_ must stay in place for as
    // long as the popup can be created.
    meta::piggybank::PiggyBankEvents& events = *piggyBankEvents_;
    state::GlobalUserDataContainer& global = parent.Records().GlobalUserDataContainer();
    // The creator is registered under PiggyBankPopupController but makes a
    // PiggyBankJarPopupController, so whoever asks the factory for the first type gets the jar
    // version. Each call makes a new controller over the same bank, records and events.
    factory.Register<ui::popup::piggybank::PiggyBankPopupController>([&popups, &global, &piggyBank, &events] {
        return std::make_shared<ui::popup::piggybank::PiggyBankJarPopupController>(popups, global, piggyBank,
                                                                                   events);
    });
    factory.Register<ui::popup::piggybank::PiggyBankHelpPopupController>(
        [&popups] { return std::make_shared<ui::popup::piggybank::PiggyBankHelpPopupController>(popups); });
    // The gifts are bound last; they use nothing that was built above.
    BindGifts();
}

void PiggyBankAndGiftsModule::BindGifts() {
    RecordsModule& records = ctx_.Parent().Records();
    state::UserDataContainer& mode = records.UserDataContainer();
    state::GlobalUserDataContainer& global = records.GlobalUserDataContainer();
    const state::SpecificConfigContainer& configs = records.SpecificConfigContainer();
    promotions::PromotionsController& promotionsController = ctx_.Promotions().PromotionsController();
    promotions::PromotionDaysEventHandler& days = ctx_.Promotions().PromotionDaysEventHandler();
    const balance::FormulaEngine& formulas = ctx_.Balance().FormulaEngine();
    ui::rewards::RewardSystem& rewards = ctx_.Rewards().RewardSystem();

    // Built before the controller, which takes a reference to it. The gift popups receive the same
    // object, so both sides share one set of events.
    giftControllerEvents_ = std::make_unique<meta::gift::GiftControllerEvents>();
    meta::gift::GiftControllerSources sources;
    // Hands out the address of the config inside the container and not a copy, so each call sees
    // the container's present content.
    sources.configs = [&configs] { return &configs.GiftConfig; };
    sources.vipEverActivated = [&global] {
        return global.VIPSubscribtionData().ReadOnly().IsActivatedAtLeastOnce();
    };
    sources.activeStandardPromotions = [&mode] {
        return static_cast<std::int32_t>(
            mode.PromotionsData().ReadOnly().AllActiveStandardPromotions().size());
    };
    // An empty result means that the promotion is not among the closed ones. It cannot be confused
    // with a close reason whose numeric value is 0.
    sources.closedPromotionReason = [&mode](const std::string& promotionId) -> std::optional<std::int32_t> {
        const auto& closed = mode.PromotionsData().ReadOnly().AllClosedStandardPromotions();
        const auto found = closed.find(promotionId);
        if (found == closed.end()) {
            return std::nullopt;
        }
        return static_cast<std::int32_t>(found->second.CloseReason);
    };
    sources.checkDaysElapsed = [&formulas](const std::string& formula, std::int32_t elapsed) {
        try {
            // The formula text is parsed on each call with one variable, day, which takes the
            // elapsed days: for elapsed 5 it is evaluated with day equal to 5. Parsing and
            // evaluation both lie inside the try, so either kind of error is caught.
            return formulas.ParseAsDelegate<bool(std::int32_t)>(formula,
                                                                std::vector<std::string>{"day"})(elapsed);
        } catch (const std::exception& error) {
            // A broken formula is logged and counts as not fulfilled, so one bad config entry does
            // not throw into the controller's check.
            platform::log::Logger::Error("Gifts> The days formula \"{0}\" failed: {1}", formula,
                                         error.what());
            return false;
        }
    };
    // The events are reduced to pairs of promotion id and day count, the two values the gift
    // conditions work with.
    sources.daysElapsed = days.DaysElapsed().Select([](const promotions::DaysElapsedEvent& event) {
        return std::pair<std::string, std::int32_t>(event.PromotionId, event.Days);
    });
    sources.promotionClosed = promotionsController.PromotionClosed();
    sources.secondPassed = ctx_.Parent().Platform().SecondTickerService().SecondPassedStream();
    sources.pay = [&rewards](const config::ContentConfig& content) {
        // The content is converted to the universal reward form, marked with "purchase_present",
        // and paid at once. The result describes what was paid.
        const std::optional<ui::rewards::RewardGetAnalyticsData> paid =
            rewards.GiveReward(ui::rewards::RewardSystem::ConvertToUniversal(content, "purchase_present"));
        // No result means that nothing was paid. Throwing keeps the controller from receiving a
        // type and an amount for a reward the player did not get.
        if (!paid.has_value()) {
            throw std::runtime_error("the reward system pays no reward of this kind");
        }
        // Only the reported amount depends on this parse; the reward has already been given. A
        // Value of "250" is reported as 250, and one that is not a number is reported as 0.
        return std::pair<std::string, platform::numeric::BigInteger>(
            paid->Type,
            platform::numeric::BigInteger::TryParse(paid->Value).value_or(platform::numeric::BigInteger(0)));
    };
    // Despite its name this callback opens nothing and ignores the gift id. It saves both the mode
    // and the global records and returns a finished task, so the caller can go on without waiting.
    sources.present = [&mode, &global](const std::string&) {
        // The resources the gift credited are written with the claim.
        mode.ForceSave();
        global.ForceSave();
        return platform::task::Task<>::FromResult();
    };
    // The sources are moved in and must not be used afterwards. The gift record passed here is
    // also given to the show service and read by the view callbacks, so all three work on the same
    // state.
    giftController_ = std::make_unique<meta::gift::GiftController>(std::move(sources), mode.GiftData(),
                                                                   *giftControllerEvents_);

    ui::popup::PopupController& popups = ctx_.Popups().PopupController();
    ui::window::WindowController& windows = ctx_.Windows().WindowController();
    startup::SchedulerService& scheduler = ctx_.Parent().Platform().SchedulerService();
    meta::gift::GiftShowServiceSources show;
    show.isMainMode = [] { return events::EventsService::IsMainMode(); };
    show.isQuiet = [&popups, &windows, &scheduler] {
        // All three conditions have to hold at the moment of the call: no popup is open, only
        // windows that cannot be closed are open, and the scheduler has finished its work. With no
        // popup open but scheduler work still pending, the answer is false.
        return !popups.IsAnyPopupOpen() && windows.IsOnlyNotClosableWindowsOpened() &&
               scheduler.WorkComplete();
    };
    // The wait is tied to the scene's cancellation token, so a show service waiting for the next
    // frame does not go on after the scene is destroyed.
    show.nextFrame = [this] { return platform::task::NextFrame(ctx_.GetCancellationTokenOnDestroy()); };
    show.openPopup = [&popups](const std::string& giftId, meta::gift::OpeningSourceType source) {
        // The popup is started and not awaited, so the show service gets no notice from this call
        // about when it closes.
        PiggyBankAndGiftsOpenGiftPopup(popups.CreateController<ui::popup::gifts::GiftPopupController>(),
                                       giftId, source);
    };
    // The delay is read from the config on each call and not fixed at binding.
    show.autoTriggerDelaySec = [&configs] { return configs.Parameters.GiftPopupAutoTriggerDelaySec; };
    show.adSkipped = ctx_.Ads().AdSkipSignal().Skipped();
    giftShowService_ = std::make_unique<meta::gift::GiftShowService>(std::move(show), mode.GiftData());

    // The view service reaches rewards, cards, gift states and promotions only through these
    // callbacks, which run when a popup needs the values.
    ui::popup::gifts::GiftViewService::Sources view;
    view.rewardValue = [this](const meta::rewards::UniversalRewardConfig& reward) {
        return ctx_.Rewards().RewardPayment().GetValue(reward, true);
    };
    view.cardModel = [this](const std::string& cardId) {
        return ctx_.Field().CardInfoProvider().GetCardViewModel(cardId);
    };
    view.giftState = [&mode](const std::string& giftId) {
        // State and end time come from the record the controller works on, so the popup shows what
        // the controller would act on.
        return mode.GiftData().ReadOnly().GetState(giftId);
    };
    view.endTimestamp = [&mode](const config::GiftConfig& config) {
        return mode.GiftData().ReadOnly().GetEndTimestampOrDefault(config);
    };
    view.issue = [this](const std::string& giftId) {
        // Release destroys the view service before the controller, and the check also covers a
        // request made when there is no controller. The issue runs on its own; its outcome is not
        // handed back to the view through this call.
        if (giftController_ != nullptr) {
            giftController_->Issue(giftId).Forget();
        }
    };
    view.showPromotion = [this](const std::string& promotionId) {
        ctx_.Banners().PromotionsViewService().ShowPromotionPopup(promotionId, "GetRewardsView", __FILE__);
    };
    giftViewService_ = std::make_unique<ui::popup::gifts::GiftViewService>(std::move(view));
    ui::popup::PopupControllerFactory* factory = ctx_.Popups().FindPopupControllerFactory();
    // Without a factory the gift services still exist and can be started; only the popup creator
    // is left out.
    if (factory == nullptr) {
        return;
    }
    common::SecondTickerService& ticker = ctx_.Parent().Platform().SecondTickerService();
    // The creator reads giftViewService_ and giftControllerEvents_ through this each time a popup
    // is made. It must not be called once ReleasePiggyBankAndGifts has cleared them.
    factory->Register<ui::popup::gifts::GiftPopupController>([this, &popups, &configs, &ticker] {
        return std::make_shared<ui::popup::gifts::GiftPopupController>(popups, *giftViewService_,
                                                                       configs.GiftConfig, configs.Parameters,
                                                                       ticker, *giftControllerEvents_);
    });
}

void PiggyBankAndGiftsModule::InitializeGiftController() {
    // Does nothing when the gifts were never bound or are already released; the show service below
    // is guarded in the same way.
    if (giftController_ != nullptr) {
        giftController_->Initialize();
    }
}

void PiggyBankAndGiftsModule::InitializeGiftShowService() {
    if (giftShowService_ != nullptr) {
        giftShowService_->Initialize();
    }
}

void PiggyBankAndGiftsModule::ReleasePiggyBankAndGifts() {
    // Only a bank that was handed the scene's objects lets go of them; a scene that never linked to
    // a global root handed it nothing.
    if (piggyBankPurchases_ != nullptr) {
        // The project root and the bank may already be gone when the scene is released, so both
        // are looked up and checked. If either is missing there is nobody left to hold the scene's
        // pointers.
        if (ProjectContext* parent = ProjectContext::Instance()) {
            if (meta::piggybank::PiggyBankService* piggyBank = parent->PiggyBank().FindPiggyBankService()) {
                // This has to come before the resets below, because the bank still holds the
                // address of piggyBankPurchases_.
                piggyBank->ClearLateDependencies();
            }
        }
    }
    // The show service is disposed before the controller, and both are disposed before anything is
    // destroyed, so each can still reach the shared objects while it shuts down.
    if (giftShowService_ != nullptr) {
        giftShowService_->Dispose();
    }
    if (giftController_ != nullptr) {
        giftController_->Dispose();
    }
    giftShowService_.reset();
    giftViewService_.reset();
    // The controller refers to giftControllerEvents_, so it is destroyed just before it.
    giftController_.reset();
    giftControllerEvents_.reset();
    piggyBankEvents_.reset();
    // By now the bank has let go of the adapter. Resetting the pointer also makes a second release
    // skip the unlinking above.
    piggyBankPurchases_.reset();
}

}  // namespace tobrins::startup
