/*
 * Drives the chain promotion popup from a button press through a real chain controller and back to
 * what the panels show. The fixture plays the world around them: tests move its clock, push its
 * second ticks, hold its reward payments and read the counters and lists that its callbacks fill.
 * A test first calls Chain(), which writes the configs and starts a chain, and then Show(), which
 * builds the popup's controller over that chain. Tests that go round more than once empty the
 * chain's record and drop the popup's controller before the next Chain() call, since that call
 * replaces the chain it was built on.
 */
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "PopupLayoutSupport.h"
#include "UiFrameworkFixture.h"
#include "balance/UniversalRewardTypeExtensions.h"
#include "common/PromotionTriggerType.h"
#include "common/ServerTime.h"
#include "common/SpriteProviderComposite.h"
#include "common/UILocale.h"
#include "config/ContentConfig.h"
#include "config/UniversalRewardType.h"
#include "platform/assets/AssetLoader.h"
#include "platform/backend/OffscreenRenderer.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/TemporaryDirectory.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/animation/Animator.h"
#include "platform/log/LogLevel.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reactive/Subject.h"
#include "platform/task/TaskCompletionSource.h"
#include "platform/ui/Button.h"
#include "promotions/PromotionChainsController.h"
#include "promotions/PromotionControllerTestSupport.h"
#include "promotions/PromotionSegmentationConfig.h"
#include "promotions/PromotionSegmentationController.h"
#include "startup/roots/UiDumpChecks.h"
#include "ui/common/ImageExtensions.h"
#include "ui/common/ViewSkin.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/PopupControllerFactory.h"
#include "ui/popup/promotions/ChainPromotionPopupProvider.h"
#include "ui/popup/promotions/ChainPromotionRewardsPanelView.h"
#include "ui/popup/promotions/GameChainPromotionPopupController.h"
#include "userdata/DetachedUserDataProxy.h"

namespace tobrins::ui::popup::promotions {
namespace {

using config::UniversalRewardType;
using platform::device::ScreenSize;
using tobrins::promotions::ChainContentItemPriceType;
using tobrins::promotions::PromotionChainsController;
using tobrins::promotions::PromotionContentData;
namespace chainanimation = platform::engine::animation;

// Start value of the fixture's clock. Time stands still unless a test adds to now_, so the timer
// checks do not depend on how long a run takes.
constexpr std::int64_t kChainPopupNow = 1'795'000'000;

// Builds one reward line. An empty id or slot leaves its field as the config type creates it, so a
// potion line without a slot stays distinguishable from one with a slot.
config::ContentConfig ChainPopupLine(UniversalRewardType type, std::string amount, std::string id = {},
                                     std::string slot = {}) {
    config::ContentConfig line;
    line.RewardType = type;
    line.Amount = std::move(amount);
    if (!id.empty()) {
        line.RewardQueryId = std::move(id);
    }
    if (!slot.empty()) {
        line.TimePotionSlotId = std::move(slot);
    }
    return line;
}

// The chain popup over a real chain controller of an in-memory record, with the pack's art and
// string table. Rewards are paid at once unless the test holds them; ads find no fill, as on the
// desktop.
class ChainPromotionPopupTest : public testsupport::UiFrameworkTest {
protected:
    ChainPromotionPopupTest() {
        const std::filesystem::path content = std::filesystem::path(TOBRINS_SOURCE_DIR) / "content";
        std::ifstream file(content / "locale" / "Localisation.csv");
        std::stringstream text;
        text << file.rdbuf();
        InitTable(text.str(), "en");
        strings_ = startup::test_support::StringTable(content);
        // The clock is read through this on each call, so changing now_ is enough to move time.
        // The lambda and the two pointers set below refer to this fixture, which is why the
        // destructor has to take them back.
        tobrins::common::ServerTime::SetCurrentUtcSource([this] { return now_; });
        platform::device::DeviceInfo::SetCurrent(&device_);
        platform::assets::AssetLoader::SetCurrent(&loader_);
        sprites_ =
            loader_.ReadAsset<tobrins::common::SpriteProviderComposite>("SpriteProviderComposite.Main.asset");
        // The source holds its own share of the sprites, so they live until the destructor
        // replaces the source with null.
        common::ImageExtensions::SetSpriteSource([sprites = sprites_] { return sprites; });
        testsupport::RegisterPopupView<ChainPromotionPopupProvider>(templates_, table_);
    }
    // Takes things down from the user to the used: the popups first, then the popup's controller,
    // then the chain it was built on. The process-wide sources go last but still before the
    // members they point to, since members are destroyed after this body.
    ~ChainPromotionPopupTest() override {
        popups_.Dispose();
        popupController_.reset();
        chain_.reset();
        common::ImageExtensions::SetSpriteSource(nullptr);
        platform::assets::AssetLoader::SetCurrent(nullptr);
        platform::device::DeviceInfo::SetCurrent(nullptr);
        tobrins::common::ServerTime::SetCurrentUtcSource({});
    }

    // A running chain of links of these prices; link n holds n * 10 gems, the second a chest as well,
    // the third an instant time potion and a potion slot.
    PromotionChainsController& Chain(const std::vector<ChainContentItemPriceType>& prices,
                                     std::int64_t duration = 7200) {
        // The row is listed for the Level trigger, the same one that is sent at the end of this
        // method to start the chain.
        auto& row = builder_.Add("chain", tobrins::promotions::PriceType::Free,
                                 tobrins::common::PromotionTriggerType::Level);
        row.Type = tobrins::promotions::PromotionType::Chain;
        row.TimerDuration = duration;
        builder_.Apply();
        // The links are found in two steps: the promotion id "chain" leads to this segment, and
        // its content id "chain_content" leads to the links. The fixture's criteria callback
        // accepts everything, so the segment needs no criteria of its own.
        tobrins::promotions::PromotionSegmentationConfig segment;
        segment.PromotionContentId = "chain_content";
        configs_.PromotionsSegmentationConfig["chain"] = {segment};
        auto& links = configs_.PromotionChainContentConfig["chain_content"];
        // Chain() may run several times in one test. insert_or_assign replaces just the numbers it
        // is given, so without this a shorter chain would keep the last links of a longer one
        // before it.
        links.clear();
        for (std::size_t index = 0; index < prices.size(); ++index) {
            // Links are numbered from 1, while prices and CurrentIndex() count from 0. The price
            // at index 2 therefore makes link 3, with 30 gems and, if it costs real money, the
            // product "com.tobrins.chain_3".
            const auto number = static_cast<std::int32_t>(index) + 1;
            tobrins::promotions::PromotionChainContentItemsConfig link;
            link.PriceType = prices[index];
            link.AndroidId = prices[index] == ChainContentItemPriceType::Real
                                 ? "com.tobrins.chain_" + std::to_string(number)
                                 : "";
            link.Items.push_back(ChainPopupLine(UniversalRewardType::Gem, std::to_string(number * 10)));
            if (number == 2) {
                link.Items.push_back(ChainPopupLine(UniversalRewardType::Chest, "1", "golden_chest"));
            }
            if (number == 3) {
                // The two potion lines use the amount differently. Without a slot it is the
                // duration in seconds, 3600 here; with a slot it is the number of potions, 2 here,
                // and the duration comes from TimePotionSlotSeconds.
                link.Items.push_back(ChainPopupLine(UniversalRewardType::TimePotion, "3600"));
                link.Items.push_back(
                    ChainPopupLine(UniversalRewardType::TimePotion, "2", {}, "potion_small"));
            }
            links.insert_or_assign(number, link);
        }
        PromotionChainsController::Sources sources;
        sources.SecondPassed = seconds_.AsObservable();
        sources.PromotionTriggers = triggers_.AsObservable();
        sources.TutorialStep = [](const std::string&) { return std::int64_t{3}; };
        sources.IsMainMode = [] { return true; };
        sources.WillEventBeOverSoon = [] { return false; };
        // The task is already complete with false, so a press on an ad link gets its answer
        // without waiting, and the link is not taken.
        sources.ShowRewardedAd = [this] {
            ++adsShown_;
            return platform::task::Task<bool>::FromResult(false);
        };
        // The purchase is noted but nothing reports it as finished, so a real-money link stays
        // current after its press.
        sources.StartPurchase = [this](const std::string&, const std::string&, const std::string& product) {
            purchases_.push_back(product);
        };
        sources.EvaluateAmount = [](const std::string& formula) {
            return platform::numeric::BigInteger::Parse(formula);
        };
        sources.RollChest = [](const std::string&) {
            return std::optional<config::ChestRewards>(config::ChestRewards{});
        };
        // The amount is noted when the payment starts, not when it ends, so a test can see a
        // payment that is still waiting. While held_ has a value the payment lasts until the test
        // completes it; otherwise it is complete on return.
        sources.GiveReward = [this](const PromotionContentData& reward, bool) {
            paid_.push_back(reward.RewardAmount.ToString());
            return held_ ? held_->Task() : platform::task::Task<>::FromResult();
        };
        sources.MarkPromotionShown = [this] { ++shownMarks_; };
        sources.ClearNextItemPresented = [] {};
        chain_ =
            std::make_unique<PromotionChainsController>([](const std::vector<std::string>&) { return false; },
                                                        configs_, data_, segmentation_, std::move(sources));
        chain_->Initialize();
        // Sent after Initialize(), and the chain is expected to be active as soon as the call
        // returns. Tests rely on this and open the popup without running a frame first.
        triggers_.OnNext(
            tobrins::promotions::test_support::Pair(tobrins::common::PromotionTriggerType::Level));
        EXPECT_TRUE(chain_->IsActive());
        return *chain_;
    }

    // Holds just what is needed to turn rewards into view data, with no link to the fixture's
    // state. This lets a test build panel data without a popup; Show() adds the ticks and the
    // reporting callbacks to its own copy.
    static GameChainPromotionPopupController::Sources LookSources() {
        GameChainPromotionPopupController::Sources sources;
        sources.GetIapPrice = [](const std::string&) { return std::string("$1.99"); };
        sources.Look = [](const PromotionContentData& reward) {
            GameChainPromotionPopupController::RewardLook look;
            if (reward.RewardType == UniversalRewardType::Chest) {
                look.Icon = "chest.small.Golden";
            } else if (reward.RewardType == UniversalRewardType::TimePotion &&
                       reward.TimePotionSlotId.empty()) {
                look.Icon = "time_potion_instant";
            } else {
                // Potions with a slot come here too, as the branch above takes those without one.
                // A type that has no icon name gets an empty icon.
                look.Icon =
                    balance::UniversalRewardTypeExtensions::ToIconName(reward.RewardType).value_or("");
            }
            return look;
        };
        // Knows a single slot, of 1800 seconds. Any other id gives no value, which is how the
        // tests stand for a slot that cannot be found.
        sources.TimePotionSlotSeconds = [](const std::string& slot) -> std::optional<std::int64_t> {
            return slot == "potion_small" ? std::optional<std::int64_t>(1800) : std::nullopt;
        };
        return sources;
    }

    // Needs a chain from Chain(), as it dereferences chain_. The popup's task is not awaited,
    // since it may last as long as the popup; running the animations brings the popup to its
    // opened state. The result can be null, so tests check it before use.
    ChainPromotionPopupProvider* Show() {
        GameChainPromotionPopupController::Sources sources = LookSources();
        sources.SecondPassed = seconds_.AsObservable();
        sources.AdSkipped = [this] { ++adSkips_; };
        sources.PopupOpened = [this] { ++openedReports_; };
        popupController_ = std::make_shared<GameChainPromotionPopupController>(popups_, *chain_, sources);
        popupController_->Show().Forget();
        FinishAnimations();
        ChainPromotionPopupProvider* popup = nullptr;
        popups_.TryGetPopupOfType(popup);
        return popup;
    }

    // Presses a link's give button as the player would: false when it cannot be pressed.
    static bool PressGive(ChainPromotionPopupProvider& popup, int panel) {
        // The button's own state is not enough: a panel switched off, or under an inactive parent,
        // must count as not pressable. The checks stop at the first that fails, so Press() is not
        // reached for a hidden panel.
        ChainPromotionRewardsPanelView* view = popup.Panel(panel);
        return view != nullptr && view->Owner().ActiveInHierarchy() && view->GiveButton() != nullptr &&
               view->GiveButton()->Press();
    }
    // Reads the text after localisation, unlike PriceText in the view data: an ad link holds the
    // key "RewardChainPopup_AdsText" there and gives "Watch ad" here. The panel and its label must
    // exist, as neither is checked.
    static std::string PriceShown(ChainPromotionPopupProvider& popup, int panel) {
        platform::engine::GameObject* label = popup.Panel(panel)->Owner().FindChild("GiveButton/Label");
        return label->GetComponent<tobrins::common::UILocale>()->LocalizedValue();
    }
    // Paths start below "Content". An object under an inactive parent counts as inactive, and so
    // does a path that finds nothing, so false means that nothing is shown there, not that the
    // object exists and is off.
    static bool Active(ChainPromotionPopupProvider& popup, const std::string& path) {
        platform::engine::GameObject* object = popup.Owner().FindChild("Content/" + path);
        return object != nullptr && object->ActiveInHierarchy();
    }
    // Long enough for the next-reward animation and the refill after it.
    void FinishNextReward() { RunFrames(60); }

    void SavePicture(const ScreenSize& screen, const std::string& name) {
        // Pictures are written just when the variable names a directory, and for the screens 720
        // wide; in other runs this does nothing. A failed ASSERT in here leaves this helper, not
        // the test that called it.
        const char* directory = std::getenv("TOBRINS_SCREENS_DIR");
        if (directory == nullptr || screen.width != 720) {
            return;
        }
        auto offscreen = platform::backend::OffscreenRenderer::Create(screen.width, screen.height);
        ASSERT_NE(offscreen, nullptr);
        offscreen->Draw({&scenes_->PersistentScene()});
        EXPECT_TRUE(offscreen->SaveScreenshot(std::filesystem::path(directory) / (name + ".png")));
    }

    std::int64_t now_ = kChainPopupNow;
    int adsShown_ = 0;
    int adSkips_ = 0;
    int openedReports_ = 0;
    int shownMarks_ = 0;
    std::vector<std::string> paid_;
    std::vector<std::string> purchases_;
    // Has a value while a test holds the payments. GiveReward looks at it on each call, so it can
    // be set and dropped while a popup is open.
    std::optional<platform::task::TaskCompletionSource<>> held_;
    platform::device::DeviceInfo device_;
    platform::assets::AssetLoader loader_{std::filesystem::path(TOBRINS_SOURCE_DIR) / "content"};
    std::shared_ptr<const tobrins::common::ISpriteProvider> sprites_;
    platform::device::test_support::TemporaryDirectory directory_;
    std::map<std::string, std::string> strings_;
    tobrins::promotions::PromotionModeConfigs configs_;
    // Built on configs_, as segmentation_ below is, so both must stay declared after it.
    tobrins::promotions::test_support::ConfigBuilder builder_{configs_};
    // The chain's progress lives here and outlasts the controller. A test that starts a second
    // chain writes an empty record first, so that the new chain begins at its first link.
    userdata::DetachedUserDataProxy<tobrins::promotions::ChainPromotionData> data_;
    userdata::DetachedUserDataProxy<tobrins::promotions::PromotionSegmentationData> segmentationData_;
    tobrins::promotions::PromotionSegmentationController segmentation_{
        segmentationData_, configs_, [](const tobrins::promotions::CriteriaArray&) { return true; }};
    platform::reactive::Subject<tobrins::promotions::PromotionTriggerPair> triggers_;
    // Both the chain and the popup's controller listen to this. Moving now_ alone does not wake
    // them: a test changes the clock and then sends a tick.
    platform::reactive::Subject<platform::reactive::Unit> seconds_;
    std::unique_ptr<PromotionChainsController> chain_;
    PopupControllerFactory factory_;
    PopupController popups_{roots_, blocker_, [this](std::string_view type) { return TemplateOf(type); },
                            factory_};
    std::shared_ptr<GameChainPromotionPopupController> popupController_;
};

// What each link's panel is made of: its price by type, its lock, its rewards as shown.
TEST_F(ChainPromotionPopupTest, LinkPanelsShowPriceLockAndRewardsOfEachLink) {
    PromotionChainsController& chain = Chain(
        {ChainContentItemPriceType::Free, ChainContentItemPriceType::Ads, ChainContentItemPriceType::Real});
    // Works on plain data, before any popup exists. The current index is 0, so the first link is
    // the open one and the later ones are locked.
    const auto panels = GameChainPromotionPopupController::CreateLinksViewData(
        chain.GetAllRemainingLinks(), chain.CurrentIndex(), LookSources());
    ASSERT_EQ(panels.size(), 3U);
    // Free and ad links carry a string table key that the view still has to resolve, while the
    // real-money link carries the finished price from GetIapPrice.
    EXPECT_EQ(panels[0].PriceText, "RewardChainPopup_FreeText");
    EXPECT_EQ(panels[1].PriceText, "RewardChainPopup_AdsText");
    EXPECT_EQ(panels[2].PriceText, "$1.99");
    EXPECT_FALSE(panels[0].IsLocked);
    EXPECT_TRUE(panels[1].IsLocked);
    EXPECT_TRUE(panels[2].IsLocked);
    // The chest shows as a chest.
    ASSERT_EQ(panels[1].RewardElementsData.size(), 2U);
    EXPECT_TRUE(panels[1].RewardElementsData[1].IsChest);
    EXPECT_EQ(panels[1].RewardElementsData[0].AmountText, "20");
    // An instant potion shows its duration and its own icon; a slot shows the slot's time and the count.
    ASSERT_EQ(panels[2].RewardElementsData.size(), 3U);
    const RewardElementViewData& instant = panels[2].RewardElementsData[1];
    EXPECT_EQ(instant.Icon, "time_potion_instant");
    EXPECT_EQ(instant.AmountText, tobrins::common::UILocale::GetAliquotTimeWithWords(3600, 1));
    EXPECT_TRUE(instant.TimePotionSlotsAmount.empty());
    const RewardElementViewData& slot = panels[2].RewardElementsData[2];
    EXPECT_EQ(slot.AmountText, tobrins::common::UILocale::GetAliquotTimeWithWords(1800, 1));
    EXPECT_EQ(slot.TimePotionSlotsAmount, "2");

    // A slot the shop does not have leaves that reward out; a type without sprite is logged.
    PromotionContentData unknownSlot;
    unknownSlot.RewardType = UniversalRewardType::TimePotion;
    unknownSlot.TimePotionSlotId = "potion_gone";
    EXPECT_FALSE(GameChainPromotionPopupController::CreateRewardElementViewData(unknownSlot, LookSources()));
    GameChainPromotionPopupController::Sources noSprites = LookSources();
    noSprites.Look = [](const PromotionContentData&) {
        return GameChainPromotionPopupController::RewardLook{};
    };
    // A reward without an icon still gives an element, unlike the one with an unknown slot above;
    // the empty icon is accompanied by an error in the log.
    const auto blank =
        GameChainPromotionPopupController::CreateRewardElementViewData(PromotionContentData{}, noSprites);
    ASSERT_TRUE(blank.has_value());
    EXPECT_TRUE(blank->Icon.empty());
    EXPECT_TRUE(log_.Contains("Sprite for rewardtype", platform::log::LogLevel::Error));

    // In the popup: the real-money link's price through its text, the lock on every later link.
    ChainPromotionPopupProvider* popup = Show();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(shownMarks_, 1);
    EXPECT_EQ(openedReports_, 1) << "the opening is reported once the popup is filled";
    EXPECT_EQ(PriceShown(*popup, 2), "$1.99");
    EXPECT_FALSE(Active(*popup, "Link0/LockIcon"));
    EXPECT_TRUE(Active(*popup, "Link1/LockIcon"));
    EXPECT_TRUE(Active(*popup, "Link2/Rewards/Reward2/TimePotionAmount"));
    // The first link has one reward, so its second reward place is off; the chain has three links,
    // so the fourth panel is off as well.
    EXPECT_FALSE(Active(*popup, "Link0/Rewards/Reward1"));
    EXPECT_FALSE(Active(*popup, "Link3"));
    EXPECT_FALSE(PressGive(*popup, 1));
}

TEST_F(ChainPromotionPopupTest, TheGiveButtonTakesAFreeLinkAndShowsTheNext) {
    // Five links for the four panels checked here: after one link is taken, four remain, and the
    // last panel must be filled with the link that had no panel before.
    PromotionChainsController& chain = Chain(
        {ChainContentItemPriceType::Free, ChainContentItemPriceType::Free, ChainContentItemPriceType::Real,
         ChainContentItemPriceType::Ads, ChainContentItemPriceType::Free});
    ChainPromotionPopupProvider* popup = Show();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Active(*popup, "Link3"));
    EXPECT_TRUE(Active(*popup, "Timer"));

    // The first link's rewards are paid one by one; meanwhile a second press is not taken.
    held_.emplace();
    ASSERT_TRUE(PressGive(*popup, 0));
    EXPECT_EQ(paid_, (std::vector<std::string>{"10"}));
    EXPECT_TRUE(popup->IsRewardsGiving());
    // The result is ignored on purpose: what counts is that no second payment starts, whether or
    // not the button accepts the press.
    PressGive(*popup, 0);
    EXPECT_EQ(paid_.size(), 1U);
    held_->TrySetResult();
    held_.reset();
    RunFrames(2);
    // The index moves once the held payment has been completed, from the first link at 0 to the
    // second at 1.
    EXPECT_EQ(chain.CurrentIndex(), 1);

    FinishNextReward();
    EXPECT_FALSE(popup->IsRewardsGiving());
    // The second link is now first and open, the real-money link after it locked.
    EXPECT_FALSE(Active(*popup, "Link0/LockIcon"));
    // The real-money link was third and has moved up one panel, so its price is now read from
    // panel 1.
    EXPECT_EQ(PriceShown(*popup, 1), "$1.99");
    EXPECT_TRUE(Active(*popup, "Link1/LockIcon"));
    EXPECT_TRUE(Active(*popup, "Link3/LockIcon"));
    ASSERT_TRUE(PressGive(*popup, 0));
    // The second link adds its 20 gems and then its one chest to the 10 gems already paid, in the
    // order of its lines.
    EXPECT_EQ(paid_, (std::vector<std::string>{"10", "20", "1"}));
    FinishNextReward();
    EXPECT_EQ(chain.CurrentIndex(), 2);

    // A real-money link starts its purchase and waits for the store.
    ASSERT_TRUE(PressGive(*popup, 0));
    EXPECT_EQ(purchases_, (std::vector<std::string>{"com.tobrins.chain_3"}));
    EXPECT_EQ(chain.CurrentIndex(), 2);
}

// The clip's events may be missing, one or all: the buttons still come back when "NextReward" ends.
TEST_F(ChainPromotionPopupTest, NextRewardGivesTheButtonsBackEvenWithAnEventMissing) {
    // Each of the first three rows leaves out a different one of the clip's three events, and the
    // last row keeps none.
    const std::vector<std::vector<std::string>> kept = {
        {"OnDisableSecondGiveButton", "OnEndAnimtionNextReward"},
        {"OnEnableFirstAndSecondGiveButton", "OnEndAnimtionNextReward"},
        {"OnEnableFirstAndSecondGiveButton", "OnDisableSecondGiveButton"},
        {},
    };
    for (const std::vector<std::string>& events : kept) {
        SCOPED_TRACE(std::to_string(events.size()) + " events kept");
        data_.SetReadWrite({});
        paid_.clear();
        PromotionChainsController& chain =
            Chain({ChainContentItemPriceType::Free, ChainContentItemPriceType::Free,
                   ChainContentItemPriceType::Free});
        ChainPromotionPopupProvider* popup = Show();
        ASSERT_NE(popup, nullptr);
        chainanimation::Animator* animator = popup->PopupAnimator();
        ASSERT_NE(animator, nullptr);
        std::vector<chainanimation::AnimationEvent> clipEvents;
        // Copies the kept events from the clip itself, so they keep their own data and the clip's
        // order, whatever order the names are listed in.
        for (const chainanimation::AnimationEvent& event :
             animator->FindClip(ChainPromotionPopupProvider::NextRewardClip)->events) {
            for (const std::string& name : events) {
                if (event.functionName == name) {
                    clipEvents.push_back(event);
                }
            }
        }
        // The events are changed before the press, so the animation that the press starts already
        // runs without the missing ones.
        ASSERT_TRUE(animator->SetClipEvents(ChainPromotionPopupProvider::NextRewardClip, clipEvents));

        ASSERT_TRUE(PressGive(*popup, 0));
        EXPECT_TRUE(
            animator->GetCurrentAnimatorStateInfo(0).IsName(ChainPromotionPopupProvider::NextRewardState));
        FinishNextReward();
        EXPECT_TRUE(
            animator->GetCurrentAnimatorStateInfo(0).IsName(ChainPromotionPopupProvider::NormalState));
        EXPECT_FALSE(popup->IsRewardsGiving());
        EXPECT_TRUE(popup->Panel(0)->IsClickListened());
        // One of the three links is taken, so two are left. The press that follows shows that the
        // first panel's button really works again, by moving the index from 1 to 2.
        EXPECT_EQ(popup->LinksData().size(), 2U);
        ASSERT_TRUE(PressGive(*popup, 0));
        EXPECT_EQ(chain.CurrentIndex(), 2);
        FinishNextReward();
        // The popup is closed and its closing animation finished before its controller is dropped;
        // the next round's Chain() then replaces a chain that no popup uses.
        popups_.CloseAllPopups();
        FinishAnimations();
        popupController_.reset();
    }
}

// Closing on an ad link tells the other offers the ad was declined; on a free or a paid link it does not.
TEST_F(ChainPromotionPopupTest, ClosingOnAnAdLinkRaisesTheAdSkipSignal) {
    struct Case {
        ChainContentItemPriceType first;
        int skips;
    };
    for (const Case& c : {Case{ChainContentItemPriceType::Ads, 1}, Case{ChainContentItemPriceType::Free, 0},
                          Case{ChainContentItemPriceType::Real, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.first));
        data_.SetReadWrite({});
        adSkips_ = 0;
        adsShown_ = 0;
        // The second link is an ad in every case, so the signal has to depend on the current link
        // and not on whether the chain holds an ad somewhere.
        PromotionChainsController& chain = Chain({c.first, ChainContentItemPriceType::Ads});
        ChainPromotionPopupProvider* popup = Show();
        ASSERT_NE(popup, nullptr);
        if (c.first == ChainContentItemPriceType::Ads) {
            // The desktop has no ad to show: the link stays current.
            EXPECT_EQ(PriceShown(*popup, 0), "Watch ad");
            ASSERT_TRUE(PressGive(*popup, 0));
            EXPECT_EQ(adsShown_, 1);
            // Gives the refused ad time to be handled, so an index still at 0 shows that the link
            // was kept and not merely that the answer had yet to arrive.
            RunFrames(2);
            EXPECT_EQ(chain.CurrentIndex(), 0);
            EXPECT_FALSE(popup->IsRewardsGiving());
        }
        ASSERT_NE(popup->CloseButton(), nullptr);
        ASSERT_TRUE(popup->CloseButton()->Press());
        FinishAnimations();
        EXPECT_FALSE(popups_.IsPopupOpenedOfType<ChainPromotionPopupProvider>());
        EXPECT_EQ(adSkips_, c.skips);
        popupController_.reset();
    }
}

TEST_F(ChainPromotionPopupTest, TheTimerClosesThePopupAtTheEndAndAnEndlessChainHasNone) {
    Chain({ChainContentItemPriceType::Free, ChainContentItemPriceType::Free}, 100);
    ChainPromotionPopupProvider* popup = Show();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Active(*popup, "Timer"));
    // The chain lasts 100 seconds. After 99 one second is left and the tick must leave the popup
    // open; one more reaches exactly 100, and that tick closes it.
    now_ += 99;
    seconds_.OnNext({});
    EXPECT_TRUE(popups_.IsPopupOpenedOfType<ChainPromotionPopupProvider>());
    now_ += 1;
    seconds_.OnNext({});
    FinishAnimations();
    EXPECT_FALSE(popups_.IsPopupOpenedOfType<ChainPromotionPopupProvider>());
    popupController_.reset();

    data_.SetReadWrite({});
    // A duration of 0 makes the chain endless: Chain() still finds it active, and the popup shows
    // no timer.
    Chain({ChainContentItemPriceType::Free, ChainContentItemPriceType::Free}, 0);
    popup = Show();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(Active(*popup, "Timer"));
}

TEST_F(ChainPromotionPopupTest, TakingTheLastLinkClosesThePopupAfterItsAnimation) {
    PromotionChainsController& chain = Chain({ChainContentItemPriceType::Free});
    ChainPromotionPopupProvider* popup = Show();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(PressGive(*popup, 0));
    // The payment completes at once, so the chain is already over when the press returns. The
    // popup must cope with an ended chain while its animation plays, and closes after that.
    EXPECT_FALSE(chain.IsActive());
    EXPECT_TRUE(popups_.IsPopupOpenedOfType<ChainPromotionPopupProvider>());
    FinishNextReward();
    FinishAnimations();
    EXPECT_FALSE(popups_.IsPopupOpenedOfType<ChainPromotionPopupProvider>());
}

TEST_F(ChainPromotionPopupTest, ThePopupFitsTheScreensWithItsLinks) {
    for (const bool taken : {false, true}) {
        for (const ScreenSize screen : testsupport::kLayoutScreens) {
            SCOPED_TRACE(startup::test_support::ScreenName(screen) + (taken ? " after a take" : " opened"));
            // Set before the popup is shown, so that it is opened and laid out for this screen.
            device_.SetScreenSize(screen);
            data_.SetReadWrite({});
            Chain({ChainContentItemPriceType::Free, ChainContentItemPriceType::Ads,
                   ChainContentItemPriceType::Real, ChainContentItemPriceType::Free,
                   ChainContentItemPriceType::Free});
            ChainPromotionPopupProvider* popup = Show();
            ASSERT_NE(popup, nullptr);
            if (taken) {
                ASSERT_TRUE(PressGive(*popup, 0));
                // With five links a take leaves four, so the panels are also measured after they
                // have moved up and been refilled.
                FinishNextReward();
            }
            // The skin is applied before the frames run, and the dump is taken after them, so the
            // checks see the popup as it has settled with its art.
            ui::common::ViewSkin::Apply(popup->Owner());
            RunFrames(40);
            const platform::json::Value dump =
                startup::test_support::DumpNow(*scenes_, screen, directory_.Path() / "dump.json");
            startup::test_support::ExpectInside(dump, screen);
            startup::test_support::ExpectEveryImageHasASprite(dump);
            startup::test_support::ExpectEveryTextResolved(dump, strings_);
            SavePicture(screen, taken ? "chain-promotion-taken" : "chain-promotion-opened");
            popups_.CloseAllPopups();
            FinishAnimations();
            popupController_.reset();
        }
    }
}

}  // namespace
}  // namespace tobrins::ui::popup::promotions
