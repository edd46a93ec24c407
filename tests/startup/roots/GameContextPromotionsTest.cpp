#include <any>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PortalSequenceTap.h"
#include "RootsTestSupport.h"
#include "common/PromotionTriggerType.h"
#include "common/ServerTime.h"
#include "field/Portal.h"
#include "platform/log/LogLevel.h"
#include "platform/log/LogMessage.h"
#include "platform/ui/Button.h"
#include "promotions/CloseReasonType.h"
#include "promotions/MultiContentPromotionData.h"
#include "promotions/PromotionChainsController.h"
#include "promotions/PromotionLevelTrigger.h"
#include "promotions/PromotionMultiContentController.h"
#include "promotions/PromotionSegmentationData.h"
#include "promotions/PromotionsData.h"
#include "shop/MultiContentPromotionPurchaseProcessor.h"
#include "shop/PurchaseInfo.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/game/HudModule.h"
#include "startup/roots/game/PopupsModule.h"
#include "startup/roots/game/PortalModule.h"
#include "startup/roots/game/PromotionChainsModule.h"
#include "startup/roots/game/PurchasesModule.h"
#include "startup/roots/project/InterfaceModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "state/UserDataContainer.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/promotions/ChainPromotionPopupProvider.h"
#include "ui/popup/promotions/ChainPromotionRewardsPanelView.h"
#include "ui/popup/promotions/MultiContentPromotionContentPanel.h"
#include "ui/popup/promotions/MultiContentPromotionPopupProvider.h"
#include "ui/root/UIProvider.h"
#include "ui/window/gamehud/GameHudMethods.h"
#include "ui/window/gamehud/HudAutoTestData.h"
#include "ui/window/gamehud/SidebarButton.h"
#include "ui/window/gamehud/SidebarsController.h"
#include "userdata/PersistentData.h"

namespace tobrins::startup {
namespace {

using platform::log::LogLevel;

// The default pack's promotions in a running game: the starter pack and the mega offer from level
// 2, the starter pack closing after its day, and the special miner offer and the VIP offer from
// level 3. The VIP subscription settles its state once the level is up.
class GameContextPromotionsTest : public test_support::RootsFixture {
protected:
    GameContextPromotionsTest()
        : now_(std::chrono::duration_cast<std::chrono::seconds>(
                   std::chrono::system_clock::now().time_since_epoch())
                   .count()) {
        common::ServerTime::SetCurrentUtcSource([this] { return now_; });
    }
    ~GameContextPromotionsTest() override { common::ServerTime::SetCurrentUtcSource({}); }

    const promotions::PromotionsData::ReadOnly& Promotions() const {
        return root_->Records().UserDataContainer().PromotionsData().ReadOnly();
    }
    std::int32_t Level() const {
        return root_->Records().UserDataContainer().Persistent().ReadOnly().Level();
    }

    // Taps what the portal's sequence or an offer waits for now.
    void TapOn() {
        if (const test_support::PortalSequenceTap tap = test_support::NextPortalSequenceTap(*Game());
            tap.button != nullptr) {
            tap.button->Press();
        }
    }

    // Ends the level through its portal and plays the sequence through, as a player would.
    bool NextLevel() {
        return test_support::PlayPortalSequence(*Game(),
                                                [this](const std::function<bool()>& condition, int frames) {
                                                    return RunUntil(condition, frames);
                                                });
    }

    void ExpectNoErrors() const {
        for (const platform::log::LogMessage& message : log_.Messages()) {
            EXPECT_LT(message.level, LogLevel::Error) << message.text;
        }
    }

    // The HUD's sidebar button of the chain offer, when it shows.
    static platform::ui::Button* ChainHudButton(platform::engine::GameObject& object) {
        if (!object.ActiveInHierarchy()) {
            return nullptr;
        }
        if (auto* sidebar = object.GetComponent<ui::window::gamehud::SidebarButton>(); sidebar != nullptr) {
            const auto* data = std::any_cast<ui::window::gamehud::HudAutoTestData>(&sidebar->AutoTestData());
            if (data != nullptr && *data == ui::window::gamehud::HudAutoTestData{config::UIButtons::Chain}) {
                return sidebar->Button();
            }
        }
        for (platform::engine::GameObject* child : object.Children()) {
            if (platform::ui::Button* found = ChainHudButton(*child)) {
                return found;
            }
        }
        return nullptr;
    }

    std::int64_t now_;
};

TEST_F(GameContextPromotionsTest, ThePromotionsStartAfterTheDailyJettonsAndBeforeTheProcessorsAndTheLevel) {
    Boot();
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    const std::vector<std::string> order = {"ServerProfileManager.Subscribe",
                                            "ServerRemoteConfigsUpdateHandler.SetLateDependencies",
                                            "DailyJettonsInfoService.Initialize",
                                            "PromotionsController.Initialize",
                                            "PromotionDaysEventHandler.Initialize",
                                            "SpecialPromotionsController.Initialize",
                                            "MegaPromotionsController.Initialize",
                                            "PromotionsStartEventHandler.Initialize",
                                            "JettonsShopPurchaseProcessor.Initialize",
                                            "SubscriptionPurchaseProcessor.Initialize",
                                            "LevelManager.Initialize",
                                            "VIPSubscriptionService.Initialize"};
    for (std::size_t i = 1; i < order.size(); ++i) {
        EXPECT_LT(StepIndex(order[i - 1]), StepIndex(order[i])) << order[i - 1] << " before " << order[i];
    }
    EXPECT_EQ(StepIndex("PromotionDaysEventHandler.Initialize"),
              StepIndex("PromotionsController.Initialize") + 1);
    // The multi-content offer starts before the mega promotions, the chain after them.
    EXPECT_LT(StepIndex("PromotionMultiContentController.Initialize"),
              StepIndex("MegaPromotionsController.Initialize"));
    EXPECT_LT(StepIndex("MegaPromotionsController.Initialize"),
              StepIndex("PromotionChainsController.Initialize"));
    EXPECT_LT(StepIndex("PromotionChainsController.Initialize"),
              StepIndex("PromotionsStartEventHandler.Initialize"));
    // The mega popup's openers listen before the mega promotions can start.
    EXPECT_LT(StepIndex("MegaPromotionsViewService.Initialize"),
              StepIndex("MegaPromotionsController.Initialize"));
    ExpectNoErrors();
}

TEST_F(GameContextPromotionsTest, TheStarterPackStartsOnLevelTwoAndClosesByItsTimer) {
    Boot();
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    ASSERT_EQ(Level(), 0);
    EXPECT_TRUE(Promotions().AllActiveStandardPromotions().empty());

    ASSERT_TRUE(NextLevel());
    ASSERT_EQ(Level(), 1);
    ASSERT_TRUE(Promotions().AllActiveStandardPromotions().contains("starter_pack"));
    EXPECT_TRUE(log_.Contains(" Promotions> Promotion activated. Id: starter_pack Trigger: Level;"));
    // A player who never paid is offered the real-money pack, and keeps it while it runs.
    EXPECT_EQ(root_->Records().UserDataContainer().PromotionSegmentationData().ReadOnly().IssuedContent().at(
                  "starter_pack"),
              "starter_pack_real");
    const std::int64_t end =
        Promotions().AllActiveStandardPromotions().at("starter_pack").EndPromotionTimestamp;
    EXPECT_GE(end, now_ + 86400 - 5);
    EXPECT_LE(end, now_ + 86400);

    now_ = end + 1;
    ASSERT_TRUE(
        RunUntil([this] { return Promotions().AllClosedStandardPromotions().contains("starter_pack"); }));
    EXPECT_FALSE(Promotions().AllActiveStandardPromotions().contains("starter_pack"));
    EXPECT_EQ(Promotions().AllClosedStandardPromotions().at("starter_pack").CloseReason,
              promotions::CloseReasonType::TimerEnded);
    // The next activation fixes the content anew.
    EXPECT_FALSE(
        root_->Records().UserDataContainer().PromotionSegmentationData().ReadOnly().IssuedContent().contains(
            "starter_pack"));

    // The mega offer starts with the second level too; its popup opens once the way there has
    // ended and no other is open, and the player puts it off.
    ASSERT_TRUE(RunUntil([this] { return Promotions().ActiveMegaPromotions().contains("mega_miner"); }));
    ASSERT_TRUE(RunUntil(
        [this] {
            TapOn();
            return Promotions().MegaPromotionLastClose().contains("mega_miner");
        },
        1200));

    // The special offer comes with the third level, once no popup is open, and the VIP offer with it.
    ASSERT_TRUE(NextLevel());
    ASSERT_EQ(Level(), 2);
    ASSERT_TRUE(
        RunUntil([this] { return Promotions().ActiveSpecialPromotions().contains("miner_special"); }));
    EXPECT_TRUE(Promotions().AllActiveStandardPromotions().contains("vip_subscription"));
    ExpectNoErrors();
}

// The two-pack multi-content offer of the default pack starts with the fourth level; a store purchase
// of one of its packs is paid by the offer through its processor, one of another offer is refused.
TEST_F(GameContextPromotionsTest, TheMultiContentOfferStartsOnLevelFourAndItsProcessorAnswersWhatItPaid) {
    Boot();
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    // Read anew each time: a write may replace the record's view.
    const auto offer = [this]() -> const promotions::MultiContentPromotionData::ReadOnly& {
        return root_->Records().UserDataContainer().MultiContentPromotionData().ReadOnly();
    };
    // The moment the fourth level is reached, as the trigger sources announce it.
    Game()->PromotionChains().PromotionMultiContentController().HandlePromotionTriggerInvoked(
        common::PromotionTriggerType::Level, promotions::PromotionLevelTrigger(4));
    ASSERT_TRUE(RunUntil(
        [this, &offer] {
            TapOn();
            return offer().IsActive();
        },
        1200));
    EXPECT_EQ(offer().PromotionId(), "multi_offer");
    // The HUD shows the running offer as a sidebar button of its own, keyed by its id and end.
    ASSERT_TRUE(RunUntil(
        [this, &offer] {
            return Game()->Hud().SidebarsController().ViewOf(ui::window::gamehud::GameHudMethods::OfferKey(
                       {"multi_offer", offer().EndTimestamp(), ""})) != nullptr;
        },
        60));
    ASSERT_EQ(offer().CurrentContentData().size(), 2U);
    EXPECT_EQ(offer().CurrentContentData()[1].ContentId, "multi_offer_big");
    // Its popup opens by itself once no other popup is open, one panel per pack.
    ui::popup::PopupController& popups = Game()->Popups().PopupController();
    ui::popup::promotions::MultiContentPromotionPopupProvider* popup = nullptr;
    ASSERT_TRUE(RunUntil([&popups, &popup] { return popups.TryGetPopupOfType(popup); }, 600));
    ASSERT_NE(popup->Panel(1), nullptr);
    EXPECT_EQ(popup->Panel(1)->ContentId(), "multi_offer_big");
    EXPECT_FALSE(popup->Panel(2)->Owner().ActiveSelf());

    shop::PurchaseInfo other;
    other.Id = "other_offer";
    other.ContentId = "multi_offer_big";
    auto refused = Game()->Purchases().MultiContentPromotionPurchaseProcessor().ProcessPurchase(other);
    ASSERT_TRUE(refused.IsCompleted());
    EXPECT_FALSE(refused.GetResult());
    shop::PurchaseInfo paid = other;
    paid.Id = "multi_offer";
    auto delivered = Game()->Purchases().MultiContentPromotionPurchaseProcessor().ProcessPurchase(paid);
    ASSERT_TRUE(delivered.IsCompleted());
    EXPECT_TRUE(delivered.GetResult());
    EXPECT_TRUE(offer().CurrentContentData()[1].IsPurchased);
    EXPECT_TRUE(offer().IsActive());
    EXPECT_TRUE(popup->Panel(1)->Owner().FindChild("ClaimedText")->ActiveSelf());
    EXPECT_FALSE(popup->Panel(1)->Owner().FindChild("BuyButton")->ActiveSelf());
    EXPECT_TRUE(popup->Panel(0)->Owner().FindChild("BuyButton")->ActiveSelf());
}

// The default pack's chain starts with the third level; the player opens it from its HUD button and
// takes its first link, which is free, and the popup shows the ad link after it.
TEST_F(GameContextPromotionsTest, TheChainOfferStartsOnLevelThreeAndItsPopupTakesTheFreeLink) {
    Boot();
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    promotions::PromotionChainsController& chain = Game()->PromotionChains().PromotionChainsController();
    chain.TryLaunchPromotion(common::PromotionTriggerType::Level, promotions::PromotionLevelTrigger(3));
    ASSERT_TRUE(chain.IsActive());
    EXPECT_EQ(chain.ChainData()->PromotionId(), "chain_offer");

    platform::ui::Button* hud = nullptr;
    ASSERT_TRUE(RunUntil(
        [this, &hud] {
            TapOn();
            platform::engine::GameObject* root =
                ProjectContext::Instance()->Interface().UIProvider().WindowRoot();
            hud = root != nullptr ? ChainHudButton(*root) : nullptr;
            return hud != nullptr && !Game()->Popups().PopupController().IsAnyPopupOpen() && hud->Press();
        },
        1200));
    ui::popup::promotions::ChainPromotionPopupProvider* popup = nullptr;
    ASSERT_TRUE(RunUntil(
        [this, &popup] { return Game()->Popups().PopupController().TryGetPopupOfType(popup); }, 120));
    // Its opening animation ends.
    RunUntil([] { return false; }, 30);
    ASSERT_NE(popup->Panel(0), nullptr);
    ASSERT_TRUE(popup->Panel(0)->GiveButton()->Press());
    EXPECT_EQ(chain.CurrentIndex(), 1);
    // The link's gems are shown in the reward popup, which the player taps away.
    ASSERT_TRUE(RunUntil(
        [this, &popup] {
            TapOn();
            return Game()->Popups().PopupController().TryGetPopupOfType(popup) && !popup->IsRewardsGiving() &&
                   !popup->LinksData().empty() &&
                   popup->LinksData().front().type == promotions::ChainContentItemPriceType::Ads &&
                   popup->Panel(0)->IsGiveButtonInteractable();
        },
        1200))
        << "chain popup open: " << Game()->Popups().PopupController().TryGetPopupOfType(popup)
        << ", giving: " << (popup != nullptr && popup->IsRewardsGiving())
        << ", links: " << (popup != nullptr ? popup->LinksData().size() : 0U)
        << ", top popup open: " << Game()->Popups().PopupController().IsAnyPopupOpen();
    EXPECT_EQ(root_->Records().UserDataContainer().ChainPromotionData().ReadOnly().CurrentIndex(), 1);
    ExpectNoErrors();
}

}  // namespace
}  // namespace tobrins::startup
