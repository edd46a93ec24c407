/*
 * Wires the delayed-rewards promotion and the ruby pass into the scene by giving their two
 * controllers streams and callbacks that reach into other modules, and by registering the popups
 * that show them. A purchase goes from a controller's StartPurchase to the shop processor and
 * comes back through the deliverer set on that processor, ending in HandlePurchase. Binding must
 * come first, then the Initialize calls, and disposal and release last. The popup makers and the
 * deliverers check the module's owning pointers each time they run, so a released controller shows
 * up as null instead of being called.
 */
#include "startup/roots/game/DelayedAndRubyPromotionsModule.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ads/AdSkipSignal.h"
#include "ads/CampaignsService.h"
#include "balance/ChestContentInfoService.h"
#include "balance/IFormulaEngine.h"
#include "balance/UniversalRewardFormulaInfo.h"
#include "common/BigIntExtensions.h"
#include "common/SecondTickerService.h"
#include "config/CardConfig.h"
#include "config/ContentConfig.h"
#include "config/RewardViewInfoService.h"
#include "field/Coin.h"
#include "field/Elixir.h"
#include "field/Gem.h"
#include "field/ShaftWorkService.h"
#include "platform/engine/Vector3.h"
#include "platform/input/InputRouter.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/task/Waits.h"
#include "promotions/PromotionContentData.h"
#include "promotions/PromotionDelayedRewardsController.h"
#include "promotions/PromotionRubyController.h"
#include "promotions/PromotionSegmentationController.h"
#include "promotions/PromotionsStartEventHandler.h"
#include "promotions/RubyPromotionSaveProgressService.h"
#include "server/ServerProfileManager.h"
#include "shop/DelayedRewardsPromotionPurchaseProcessor.h"
#include "shop/PruvoIapManager.h"
#include "shop/RubyPromotionPurchaseProcessor.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/TeardownSequence.h"
#include "startup/roots/game/AdsModule.h"
#include "startup/roots/game/BalanceModule.h"
#include "startup/roots/game/DragModule.h"
#include "startup/roots/game/LevelModule.h"
#include "startup/roots/game/MiningModule.h"
#include "startup/roots/game/PopupsModule.h"
#include "startup/roots/game/PortalModule.h"
#include "startup/roots/game/PromotionsModule.h"
#include "startup/roots/game/PurchasesModule.h"
#include "startup/roots/game/RewardsModule.h"
#include "startup/roots/game/WindowsModule.h"
#include "startup/roots/project/AccountsModule.h"
#include "startup/roots/project/PlatformModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "state/GlobalUserDataContainer.h"
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/PopupControllerFactory.h"
#include "ui/popup/chestinfo/MainChestInfoPopupController.h"
#include "ui/popup/jettonsshop/EventJettonsHelpPopupController.h"
#include "ui/popup/portal/PortalActivationLogic.h"
#include "ui/popup/promotions/DelayedRewardsPromotionPopupController.h"
#include "ui/popup/promotions/DelayedRewardsPromotionsViewService.h"
#include "ui/popup/promotions/EventJettonsHelpPopupController.h"
#include "ui/popup/promotions/GameDelayedRewardsPromotionPopupController.h"
#include "ui/popup/promotions/GameRubyPromotionPopupController.h"
#include "ui/popup/promotions/RubyPromotionInfoPopupController.h"
#include "ui/popup/promotions/RubyPromotionPopupProvider.h"
#include "ui/rewards/RewardSystem.h"
#include "ui/window/WindowController.h"
#include "ui/window/resourceview/ResourceEmitterSender.h"
#include "ui/window/shop/ShopWindowProvider.h"

namespace tobrins::startup::game {

namespace {

// The jettons' help as the event windows ask for it: the promotions' help popup behind the jettons'
// interface (the two popup directories do not include each other).
class DelayedAndRubyJettonsHelpForWindows final
    : public ui::popup::jettonsshop::EventJettonsHelpPopupController {
public:
    explicit DelayedAndRubyJettonsHelpForWindows(ui::popup::PopupController& popups) : help_(popups) {}

    // Hands back the inner popup's own task without awaiting it, so this object, which owns help_,
    // has to stay alive until that task ends.
    platform::task::Task<> Show() override { return help_.Show(); }

private:
    // The full namespace is needed: the base class has the same short name, and inside this class
    // the short name would mean the base.
    ui::popup::promotions::EventJettonsHelpPopupController help_;
};

using platform::reactive::Observable;
using platform::reactive::Unit;

// A stored reward line as the config line the reward system converts.
config::ContentConfig DelayedAndRubyContentLine(const promotions::PromotionContentData& reward) {
    config::ContentConfig line;
    line.RewardType = reward.RewardType;
    // An empty stored id leaves RewardQueryId unset, so the config line says "no id" and not "an
    // id that is empty". The time potion slot below is treated the same way.
    if (!reward.RewardId.empty()) {
        line.RewardQueryId = reward.RewardId;
    }
    // The config line carries its amount as formula text, so the stored number is written out as a
    // string: an amount of 250 becomes "250".
    line.Amount = reward.RewardAmount.ToString();
    line.CardRarity = reward.CardRarity;
    line.ScrollType = reward.ScrollType;
    if (!reward.TimePotionSlotId.empty()) {
        line.TimePotionSlotId = reward.TimePotionSlotId;
    }
    return line;
}

// One after another, each chest with the contents rolled when the offer was stored.
platform::task::Task<> DelayedAndRubyGiveStored(ui::rewards::RewardSystem& rewards,
                                                std::vector<promotions::PromotionContentData> items,
                                                std::string source) {
    // The list and the source were taken by value, so they live in the coroutine's frame and the
    // item references stay valid across each co_await. The reward system is held by reference and
    // must outlive the task. An empty list ends at once.
    for (const promotions::PromotionContentData& item : items) {
        co_await rewards.GiveRewardAsync(
            ui::rewards::RewardSystem::ConvertToUniversal(DelayedAndRubyContentLine(item), source), false,
            item.ChestRewards);
    }
}

// Runs a popup controller's Show to its end, the controller kept alive meanwhile.
template <typename Controller>
void DelayedAndRubyShow(std::shared_ptr<Controller> controller) {
    // The makers registered below return null once their controller is released, so a request to
    // show such a popup ends here without a sound.
    if (controller == nullptr) {
        return;
    }
    // The controller is passed as a parameter, not captured: parameters move into the coroutine's
    // frame, while captures would die with this temporary lambda at the end of the statement. The
    // frame's shared pointer then keeps the controller alive until Show ends. Nobody awaits the
    // task, so the caller goes on as soon as Show first suspends.
    [](std::shared_ptr<Controller> held)
        -> platform::task::Task<> { co_await held->Show(); }(std::move(controller)).Forget();
}

// The ruby pass popup's controller in the popup factory; it makes none once the pass is released.
void BindRubyPopups(GameContext& ctx,
                    const std::unique_ptr<promotions::PromotionRubyController>& rubyController) {
    // These references are captured by the maker and copied on into the popup's callbacks, so the
    // popups, the records and the configs have to outlive any ruby popup made here.
    ui::popup::PopupController& popups = ctx.Popups().PopupController();
    RecordsModule& records = ctx.Parent().Records();
    const state::SpecificConfigContainer& configs = records.SpecificConfigContainer();
    using ui::popup::promotions::GameRubyPromotionPopupController;
    ctx.Popups().FindPopupControllerFactory()->Register<ui::popup::promotions::RubyPromotionPopupController>(
        [&ctx, &rubyController, &popups, &records,
         &configs]() -> std::shared_ptr<ui::popup::promotions::RubyPromotionPopupController> {
            // rubyController refers to the module's owning pointer, not to the controller, so this
            // test sees the state at the time of the request. It is null before the controller is
            // built and again after Release.
            if (rubyController == nullptr) {
                return nullptr;
            }
            // A new set of callbacks is built for each popup controller. Most of them look their
            // service up through ctx when called, so the modules behind them need to be bound by
            // the time the popup uses them, not when the maker is registered.
            GameRubyPromotionPopupController::Sources sources;
            sources.CurrentLevel = [&records] {
                return records.UserDataContainer().Persistent().ReadOnly().Level();
            };
            sources.PriceText = [&ctx](const std::string& productId) {
                return ctx.Purchases().PruvoIapManager().GetIAPPriceForItem(productId);
            };
            sources.Look = [&ctx](const config::ContentConfig& reward) {
                config::RewardViewInfoService::Input input;
                input.Type = reward.RewardType;
                input.Id = reward.RewardQueryId;
                // The ruby rewards come from config, so the amount is passed on as a formula for
                // the view service to work out. The delayed rewards hold a finished number and
                // fill Value instead.
                input.ValueFormula = reward.Amount;
                input.Rarity = reward.CardRarity;
                input.ScrollType = reward.ScrollType;
                input.TimePotionSlotId = reward.TimePotionSlotId;
                const config::RewardViewInfoService::ViewData view =
                    ctx.Balance().RewardViewInfoService().GetViewData(input, false);
                GameRubyPromotionPopupController::RewardLook look;
                look.Icon = view.SpriteName.value_or(std::string());
                // The amount is shown with a leading x, so a value that reads as 25 appears as
                // "x25". A missing icon or label becomes an empty string, as RewardLook holds
                // plain strings.
                look.Amount = "x" + common::BigIntExtensions::ToReadable(view.Value);
                look.Label = view.Label.value_or(std::string());
                return look;
            };
            sources.Amount = [&ctx](const config::ContentConfig& reward) {
                // A reward with no amount, or with an empty one, counts as zero and never reaches
                // the formula parser.
                if (!reward.Amount.has_value() || reward.Amount->empty()) {
                    return 0.0;
                }
                // The parser returns a callable, and the last pair of parentheses runs it at once.
                // The big result is then narrowed to a double, so very large amounts lose their
                // lowest digits.
                return ctx.Balance()
                    .UniversalRewardFormulaInfo()
                    .ParseResourceValueFormula(*reward.Amount)()
                    .ToDouble();
            };
            sources.Evaluate = [&ctx](const std::string& formula) {
                // The formula is evaluated as a float and only then widened, so the result has
                // single precision, about seven significant digits, although the callback returns
                // a double.
                return static_cast<double>(
                    ctx.Balance().IFormulaEngine().ParseAsDelegate<float()>(formula)());
            };
            // The return type is spelled out as a reference; without it the lambda would return a
            // copy of the whole config table on each call.
            sources.RewardValues = [&configs]() -> const promotions::RubyPromotionRewardValuesConfig& {
                return configs.RubyPromotionRewardValuesConfig;
            };
            sources.ShowInfoPopup = [&popups] {
                DelayedAndRubyShow(
                    popups.CreateController<ui::popup::promotions::RubyPromotionInfoPopupController>());
            };
            // Only a picture: the reward is paid by the pass.
            sources.FlyIcons = [&ctx](config::UniversalRewardType kind, platform::engine::Vector3 from) {
                // A kind other than gem, elixir or coin leaves the icon null, and nothing is sent
                // flying. The resource belongs to this callback and is destroyed when it returns.
                std::unique_ptr<field::Resource> icon;
                if (kind == config::UniversalRewardType::Gem) {
                    icon = std::make_unique<field::Gem>();
                } else if (kind == config::UniversalRewardType::Elixir) {
                    icon = std::make_unique<field::Elixir>();
                } else if (kind == config::UniversalRewardType::Coin) {
                    icon = std::make_unique<field::Coin>();
                }
                if (icon != nullptr) {
                    ctx.Drag().ResourceEmitterSender().Send(*icon, from);
                }
            };
            // The input router may be absent, and the popup then receives a null pointer device.
            sources.Pointer = ctx.Input() != nullptr ? &ctx.Input()->Device() : nullptr;
            // The popup holds the controller itself by reference, unlike the maker, so a popup
            // made here must be gone before the controller is released.
            return std::make_shared<GameRubyPromotionPopupController>(popups, *rubyController,
                                                                      std::move(sources));
        });
}

}  // namespace

// Keeps the reference only; the controllers appear in BindDelayedAndRubyPromotions. The callbacks
// made there read ctx_ long after binding, so the context must outlive them.
DelayedAndRubyPromotionsModule::DelayedAndRubyPromotionsModule(GameContext& ctx) : ctx_(ctx) {}

// Covers the case where nobody called Release before. If it already ran, the controllers are null,
// the processors are left alone and the resets do nothing.
DelayedAndRubyPromotionsModule::~DelayedAndRubyPromotionsModule() {
    Release();
}

// Builds the delayed rewards with their views first, then the ruby pass with its popup and save
// service. Within each half the controller comes before whatever refers to it. Nothing is started
// here; that is left to the two Initialize methods.
void DelayedAndRubyPromotionsModule::BindDelayedAndRubyPromotions() {
    RecordsModule& records = ctx_.Parent().Records();
    state::UserDataContainer& mode = records.UserDataContainer();
    const state::SpecificConfigContainer& configs = records.SpecificConfigContainer();
    common::SecondTickerService& ticker = ctx_.Parent().Platform().SecondTickerService();
    promotions::PromotionsStartEventHandler& triggers = ctx_.Promotions().PromotionsStartEventHandler();
    promotions::PromotionSegmentationController& segmentation =
        ctx_.Promotions().PromotionSegmentationController();
    ui::popup::PopupController& popups = ctx_.Popups().PopupController();
    ui::rewards::RewardSystem& rewards = ctx_.Rewards().RewardSystem();

    const auto campaignActive = [&records](const std::vector<std::string>& campaignsOrGroups) {
        // IsActive needs a string to write to, but the controllers only ask whether a campaign
        // runs, so the text is dropped.
        std::string match;
        return records.CampaignsService().IsActive(campaignsOrGroups, match);
    };
    // The portal is bound later; its stream is taken when the controllers subscribe.
    const Observable<Unit> newLevelShowed =
        Observable<Unit>::Create([this](platform::reactive::Observer<Unit> o) {
            return ctx_.Portal().PortalActivationLogic().NewLevelShowedStream().AsUnitObservable().Subscribe(
                std::move(o));
        });
    // Read at each call, so the controllers see the level as it is at that moment and not as it
    // was when they were bound.
    const auto currentLevel = [&mode] { return mode.Persistent().ReadOnly().Level(); };
    const auto awaitPopups = [&popups] { return popups.AwaitAllPopupsClose(); };

    // The streams in this bundle are fetched right now, so their modules have to be bound already,
    // while the callbacks fetch their services when they run. The bundle is moved into the
    // controller below and must not be used after that.
    promotions::PromotionDelayedRewardsController::Sources delayed;
    delayed.RegistrationAndLevelTriggers = triggers.RegistrationAndLevelTriggerStream();
    delayed.Triggers = triggers.PromotionTriggersStream();
    delayed.SecondPassed = ticker.SecondPassedStream();
    // Unlike the portal's stream, this one is resolved on the spot, so the level module has to be
    // bound before this method is called.
    delayed.OfflineIncomeShown =
        ctx_.Level().ShaftWorkService().OfflineIncomePopupShowed().AsUnitObservable();
    delayed.NewLevelShowed = newLevelShowed;
    delayed.AwaitAllPopupsClose = awaitPopups;
    delayed.CurrentLevel = currentLevel;
    // The formula is parsed and run anew on each call, so the amount follows whatever the formula
    // depends on at that time. Balance is looked up inside the callback and need not be ready
    // during binding.
    delayed.EvaluateAmount = [this](const std::string& formula) {
        return ctx_.Balance().UniversalRewardFormulaInfo().ParseResourceValueFormula(formula)();
    };
    delayed.RollChest = [this](const std::string& chestId) -> std::optional<config::ChestRewards> {
        return ctx_.Mining().ChestContentInfoService().GetRewards(chestId);
    };
    // Both arguments are moved into the coroutine, which owns them until the last reward is given.
    // The returned task lets the controller wait for that moment.
    delayed.GiveRewards = [&rewards](std::vector<promotions::PromotionContentData> items,
                                     std::string source) {
        return DelayedAndRubyGiveStored(rewards, std::move(items), std::move(source));
    };
    shop::DelayedRewardsPromotionPurchaseProcessor& delayedProcessor =
        ctx_.Purchases().DelayedRewardsPromotionPurchaseProcessor();
    // Only starts the buying and returns nothing to the controller; the outcome reaches it through
    // the deliverer set below.
    delayed.StartPurchase = [&delayedProcessor](const std::string& promotionId, const std::string& contentId,
                                                const std::string& productId) {
        delayedProcessor.TryBuy(promotionId, contentId, productId);
    };
    delayedRewardsController_ = std::make_unique<promotions::PromotionDelayedRewardsController>(
        campaignActive, configs, mode.DelayedRewardsPromotionData(), segmentation, std::move(delayed));
    // Kept for Release, which has to take the deliverer back from the processor.
    delayedProcessor_ = &delayedProcessor;
    // Set after the controller exists, so even a purchase handed over at once finds it. The lambda
    // holds this and tests the pointer at each call: with no controller it answers false,
    // otherwise it answers what HandlePurchase says.
    delayedProcessor.SetDeliverer([this](const shop::PromotionPurchase& purchase) {
        return delayedRewardsController_ != nullptr &&
               delayedRewardsController_->HandlePurchase(purchase.PromotionId, purchase.ContentId);
    });

    // Has to follow the creation of the controller, because the view service built there takes a
    // reference to it.
    BindDelayedRewardsViews();
    // The help popups of the ruby pass and of the event's jettons.
    ctx_.Popups()
        .FindPopupControllerFactory()
        ->Register<ui::popup::promotions::RubyPromotionInfoPopupController>([&popups] {
            return std::make_shared<ui::popup::promotions::RubyPromotionInfoPopupController>(popups);
        });
    ctx_.Popups()
        .FindPopupControllerFactory()
        ->Register<ui::popup::jettonsshop::EventJettonsHelpPopupController>(
            [&popups] { return std::make_shared<DelayedAndRubyJettonsHelpForWindows>(popups); });

    promotions::PromotionRubyController::Sources ruby;
    ruby.RegistrationAndLevelTriggers = triggers.RegistrationAndLevelTriggerStream();
    ruby.Triggers = triggers.PromotionTriggersStream();
    ruby.SecondPassed = ticker.SecondPassedStream();
    ruby.NewLevelShowed = newLevelShowed;
    // Of all window openings only those whose type is the shop's view type pass the filter; the
    // type is then dropped, and the controller just learns that the shop was opened.
    ruby.ShopWindowOpened = ctx_.Windows()
                                .WindowController()
                                .WindowsOpenStream()
                                .Where([](const std::string& type) {
                                    return type == ui::window::shop::ShopWindowProvider::ViewType;
                                })
                                .AsUnitObservable();
    // Closes by the provider's type, so it reaches every open ruby pass popup without the
    // controller knowing any popup object.
    ruby.CloseRubyPopups = [&popups] {
        popups.CloseAllOfType<ui::popup::promotions::RubyPromotionPopupProvider>();
    };
    ruby.AwaitAllPopupsClose = awaitPopups;
    ruby.CurrentLevel = currentLevel;
    // The controller decides for each reward whether a popup is shown, and showPopup is passed
    // through unchanged. The config line is already in the form the reward system converts, so it
    // needs no step like DelayedAndRubyContentLine.
    ruby.GiveReward = [&rewards](config::ContentConfig reward, bool showPopup, std::string source) {
        return rewards.GiveRewardInternal(ui::rewards::RewardSystem::ConvertToUniversal(reward, source), true,
                                          std::nullopt, {}, showPopup);
    };
    shop::RubyPromotionPurchaseProcessor& rubyProcessor = ctx_.Purchases().RubyPromotionPurchaseProcessor();
    ruby.StartPurchase = [&rubyProcessor](const std::string& promotionId, const std::string& contentId,
                                          const std::string& offerId) {
        rubyProcessor.TryBuy(promotionId, contentId, offerId);
    };
    // Gets its own copies of campaignActive, newLevelShowed, awaitPopups and currentLevel, the
    // same helpers the delayed rewards use, so a change to one of them affects both promotions.
    rubyController_ = std::make_unique<promotions::PromotionRubyController>(
        campaignActive, configs, mode.RubyPromotionData(), segmentation, std::move(ruby));
    rubyProcessor_ = &rubyProcessor;
    // Follows the same rule as the delayed rewards' deliverer: false when the ruby controller is
    // gone, so the processor is never told that a purchase was handled when nobody took it.
    rubyProcessor.SetDeliverer([this](const shop::PromotionPurchase& purchase) {
        return rubyController_ != nullptr &&
               rubyController_->HandlePurchase(purchase.PromotionId, purchase.ContentId);
    });
    // Passes the owning pointer itself and not the controller, so the maker notices when Release
    // has reset it. The pointer is a member of this module, which must therefore outlive any use
    // of the maker.
    BindRubyPopups(ctx_, rubyController_);
    // Takes the controller by reference, so it is built after it and released before it. The
    // server profile manager is looked up at each save point.
    rubySaveProgressService_ = std::make_unique<promotions::RubyPromotionSaveProgressService>(
        [this] { ctx_.Parent().Accounts().ServerProfileManager().OnSavePointTriggered(); }, *rubyController_);
}

// Two kinds of access to the controller are set up here. The popup maker tests the pointer at each
// request, while the view service at the end binds to the controller directly and so needs it to
// exist already.
void DelayedAndRubyPromotionsModule::BindDelayedRewardsViews() {
    ui::popup::PopupController& popups = ctx_.Popups().PopupController();
    RecordsModule& records = ctx_.Parent().Records();
    const state::SpecificConfigContainer& configs = records.SpecificConfigContainer();
    using ui::popup::promotions::GameDelayedRewardsPromotionPopupController;
    ctx_.Popups()
        .FindPopupControllerFactory()
        ->Register<ui::popup::promotions::DelayedRewardsPromotionPopupController>(
            [this, &popups, &records,
             &configs]() -> std::shared_ptr<ui::popup::promotions::DelayedRewardsPromotionPopupController> {
                if (delayedRewardsController_ == nullptr) {
                    return nullptr;
                }
                GameDelayedRewardsPromotionPopupController::Sources sources;
                // Taken anew for each popup, so each one subscribes to the ticker by itself.
                sources.SecondPassed = ctx_.Parent().Platform().SecondTickerService().SecondPassedStream();
                sources.PriceText = [this](const std::string& productId) {
                    return ctx_.Purchases().PruvoIapManager().GetIAPPriceForItem(productId);
                };
                // Differs from the ruby pass's look in two ways: the amount goes in as a number,
                // and no amount text comes out, just the icon and the label.
                sources.Look = [this, &configs](const promotions::PromotionContentData& reward) {
                    config::RewardViewInfoService::Input input;
                    input.Type = reward.RewardType;
                    if (!reward.RewardId.empty()) {
                        input.Id = reward.RewardId;
                    }
                    // The amount was fixed when the offer was stored, so the popup shows what will
                    // be paid even if the formula would give another number by now.
                    input.Value = reward.RewardAmount;
                    input.Rarity = reward.CardRarity;
                    input.ScrollType = reward.ScrollType;
                    if (!reward.TimePotionSlotId.empty()) {
                        input.TimePotionSlotId = reward.TimePotionSlotId;
                    }
                    const config::RewardViewInfoService::ViewData view =
                        ctx_.Balance().RewardViewInfoService().GetViewData(input, false);
                    GameDelayedRewardsPromotionPopupController::RewardLook look;
                    look.Icon = view.SpriteName.value_or(std::string());
                    look.RewardText = view.Label.value_or(std::string());
                    // For a single named card RewardId is the card's key, and its own icon is
                    // added. A card the config no longer knows leaves CardIconKey as it was made.
                    if (reward.RewardType == config::UniversalRewardType::SpecificCard) {
                        if (const config::CardConfig* card = configs.Cards.GetCard(reward.RewardId)) {
                            look.CardIconKey = card->GetIcon();
                        }
                    }
                    return look;
                };
                // The chest id is copied into the coroutine's parameter, as the caller's string
                // may be gone before the popup closes. If no controller can be made, nothing
                // opens.
                sources.ShowChestInfo = [&popups](const std::string& chestId) {
                    if (auto chestInfo =
                            popups.CreateController<ui::popup::chestinfo::MainChestInfoPopupController>()) {
                        [](std::shared_ptr<ui::popup::chestinfo::MainChestInfoPopupController> held,
                           std::string id) -> platform::task::Task<> {
                            co_await held->ShowForEventRewards(std::move(id));
                        }(std::move(chestInfo), chestId)
                                                  .Forget();
                    }
                };
                // Returns a reference into the stored data, so the popup can raise the count in
                // place. Without the written return type it would get a copy, and its changes
                // would be lost.
                sources.ConfirmationShownCount = [&records]() -> int& {
                    return records.GlobalUserDataContainer()
                        .MiscData()
                        .ReadWrite()
                        .DelayedPromotionCloseConfirmationShownCount;
                };
                return std::make_shared<GameDelayedRewardsPromotionPopupController>(
                    popups, *delayedRewardsController_, std::move(sources));
            });

    ui::popup::promotions::DelayedRewardsPromotionsViewService::Sources view;
    // The ads are bound later; the signal is taken when the service subscribes.
    view.AdSkipped = Observable<Unit>::Create([this](platform::reactive::Observer<Unit> o) {
        return ctx_.Ads().AdSkipSignal().Skipped().Subscribe(std::move(o));
    });
    // Read from the parameters at each call, so the service works with the value in force at that
    // moment.
    view.AutoTriggerDelaySeconds = [&configs] {
        return static_cast<std::int64_t>(configs.Parameters.PromotionDelayedRewardsAutoTriggerDelaySec);
    };
    view.IsOnlyNotClosableWindowsOpened = [this] {
        return ctx_.Windows().WindowController().IsOnlyNotClosableWindowsOpened();
    };
    view.NextFrame = [] { return platform::task::NextFrame(); };
    // Goes through the maker registered above, so a request that comes after the controller's
    // release yields null and shows nothing.
    view.ShowPopup = [&popups] {
        DelayedAndRubyShow(
            popups.CreateController<ui::popup::promotions::DelayedRewardsPromotionPopupController>());
    };
    delayedRewardsViewService_ = std::make_unique<ui::popup::promotions::DelayedRewardsPromotionsViewService>(
        *delayedRewardsController_, popups, std::move(view));
}

void DelayedAndRubyPromotionsModule::InitializeDelayedRewards() {
    // One check covers both objects, since the same bind makes them and the same release resets
    // them. The view service starts first, so that anything the controller announces while it
    // starts already meets a started service.
    if (delayedRewardsController_ != nullptr) {
        delayedRewardsViewService_->Initialize();
        delayedRewardsController_->Initialize();
    }
}

void DelayedAndRubyPromotionsModule::InitializeRuby() {
    // Here the controller starts first and the save service follows, the reverse of the delayed
    // rewards. Without a bind the call does nothing.
    if (rubyController_ != nullptr) {
        rubyController_->Initialize();
        rubySaveProgressService_->Initialize();
    }
}

// Disposes the users before what they use: the save service before the ruby controller, the view
// service before the delayed controller. Only raw pointers are handed over, and the objects stay
// owned by this module until Release.
void DelayedAndRubyPromotionsModule::DisposeAll(TeardownSequence& teardown) {
    teardown.Dispose("RubyPromotionSaveProgressService", rubySaveProgressService_.get());
    teardown.Dispose("PromotionRubyController", rubyController_.get());
    teardown.Dispose("DelayedRewardsPromotionsViewService", delayedRewardsViewService_.get());
    teardown.Dispose("PromotionDelayedRewardsController", delayedRewardsController_.get());
}

// Takes back the deliverers first, because they hold this module's address and would otherwise
// stay in the processors after it is gone. The resets then follow the order of DisposeAll, so no
// service is left with a reference to a destroyed controller. Calling it again has no effect.
void DelayedAndRubyPromotionsModule::Release() {
    // The processors outlive the first release, which is the one that holds controllers.
    if (rubyController_ != nullptr && rubyProcessor_ != nullptr) {
        rubyProcessor_->SetDeliverer({});
    }
    if (delayedRewardsController_ != nullptr && delayedProcessor_ != nullptr) {
        delayedProcessor_->SetDeliverer({});
    }
    rubySaveProgressService_.reset();
    rubyController_.reset();
    delayedRewardsViewService_.reset();
    delayedRewardsController_.reset();
}

}  // namespace tobrins::startup::game
