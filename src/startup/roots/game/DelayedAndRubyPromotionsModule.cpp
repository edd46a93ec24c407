#include "startup/roots/game/DelayedAndRubyPromotionsModule.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ads/CampaignsService.h"
#include "balance/ChestContentInfoService.h"
#include "balance/UniversalRewardFormulaInfo.h"
#include "common/SecondTickerService.h"
#include "config/ContentConfig.h"
#include "field/ShaftWorkService.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "promotions/PromotionContentData.h"
#include "promotions/PromotionDelayedRewardsController.h"
#include "promotions/PromotionRubyController.h"
#include "promotions/PromotionSegmentationController.h"
#include "promotions/PromotionsStartEventHandler.h"
#include "promotions/RubyPromotionSaveProgressService.h"
#include "server/ServerProfileManager.h"
#include "shop/DelayedRewardsPromotionPurchaseProcessor.h"
#include "shop/RubyPromotionPurchaseProcessor.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/TeardownSequence.h"
#include "startup/roots/game/BalanceModule.h"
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
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/portal/PortalActivationLogic.h"
#include "ui/rewards/RewardSystem.h"
#include "ui/window/WindowController.h"
#include "ui/window/shop/ShopWindowProvider.h"

namespace tobrins::startup::game {

namespace {

using platform::reactive::Observable;
using platform::reactive::Unit;

// A stored reward line as the config line the reward system converts.
config::ContentConfig DelayedAndRubyContentLine(const promotions::PromotionContentData& reward) {
    config::ContentConfig line;
    line.RewardType = reward.RewardType;
    if (!reward.RewardId.empty()) {
        line.RewardQueryId = reward.RewardId;
    }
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
    for (const promotions::PromotionContentData& item : items) {
        co_await rewards.GiveRewardAsync(
            ui::rewards::RewardSystem::ConvertToUniversal(DelayedAndRubyContentLine(item), source), false,
            item.ChestRewards);
    }
}

}  // namespace

DelayedAndRubyPromotionsModule::DelayedAndRubyPromotionsModule(GameContext& ctx) : ctx_(ctx) {}

DelayedAndRubyPromotionsModule::~DelayedAndRubyPromotionsModule() {
    Release();
}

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
        std::string match;
        return records.CampaignsService().IsActive(campaignsOrGroups, match);
    };
    // The portal is bound later; its stream is taken when the controllers subscribe.
    const Observable<Unit> newLevelShowed =
        Observable<Unit>::Create([this](platform::reactive::Observer<Unit> o) {
            return ctx_.Portal().PortalActivationLogic().NewLevelShowedStream().AsUnitObservable().Subscribe(
                std::move(o));
        });
    const auto currentLevel = [&mode] { return mode.Persistent().ReadOnly().Level(); };
    const auto awaitPopups = [&popups] { return popups.AwaitAllPopupsClose(); };

    promotions::PromotionDelayedRewardsController::Sources delayed;
    delayed.RegistrationAndLevelTriggers = triggers.RegistrationAndLevelTriggerStream();
    delayed.Triggers = triggers.PromotionTriggersStream();
    delayed.SecondPassed = ticker.SecondPassedStream();
    delayed.OfflineIncomeShown =
        ctx_.Level().ShaftWorkService().OfflineIncomePopupShowed().AsUnitObservable();
    delayed.NewLevelShowed = newLevelShowed;
    delayed.AwaitAllPopupsClose = awaitPopups;
    delayed.CurrentLevel = currentLevel;
    delayed.EvaluateAmount = [this](const std::string& formula) {
        return ctx_.Balance().UniversalRewardFormulaInfo().ParseResourceValueFormula(formula)();
    };
    delayed.RollChest = [this](const std::string& chestId) -> std::optional<config::ChestRewards> {
        return ctx_.Mining().ChestContentInfoService().GetRewards(chestId);
    };
    delayed.GiveRewards = [&rewards](std::vector<promotions::PromotionContentData> items,
                                     std::string source) {
        return DelayedAndRubyGiveStored(rewards, std::move(items), std::move(source));
    };
    shop::DelayedRewardsPromotionPurchaseProcessor& delayedProcessor =
        ctx_.Purchases().DelayedRewardsPromotionPurchaseProcessor();
    delayed.StartPurchase = [&delayedProcessor](const std::string& promotionId, const std::string& contentId,
                                                const std::string& productId) {
        delayedProcessor.TryBuy(promotionId, contentId, productId);
    };
    delayedRewardsController_ = std::make_unique<promotions::PromotionDelayedRewardsController>(
        campaignActive, configs, mode.DelayedRewardsPromotionData(), segmentation, std::move(delayed));
    delayedProcessor_ = &delayedProcessor;
    delayedProcessor.SetHandler([this](const shop::PromotionPurchase& purchase) {
        return delayedRewardsController_ != nullptr &&
               delayedRewardsController_->HandlePurchase(purchase.PromotionId, purchase.ContentId);
    });

    promotions::PromotionRubyController::Sources ruby;
    ruby.RegistrationAndLevelTriggers = triggers.RegistrationAndLevelTriggerStream();
    ruby.Triggers = triggers.PromotionTriggersStream();
    ruby.SecondPassed = ticker.SecondPassedStream();
    ruby.NewLevelShowed = newLevelShowed;
    ruby.ShopWindowOpened = ctx_.Windows()
                                .WindowController()
                                .WindowsOpenStream()
                                .Where([](const std::string& type) {
                                    return type == ui::window::shop::ShopWindowProvider::ViewType;
                                })
                                .AsUnitObservable();
    ruby.AwaitAllPopupsClose = awaitPopups;
    ruby.CurrentLevel = currentLevel;
    ruby.GiveReward = [&rewards](config::ContentConfig reward, bool showPopup, std::string source) {
        return rewards.GiveRewardInternal(ui::rewards::RewardSystem::ConvertToUniversal(reward, source), true,
                                          std::nullopt, {}, showPopup);
    };
    shop::RubyPromotionPurchaseProcessor& rubyProcessor = ctx_.Purchases().RubyPromotionPurchaseProcessor();
    ruby.StartPurchase = [&rubyProcessor](const std::string& promotionId, const std::string& contentId,
                                          const std::string& offerId) {
        rubyProcessor.TryBuy(promotionId, contentId, offerId);
    };
    rubyController_ = std::make_unique<promotions::PromotionRubyController>(
        campaignActive, configs, mode.RubyPromotionData(), segmentation, std::move(ruby));
    rubyProcessor_ = &rubyProcessor;
    rubyProcessor.SetHandler([this](const shop::PromotionPurchase& purchase) {
        return rubyController_ != nullptr &&
               rubyController_->HandlePurchase(purchase.PromotionId, purchase.ContentId);
    });
    rubySaveProgressService_ = std::make_unique<promotions::RubyPromotionSaveProgressService>(
        [this] { ctx_.Parent().Accounts().ServerProfileManager().OnSavePointTriggered(); }, *rubyController_);
}

void DelayedAndRubyPromotionsModule::InitializeDelayedRewards() {
    if (delayedRewardsController_ != nullptr) {
        delayedRewardsController_->Initialize();
    }
}

void DelayedAndRubyPromotionsModule::InitializeRuby() {
    if (rubyController_ != nullptr) {
        rubyController_->Initialize();
        rubySaveProgressService_->Initialize();
    }
}

void DelayedAndRubyPromotionsModule::DisposeAll(TeardownSequence& teardown) {
    teardown.Dispose("RubyPromotionSaveProgressService", rubySaveProgressService_.get());
    teardown.Dispose("PromotionRubyController", rubyController_.get());
    teardown.Dispose("PromotionDelayedRewardsController", delayedRewardsController_.get());
}

void DelayedAndRubyPromotionsModule::Release() {
    // The processors outlive the first release, which is the one that holds controllers.
    if (rubyController_ != nullptr && rubyProcessor_ != nullptr) {
        rubyProcessor_->SetHandler({});
    }
    if (delayedRewardsController_ != nullptr && delayedProcessor_ != nullptr) {
        delayedProcessor_->SetHandler({});
    }
    rubySaveProgressService_.reset();
    rubyController_.reset();
    delayedRewardsController_.reset();
}

}  // namespace tobrins::startup::game
