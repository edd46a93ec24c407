/*
 * Connects two promotion controllers, one for chains and one for multi-content offers, to the rest
 * of the game, and registers the chain's popup. Each controller gets a Sources bundle of streams
 * and callbacks: time and triggers come in as streams, while ads, purchases, formulas, chest rolls
 * and rewards go out as calls. A purchase makes a round trip: the controller starts it through a
 * processor, and the processor's deliverer hands the bought item back to the controller. Services
 * bound later than this module are looked up inside lambdas, not here.
 */
#include "startup/roots/game/PromotionChainsModule.h"

#include "ads/AdSkipSignal.h"
#include "ads/AdsData.h"
#include "ads/CampaignsService.h"
#include "ads/IRewardedAdService.h"
#include "analytics/events/PromotionChainEvents.h"
#include "balance/ChainPromotionFormulaInfo.h"
#include "balance/ChestContentInfoService.h"
#include "balance/MagicLevelInfoProvider.h"
#include "balance/UniversalRewardFormulaInfo.h"
#include "balance/UniversalRewardTypeExtensions.h"
#include "common/Constants.h"
#include "common/CurrentEvent.h"
#include "common/SecondTickerService.h"
#include "config/CardConfig.h"
#include "config/ChestConfig.h"
#include "config/ChestConfigExtensions.h"
#include "config/ContentConfig.h"
#include "config/RewardViewInfoService.h"
#include "events/EventServiceHelper.h"
#include "platform/log/Logger.h"
#include "platform/task/Task.h"
#include "promotions/PromotionChainsController.h"
#include "promotions/PromotionMultiContentController.h"
#include "promotions/PromotionSegmentationController.h"
#include "promotions/PromotionsStartEventHandler.h"
#include "shop/ChainPromotionPurchaseProcessor.h"
#include "shop/MultiContentPromotionPurchaseProcessor.h"
#include "shop/PruvoIapManager.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/game/AdsModule.h"
#include "startup/roots/game/BalanceModule.h"
#include "startup/roots/game/FieldModule.h"
#include "startup/roots/game/LevelModule.h"
#include "startup/roots/game/MiningModule.h"
#include "startup/roots/game/PopupsModule.h"
#include "startup/roots/game/PortalModule.h"
#include "startup/roots/game/PromotionOfferEventsModule.h"
#include "startup/roots/game/PromotionsModule.h"
#include "startup/roots/game/PurchasesModule.h"
#include "startup/roots/game/RewardsModule.h"
#include "startup/roots/project/ContentModule.h"
#include "startup/roots/project/PlatformModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"
#include "tutorial/TutorialService.h"
#include "tutorial/graph/TutorialSequenceData.h"
#include "tutorial/runtime/ITutorialLoader.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/PopupControllerFactory.h"
#include "ui/popup/commonpopups/InfoPopupController.h"
#include "ui/popup/portal/PortalActivationLogic.h"
#include "ui/popup/promotions/ChainPromotionPopupController.h"
#include "ui/popup/promotions/GameChainPromotionPopupController.h"
#include "ui/rewards/RewardSystem.h"
#include "userdata/PersistentData.h"

namespace tobrins::startup::game {
namespace {

// A saved reward line back as the config line the reward system converts.
config::ContentConfig PromotionChainsConfigLine(const promotions::PromotionContentData& reward) {
    // The amount was already worked out when the reward was saved, so it goes back as plain number
    // text. The rolled chest contents have no place in this line; callers pass them to
    // GiveRewardAsync beside it.
    config::ContentConfig line;
    line.RewardType = reward.RewardType;
    line.RewardQueryId = reward.RewardId;
    line.Amount = reward.RewardAmount.ToString();
    line.CardRarity = reward.CardRarity;
    line.ScrollType = reward.ScrollType;
    line.TimePotionSlotId = reward.TimePotionSlotId;
    return line;
}

// Whether the pack holds a tutorial sequence of that name.
bool PromotionChainsPackTeaches(const tutorial::ITutorialLoader& loader, const std::string& name) {
    // Empty entries are skipped and the name must match exactly. An empty pack teaches nothing and
    // gives false.
    for (const auto& sequence : loader.Sequences()) {
        if (sequence != nullptr && sequence->Name == name) {
            return true;
        }
    }
    return false;
}

}  // namespace

PromotionChainsModule::PromotionChainsModule(GameContext& ctx) : ctx_(ctx) {}

PromotionChainsModule::~PromotionChainsModule() = default;

void PromotionChainsModule::BindPromotionChains() {
    // The lambdas below capture some of these references by reference. That binds them to the
    // objects named, not to the locals, so they stay valid after this method returns for as long
    // as those objects live.
    RecordsModule& records = ctx_.Parent().Records();
    state::UserDataContainer& mode = records.UserDataContainer();
    const state::SpecificConfigContainer& configs = records.SpecificConfigContainer();
    common::SecondTickerService& ticker = ctx_.Parent().Platform().SecondTickerService();
    promotions::PromotionsStartEventHandler& triggers = ctx_.Promotions().PromotionsStartEventHandler();
    ui::popup::PopupController& popups = ctx_.Popups().PopupController();
    ui::rewards::RewardSystem& rewards = ctx_.Rewards().RewardSystem();

    // The call needs a string for its second argument; it is dropped, as only the yes or no
    // matters here.
    const auto campaignActive = [&records](const std::vector<std::string>& campaignsOrGroups) {
        std::string match;
        return records.CampaignsService().IsActive(campaignsOrGroups, match);
    };
    // Copied into both controllers' sources, so chains and multi-content offers roll chests the
    // same way. The result is optional, so a roll may give nothing.
    const auto rollChest = [this](const std::string& chestId) -> std::optional<config::ChestRewards> {
        return ctx_.Mining().ChestContentInfoService().GetRewards(chestId);
    };

    promotions::PromotionChainsController::Sources chain;
    chain.SecondPassed = ticker.SecondPassedStream();
    chain.PromotionTriggers = triggers.PromotionTriggersStream();
    chain.RegistrationAndLevelTriggers = triggers.RegistrationAndLevelTriggerStream();
    // The portal is bound later: its stream is looked up when the chain subscribes.
    chain.NewLevelShowed = platform::reactive::Observable<std::int32_t>::Create(
        [this](platform::reactive::Observer<std::int32_t> o) {
            return ctx_.Portal().PortalActivationLogic().NewLevelShowedStream().Subscribe(std::move(o));
        });
    chain.TutorialStep = [this](const std::string& group) -> std::int64_t {
        // A step of 0 is ambiguous, so only then is the pack searched. Step 3 is returned as it
        // is; 0 with a sequence of that name in the pack stays 0; 0 without one becomes
        // AllStepsDone.
        const std::int64_t step = ctx_.Field().TutorialService().GetTutorialGroupCurrentStepCount(group);
        if (step != 0 || PromotionChainsPackTeaches(ctx_.Parent().Content().ITutorialLoader(), group)) {
            return step;
        }
        // A tutorial the pack does not teach is never started: waiting for it would hold the chain back
        // for good, so it counts as passed.
        if (!untaughtTutorialLogged_) {
            // One flag serves every group, so only the first untaught tutorial is logged, however
            // often the step is asked for.
            untaughtTutorialLogged_ = true;
            platform::log::Logger::Log(
                "PromotionChainsController> The content has no tutorial \"{}\"; the chain does not wait for "
                "it",
                group);
        }
        return tutorial::TutorialService::AllStepsDone;
    };
    chain.IsMainMode = [] { return common::CurrentEvent::IsMainMode(); };
    chain.WillEventBeOverSoon = [this] { return ctx_.Level().EventServiceHelper().WillEventBeOverSoon(); };
    chain.ShowInfoPopup = [&popups](const std::string& textKey, const std::string& headerKey) {
        // If the factory gives no controller, nothing is shown and the chain carries on.
        if (auto info = popups.CreateController<ui::popup::commonpopups::InfoPopupController>()) {
            // The coroutine lambda captures nothing and takes all it needs by value. Parameters
            // are kept in the coroutine's frame, while captures would die with this temporary
            // lambda at the end of the statement. The shared pointer thus keeps the popup alive
            // until Show ends, though nobody waits for the task.
            [](std::shared_ptr<ui::popup::commonpopups::InfoPopupController> shown, std::string text,
               std::string header) -> platform::task::Task<> {
                co_await shown->Show(std::move(text), std::move(header));
            }(std::move(info), textKey, headerKey)
                                          .Forget();
        }
    };
    chain.ShowRewardedAd = [this] {
        ads::AdsData request;
        request.AdSource = ads::AdSource::Chain;
        return ctx_.Mining().IRewardedAdService().ShowRewardedVideo(request);
    };
    chain.StartPurchase = [this](const std::string& promotionId, const std::string& contentId,
                                 const std::string& productId) {
        // Only starts the purchase; the item comes back through the deliverer set below.
        ctx_.Purchases().ChainPromotionPurchaseProcessor().TryBuy(promotionId, contentId, productId);
    };
    chain.EvaluateAmount = [this](const std::string& formula) {
        const balance::ChainPromotionFormulaInfo& formulas = ctx_.Balance().ChainPromotionFormulaInfo();
        // Plain, case-sensitive text searches pick the parser. For "5 * magicEventBonus" only
        // withEvent is true, so the formula is called with the event bonus alone. The case with
        // both names must be tested first, or the event branch would take it and the chest bonus
        // would be lost. Bonuses are read on each call, so amounts follow their current values.
        const bool withEvent = formula.find("magicEventBonus") != std::string::npos;
        const bool withChest = formula.find("magicChestBonus") != std::string::npos;
        const balance::MagicLevelInfoProvider& magic = ctx_.Field().MagicLevelInfoProvider();
        if (withEvent && withChest) {
            return formulas.ParseRewardAmountFormulaWithMagicEventAndChestBonus(formula)(magic.EventBonus(),
                                                                                         magic.ChestBonus());
        }
        if (withEvent) {
            return formulas.ParseRewardAmountFormulaWithMagicEventBonus(formula)(magic.EventBonus());
        }
        if (withChest) {
            return formulas.ParseRewardAmountFormulaWithMagicChestBonus(formula)(magic.ChestBonus());
        }
        return formulas.ParseRewardAmountFormula(formula)();
    };
    chain.RollChest = rollChest;
    // The reward comes by reference into a coroutine, so the caller must keep it alive until the
    // task ends. The saved chest contents go along, so the chest gives what was rolled earlier.
    chain.GiveReward = [&rewards](const promotions::PromotionContentData& reward,
                                  bool useTimePotionNow) -> platform::task::Task<> {
        co_await rewards.GiveRewardAsync(ui::rewards::RewardSystem::ConvertToUniversal(
                                             PromotionChainsConfigLine(reward), "Chain promotion"),
                                         useTimePotionNow, reward.ChestRewards);
    };
    chain.MarkPromotionShown = [&mode] {
        auto& persistent = mode.Persistent().ReadWrite();
        persistent.ChainPromotionShown = true;
        persistent.ChainPromotionNextItemPresented = true;
        mode.Persistent().RequestSave();
    };
    chain.ClearNextItemPresented = [&mode] {
        // Clears only this flag; ChainPromotionShown, set together with it above, stays true.
        mode.Persistent().ReadWrite().ChainPromotionNextItemPresented = false;
        mode.Persistent().RequestSave();
    };
    promotionChainsController_ = std::make_unique<promotions::PromotionChainsController>(
        campaignActive, configs, mode.ChainPromotionData(),
        ctx_.Promotions().PromotionSegmentationController(), std::move(chain));
    // The deliverer answers false when there is no controller to take the purchase. It reads the
    // member at call time, so it follows the pointer and not a copy of it.
    ctx_.Purchases().ChainPromotionPurchaseProcessor().SetDeliverer([this](const shop::PurchaseInfo& info) {
        return promotionChainsController_ != nullptr &&
               promotionChainsController_->DeliverPurchase(promotions::ChainLinkPurchase{
                   info.Id, info.ContentId, info.Product.DefinitionId, info.BoughtProductInfo.Price, 0});
    });

    promotions::PromotionMultiContentController::Sources multi;
    multi.SecondPassed = ticker.SecondPassedStream();
    multi.PromotionTriggers = triggers.PromotionTriggersStream();
    multi.RegistrationAndLevelTriggers = triggers.RegistrationAndLevelTriggerStream();
    multi.AwaitAllPopupsClose = [&popups] { return popups.AwaitAllPopupsClose(); };
    multi.StartPurchase = [this](const std::string& promotionId, const std::string& contentId,
                                 const std::string& offerId) {
        ctx_.Purchases().MultiContentPromotionPurchaseProcessor().TryBuy(promotionId, contentId, offerId);
    };
    // Unlike the chain's amounts, these formulas are evaluated without magic bonuses.
    multi.EvaluateAmount = [this](const std::string& formula) {
        return ctx_.Balance().UniversalRewardFormulaInfo().ParseResourceValueFormula(formula)();
    };
    multi.RollChest = rollChest;
    // One after another, each chest with the contents rolled at activation.
    multi.GiveRewards =
        [&rewards](std::vector<promotions::PromotionContentData> items) -> platform::task::Task<> {
        // The list is taken by value, so it lives in the coroutine's frame across every wait. Each
        // reward starts only after the one before it has finished, and an empty list ends at once.
        // The false means that time potions are not used on the spot.
        for (const promotions::PromotionContentData& item : items) {
            co_await rewards.GiveRewardAsync(ui::rewards::RewardSystem::ConvertToUniversal(
                                                 PromotionChainsConfigLine(item), "Multi content promotion"),
                                             false, item.ChestRewards);
        }
    };
    promotionMultiContentController_ = std::make_unique<promotions::PromotionMultiContentController>(
        campaignActive, configs, mode.MultiContentPromotionData(), std::move(multi));
    ctx_.Purchases().MultiContentPromotionPurchaseProcessor().SetDeliverer(
        [this](const shop::PurchaseInfo& info) {
            // Here the two ids are enough to find the offer; the chain's deliverer also passes the
            // product and its price.
            return promotionMultiContentController_ != nullptr &&
                   promotionMultiContentController_->DeliverPurchase(info.Id, info.ContentId);
        });
    BindChainPopup();
}

// The game's popup is registered under its base type, so code that asks for
// ChainPromotionPopupController gets the game's version with the sources filled in here.
void PromotionChainsModule::BindChainPopup() {
    ui::popup::PopupController& popups = ctx_.Popups().PopupController();
    const state::SpecificConfigContainer& configs = ctx_.Parent().Records().SpecificConfigContainer();
    using ui::popup::promotions::GameChainPromotionPopupController;
    ctx_.Popups()
        .FindPopupControllerFactory()
        ->Register<ui::popup::promotions::ChainPromotionPopupController>(
            [this, &popups,
             &configs]() -> std::shared_ptr<ui::popup::promotions::ChainPromotionPopupController> {
                // Checked when a popup is asked for, not at registration; without a chain the
                // caller gets a null controller.
                if (promotionChainsController_ == nullptr) {
                    return nullptr;
                }
                GameChainPromotionPopupController::Sources sources;
                sources.SecondPassed = ctx_.Parent().Platform().SecondTickerService().SecondPassedStream();
                sources.GetIapPrice = [this](const std::string& productId) {
                    return ctx_.Purchases().PruvoIapManager().GetIAPPriceForItem(productId);
                };
                sources.Look = [this, &configs](const promotions::PromotionContentData& reward) {
                    GameChainPromotionPopupController::RewardLook look;
                    const config::UniversalRewardType type = reward.RewardType;
                    // An instant potion is one without a slot id. A potion with a slot id falls
                    // through to the branch for other kinds and gets its kind's icon.
                    if (type == config::UniversalRewardType::TimePotion && reward.TimePotionSlotId.empty()) {
                        look.Icon = "time_potion_instant";
                    } else if (type == config::UniversalRewardType::Chest) {
                        // An id missing from the chest config leaves the icon empty.
                        const config::ChestConfig* chest =
                            config::ChestConfigExtensions::Get(configs.Chests, reward.RewardId);
                        look.Icon = chest != nullptr ? common::Constants::IconNames::Chest(chest->Type)
                                                     : std::string();
                    } else if (type != config::UniversalRewardType::RandomCard &&
                               type != config::UniversalRewardType::SpecificCard &&
                               type != config::UniversalRewardType::RequiredSpecificCard) {
                        // The cards take their own pictures; every other kind its kind's icon.
                        look.Icon =
                            balance::UniversalRewardTypeExtensions::ToIconName(type).value_or(std::string());
                    } else {
                        // Only the three card kinds get here. Id and slot are set only when they
                        // have text, so an empty string is not passed on as if it were a real id.
                        config::RewardViewInfoService::Input input;
                        input.Type = reward.RewardType;
                        if (!reward.RewardId.empty()) {
                            input.Id = reward.RewardId;
                        }
                        input.Value = reward.RewardAmount;
                        input.Rarity = reward.CardRarity;
                        input.ScrollType = reward.ScrollType;
                        if (!reward.TimePotionSlotId.empty()) {
                            input.TimePotionSlotId = reward.TimePotionSlotId;
                        }
                        look.Icon = ctx_.Balance()
                                        .RewardViewInfoService()
                                        .GetViewData(input, false)
                                        .SpriteName.value_or(std::string());
                    }
                    // Comes on top of the icon chosen above, and only for SpecificCard;
                    // RequiredSpecificCard gets no key. An unknown card leaves the key untouched.
                    if (reward.RewardType == config::UniversalRewardType::SpecificCard) {
                        if (const config::CardConfig* card = configs.Cards.GetCard(reward.RewardId)) {
                            look.CardIconKey = card->GetIcon();
                        }
                    }
                    return look;
                };
                sources.TimePotionSlotSeconds =
                    [&configs](const std::string& slotId) -> std::optional<std::int64_t> {
                    // An unknown slot gives nullopt, which the popup can tell apart from a potion
                    // of 0 seconds.
                    const auto& potions = configs.Shop.TimeAccelerationPotions;
                    const auto found = potions.find(slotId);
                    if (found == potions.end()) {
                        return std::nullopt;
                    }
                    return found->second.AcceleratedSeconds;
                };
                // The ads are bound later; the signal is looked up when the popup closes.
                sources.AdSkipped = [this] { ctx_.Ads().AdSkipSignal().OnNext(); };
                // The analytics events may be absent; the popup then opens without being reported.
                sources.PopupOpened = [this] {
                    if (analytics::events::PromotionChainEvents* events =
                            ctx_.PromotionOfferEvents().FindPromotionChainEvents()) {
                        events->OnPopupOpened();
                    }
                };
                return std::make_shared<GameChainPromotionPopupController>(
                    popups, *promotionChainsController_, std::move(sources));
            });
}

}  // namespace tobrins::startup::game
