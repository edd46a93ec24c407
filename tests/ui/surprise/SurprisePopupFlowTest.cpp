/*
 * Plays the surprise popup through its controller with simulated taps, button presses and frames,
 * and checks both what stands on the screen and what the services were told. A run goes from the
 * hint to a tapped box and on to the buttons, where an ad or gems buy the next tap, until Continue
 * or the take button closes the popup and hands over the reward pages. What happened on the way is
 * read from the fixture's records, such as openings_, payments_, stagesShown_ and finished_. The
 * order of a press, the frames after it and the expectation matters, because many states appear
 * only after some frames. The last test needs no popup and checks only how rewards are grouped
 * into pages.
 */
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SurprisePopupFixture.h"
#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/log/LogLevel.h"
#include "platform/ui/Button.h"
#include "ui/popup/eventrewards/ChestRewardStage.h"
#include "ui/popup/eventrewards/RewardStage.h"
#include "ui/popup/rewards/RewardViewCreator.h"

namespace tobrins::ui::popup::surprise {
namespace {

using config::UniversalRewardType;
using platform::numeric::BigInteger;
using VisualState = SurprisePopupBottomView::VisualState;

class SurprisePopupFlowTest : public testsupport::SurprisePopupTest {};

// The rewards belong to the order of opening, not to the places on the screen: with the row {2, 0}
// the box named Box2 must give the 15 gems and Box0 the elixir.
TEST_F(SurprisePopupFlowTest, WhicheverBoxIsTappedTheRewardsComeOutInTheSavedOrder) {
    // The screen places tapped first and second; each opens the next saved reward and becomes the
    // next box of the opening order.
    const struct {
        int first;
        int second;
    } cases[] = {{0, 1}, {2, 0}, {3, 2}, {1, 3}};
    for (const auto& row : cases) {
        SCOPED_TRACE("boxes " + std::to_string(row.first) + " then " + std::to_string(row.second));
        StartSurprise();
        ASSERT_EQ(State(), VisualState::Hint);
        ASSERT_TRUE(TapBoxAt(row.first));
        RunFrames(30);
        // Boxes() follows the order of opening here: the tapped box has moved to index 0, and only
        // its object's name still tells where it stood. For the row {3, 2} index 0 holds Box3 and,
        // after the second tap, index 1 holds Box2.
        SurpriseRewardView* opened = Popup()->Boxes()[0];
        EXPECT_EQ(opened->Owner().Name(), "Box" + std::to_string(row.first));
        EXPECT_TRUE(opened->Value().IsOpened);
        EXPECT_TRUE(opened->Value().IsLastOpened);
        EXPECT_EQ(opened->Value().RewardType, UniversalRewardType::Gem);
        EXPECT_EQ(opened->Value().Value, BigInteger(15));
        EXPECT_EQ(opened->LastMove(), SurpriseRewardView::GiftUnlock);
        EXPECT_EQ(State(), VisualState::Buttons);

        // The second box is paid by an ad, so one has to be loaded before the button is pressed.
        // The press opens nothing by itself; it brings the hint back, and the box opens with the
        // next tap.
        ads_.loaded.OnNext(true);
        ASSERT_TRUE(Bottom().NextRewardButton()->Press());
        RunFrames(30);
        ASSERT_EQ(State(), VisualState::Hint);
        ASSERT_TRUE(TapBoxAt(row.second));
        RunFrames(30);
        SurpriseRewardView* second = Popup()->Boxes()[1];
        EXPECT_EQ(second->Owner().Name(), "Box" + std::to_string(row.second));
        EXPECT_EQ(second->Value().RewardType, UniversalRewardType::Elixir);
        EXPECT_TRUE(second->Value().IsLastOpened);
        // Just the newest box carries the last-opened mark: the first one loses it but stays open.
        EXPECT_FALSE(Popup()->Boxes()[0]->Value().IsLastOpened);
        EXPECT_TRUE(Popup()->Boxes()[0]->Value().IsOpened);
        // The two closed boxes left still take no tap: the buttons stand now.
        EXPECT_FALSE(Popup()->Boxes()[2]->Button()->IsInteractable());
        EXPECT_FALSE(Popup()->Boxes()[2]->Value().IsOpened);
        EXPECT_EQ(controller_->OpenedCount(), 2);
        // The next row starts a new surprise, so this popup has to be gone first. The fixture's
        // records are not cleared between rows, which is why they are checked together after the
        // loop.
        popups_.CloseAllPopups();
        FinishAnimations();
    }
    // An opening is reported with its number within the surprise, starting at 1, so four rows of
    // two taps give 1, 2 four times over.
    EXPECT_EQ(openings_, (std::vector<std::int32_t>{1, 2, 1, 2, 1, 2, 1, 2}));
    // The first box is free without a payment; the second is paid by an ad.
    EXPECT_EQ(payments_, std::vector<meta::SurpriseOpeningType>(4, meta::SurpriseOpeningType::Ads));
}

TEST_F(SurprisePopupFlowTest, BoxesTakeNoTapDuringTheIntroNorWhileTheButtonsStand) {
    // The popup is opened step by step because the test has to look inside the intro, ten frames
    // after Show. StartSurprise would come back with the hint already up.
    controller_ = std::make_shared<SurprisePopupController>(Services());
    platform::task::Task<> opened = controller_->Open();
    FinishAnimations();
    shown_ = controller_->Show(kLevel, indexes_, 3);
    RunFrames(10);
    // The rewards are still going into their boxes, shuffled; the panel is hidden.
    ASSERT_FALSE(Popup()->IsIntroFinished());
    EXPECT_EQ(State(), VisualState::Hidden);
    EXPECT_FALSE(TapBoxAt(0));
    RunFrames(kIntroFrames);
    ASSERT_TRUE(Popup()->IsIntroFinished());
    for (SurpriseRewardView* box : Popup()->Boxes()) {
        EXPECT_TRUE(box->IsClosed()) << box->Owner().Name();
    }
    ASSERT_TRUE(TapBoxAt(3));
    RunFrames(30);
    EXPECT_FALSE(TapBoxAt(0));
    EXPECT_FALSE(TapBoxAt(1));
    // The three refused taps, one during the intro and two while the buttons stood, were not
    // reported; only the tap on place 3 was.
    EXPECT_EQ(openings_, std::vector<std::int32_t>{1});
}

// At 60 frames a second the pause is 45 frames, so the second box is due at about frame 45 and the
// third at about frame 90. The steps look a few frames to either side of these moments: 40 and 50,
// then 85 and 95.
TEST_F(SurprisePopupFlowTest, ACollectAllBoxOpensTheRestThreeQuartersOfASecondApart) {
    StartSurprise();
    // The 3 includes the tapped box: three boxes are open at the end and the fourth stays closed.
    collectAllGives_ = 3;
    ASSERT_TRUE(TapBoxAt(1));
    const struct {
        int frames;  // since the tap, at 60 frames a second
        std::int32_t opened;
        VisualState state;
    } steps[] = {
        {0, 1, VisualState::Hidden},  {40, 1, VisualState::Hidden},  {50, 2, VisualState::Hidden},
        {85, 2, VisualState::Hidden}, {95, 3, VisualState::Buttons},
    };
    int frames = 0;
    for (const auto& step : steps) {
        // The table counts frames from the tap while RunFrames takes a number of further frames,
        // so the calls run 0, 40, 10, 35 and 10.
        RunFrames(step.frames - frames);
        frames = step.frames;
        SCOPED_TRACE("frame " + std::to_string(frames));
        EXPECT_EQ(controller_->OpenedCount(), step.opened);
        EXPECT_EQ(State(), step.state);
        // The player cannot leave with the rewards while the chain is still opening boxes; the
        // take button comes only with the last step.
        EXPECT_EQ(Offered(Bottom().TakeRewardsButton()), step.state == VisualState::Buttons);
    }
    for (std::size_t place = 0; place < 3; ++place) {
        EXPECT_TRUE(Popup()->Boxes()[place]->Value().IsOpened) << place;
    }
    EXPECT_FALSE(Popup()->Boxes()[3]->Value().IsOpened);
    // The whole chain is reported as one opening, numbered 1; the two boxes that follow the tapped
    // one add no entry.
    EXPECT_EQ(openings_, std::vector<std::int32_t>{1});
}

TEST_F(SurprisePopupFlowTest, GemsShortOpenTheShopAndTheRedrawOffersTheBoxOnceBought) {
    // One gem below the price, so that a single bought gem is enough to switch the button.
    SetGems(19);
    StartSurprise();
    OpenTwoBoxes();
    // The third box costs 20 gems.
    ASSERT_EQ(State(), VisualState::Buttons);
    EXPECT_FALSE(Shown(Bottom().NextRewardButton()));
    ASSERT_TRUE(Offered(Bottom().NotEnoughGemsButton()));
    EXPECT_EQ(Bottom().NotEnoughGemsText()->TokenValue(), SurprisePopupBottomView::kRubyPriceToken);
    ASSERT_TRUE(Bottom().NotEnoughGemsButton()->Press());
    // The press leads to the shop, shown over the popup's own object, and opens no box.
    ASSERT_EQ(shopOpenedOver_.size(), 1u);
    EXPECT_EQ(shopOpenedOver_[0], &Popup()->Owner());
    EXPECT_EQ(controller_->OpenedCount(), 2);

    // Bought in the shop: the gems' redraw switches the panel to the paying button.
    gems_.gems.ReadWrite().IncrementWithRedraw(BigInteger(1), false);
    RunFrames(2);
    EXPECT_FALSE(Shown(Bottom().NotEnoughGemsButton()));
    ASSERT_TRUE(Offered(Bottom().NextRewardButton()));
    ASSERT_TRUE(Bottom().NextRewardButton()->Press());
    RunFrames(30);
    // 19 gems plus the bought one, less the price of 20, leave 0. The price is taken at the press,
    // before a box is chosen, and the hint then waits for the tap.
    EXPECT_EQ(gems_.gems.ReadOnly().Value(), BigInteger(0));
    ASSERT_EQ(State(), VisualState::Hint);
    ASSERT_TRUE(TapBoxAt(2));
    RunFrames(30);
    EXPECT_EQ(controller_->OpenedCount(), 3);
    EXPECT_EQ(Popup()->Boxes()[2]->Value().ChestType, ::tobrins::common::ChestVisualType::Iron);
}

TEST_F(SurprisePopupFlowTest, WithoutAnAdTheBoxWaitsAndAnAdThatLoadsOffersIt) {
    StartSurprise();
    ASSERT_TRUE(TapBoxAt(0));
    RunFrames(30);
    EXPECT_TRUE(Offered(Bottom().AdNotLoadedButton()));
    EXPECT_FALSE(Shown(Bottom().NextRewardButton()));
    ads_.loaded.OnNext(true);
    // No frame runs between the ad's arrival and these checks, so the panel has to change within
    // the OnNext call itself.
    EXPECT_FALSE(Shown(Bottom().AdNotLoadedButton()));
    ASSERT_TRUE(Offered(Bottom().NextRewardButton()));
    EXPECT_EQ(Bottom().NextRewardText()->TokenValue(), SurprisePopupBottomView::kAdsPriceToken);

    // An ad not watched to the end opens nothing.
    ads_.answer = false;
    ASSERT_TRUE(Bottom().NextRewardButton()->Press());
    RunFrames(30);
    // Pressing is not yet paying: with the ad's answer false the panel stays at the buttons and
    // does not return to the hint, so the closed box on place 1 still refuses the tap.
    EXPECT_EQ(State(), VisualState::Buttons);
    EXPECT_FALSE(TapBoxAt(1));
    EXPECT_EQ(controller_->OpenedCount(), 1);
}

TEST_F(SurprisePopupFlowTest, AfterTheFourthBoxOnlyContinueIsLeftAndItEndsTheSurprise) {
    // Enough for both boxes paid with gems: the third costs 20 and the fourth 40, which leaves the
    // 40 expected below.
    SetGems(100);
    StartSurprise();
    OpenTwoBoxes();
    for (const int place : {2, 3}) {
        ASSERT_TRUE(Bottom().NextRewardButton()->Press());
        RunFrames(30);
        ASSERT_TRUE(TapBoxAt(place));
        RunFrames(30);
    }
    EXPECT_EQ(gems_.gems.ReadOnly().Value(), BigInteger(40));
    EXPECT_EQ(controller_->OpenedCount(), 4);
    EXPECT_TRUE(Offered(Bottom().ContinueButton()));
    for (platform::ui::Button* button : {Bottom().TakeRewardsButton(), Bottom().NextRewardButton(),
                                         Bottom().NotEnoughGemsButton(), Bottom().AdNotLoadedButton()}) {
        EXPECT_FALSE(Shown(button)) << button->Owner().Name();
    }
    // Opening the last box does not finish the surprise by itself; that waits for the Continue
    // press and the closing animations.
    EXPECT_EQ(finished_, 0);
    ASSERT_TRUE(Bottom().ContinueButton()->Press());
    FinishAnimations();
    EXPECT_EQ(finished_, 1);
    ASSERT_TRUE(shown_.IsCompleted());
    EXPECT_EQ(Popup(), nullptr);
    // Gems and elixir on one page, the chest on its own, the time potion on the last.
    ASSERT_EQ(stagesShown_.size(), 1u);
    const SurprisePopupController::Stages& stages = stagesShown_[0];
    ASSERT_EQ(stages.size(), 3u);
    // Stops the test before the static_cast below would read a page of another type.
    ASSERT_NE(dynamic_cast<const eventrewards::RewardStage*>(stages[0].get()), nullptr);
    EXPECT_EQ(static_cast<const eventrewards::RewardStage&>(*stages[0]).Items.size(), 2u);
    ASSERT_NE(dynamic_cast<const eventrewards::ChestRewardStage*>(stages[1].get()), nullptr);
    EXPECT_EQ(static_cast<const eventrewards::ChestRewardStage&>(*stages[1]).ChestId, "iron_chest");
    EXPECT_EQ(static_cast<const eventrewards::RewardStage&>(*stages[2]).Items.size(), 1u);
}

TEST_F(SurprisePopupFlowTest, TakingTheRewardsEarlyEndsTheSurpriseWithWhatWasOpened) {
    StartSurprise();
    EXPECT_FALSE(Offered(Bottom().TakeRewardsButton()));
    ASSERT_TRUE(TapBoxAt(0));
    RunFrames(30);
    ASSERT_TRUE(Offered(Bottom().TakeRewardsButton()));
    EXPECT_FALSE(Shown(Bottom().ContinueButton()));
    ASSERT_TRUE(Bottom().TakeRewardsButton()->Press());
    FinishAnimations();
    EXPECT_EQ(finished_, 1);
    ASSERT_TRUE(shown_.IsCompleted());
    // One opened box makes one page with one item, the gems; the three closed boxes add nothing to
    // it.
    ASSERT_EQ(stagesShown_.size(), 1u);
    ASSERT_EQ(stagesShown_[0].size(), 1u);
    EXPECT_EQ(static_cast<const eventrewards::RewardStage&>(*stagesShown_[0][0]).Items[0].SpriteKey,
              "gem_openchest_icon");
}

TEST_F(SurprisePopupFlowTest, WithoutFourRewardsToShowThePopupClosesAtOnce) {
    // A level the config lacks, boxes never drawn (the portal did not fill: a warning only), and
    // too few boxes.
    const struct {
        std::int32_t level;
        std::vector<std::int32_t> indexes;
        const char* logged;
        platform::log::LogLevel severity;
    } cases[] = {{kLevel + 5, {1, 2, 3, 4}, "has no rewards to show", platform::log::LogLevel::Error},
                 {kLevel, {}, "has no boxes drawn", platform::log::LogLevel::Warning},
                 {kLevel, {1, 2}, "has no rewards to show", platform::log::LogLevel::Error}};
    for (const auto& row : cases) {
        SCOPED_TRACE(std::to_string(row.level) + " with " + std::to_string(row.indexes.size()) + " boxes");
        // Two rows expect the same text, so a message left over from an earlier row could pass for
        // this one's.
        log_.Clear();
        controller_ = std::make_shared<SurprisePopupController>(Services());
        platform::task::Task<> opened = controller_->Open();
        FinishAnimations();
        // The popup is already open when Show finds that it has nothing to offer, so it has to
        // close the popup and complete its task without any tap.
        shown_ = controller_->Show(row.level, row.indexes, 0);
        FinishAnimations();
        EXPECT_TRUE(shown_.IsCompleted());
        EXPECT_EQ(Popup(), nullptr);
        EXPECT_TRUE(log_.Contains(row.logged, row.severity));
    }
    EXPECT_TRUE(openings_.empty());
    EXPECT_EQ(finished_, 0);
}

// A chest splits the run of items around it: items 1 and 2, chest a and item 3 give three pages,
// and item 3 does not join the first two.
TEST_F(SurprisePopupFlowTest, ItemsInARowMakeOnePageOfTheRewardsPopupAndAChestOneOfItsOwn) {
    using Collected = SurprisePopupController::CollectedReward;
    const rewards::RewardViewCreator creator;
    const auto item = [this, &creator](std::int64_t gems) {
        Collected reward;
        reward.Item =
            creator.CreateResourceItem(BigInteger(gems), "gem_openchest_icon", UniversalRewardType::Gem);
        // The object is named after the amount, so that the checks at the end can tell item2 and
        // item3 apart in the pages.
        reward.Object =
            scenes_->PersistentScene().CreateGameObject("item" + std::to_string(gems)).Weak().lock();
        return reward;
    };
    // A chest entry has Chest set and gets no Item. A plain Collected{} has neither and must give
    // no page, not an empty one.
    const auto chest = [](const char* id) {
        Collected reward;
        reward.Chest.emplace();
        reward.ChestId = id;
        return reward;
    };
    const struct {
        const char* name;
        std::vector<Collected> collected;
        // Per page: the chest's id, or "items:<count>".
        std::vector<std::string> pages;
    } cases[] = {
        {"items, chest, items", {item(1), item(2), chest("a"), item(3)}, {"items:2", "chest:a", "items:1"}},
        {"chest first and last", {chest("a"), item(1), chest("b")}, {"chest:a", "items:1", "chest:b"}},
        {"two chests", {chest("a"), chest("b")}, {"chest:a", "chest:b"}},
        {"nothing", {}, {}},
        {"an entry of neither kind", {Collected{}, item(1)}, {"items:1"}},
    };
    for (const auto& row : cases) {
        const SurprisePopupController::Stages stages = SurprisePopupController::RewardStagesOf(row.collected);
        std::vector<std::string> pages;
        for (const auto& stage : stages) {
            if (const auto* items = dynamic_cast<const eventrewards::RewardStage*>(stage.get())) {
                // The two lists run side by side, an item and its view at the same index, so their
                // lengths must agree.
                EXPECT_EQ(items->Items.size(), items->Objects.size()) << row.name;
                pages.push_back("items:" + std::to_string(items->Items.size()));
            } else if (const auto* opened =
                           dynamic_cast<const eventrewards::ChestRewardStage*>(stage.get())) {
                pages.push_back("chest:" + opened->ChestId);
            }
        }
        EXPECT_EQ(pages, row.pages) << row.name;
    }
    // The first and last pages of the first case carry their own views.
    const SurprisePopupController::Stages mixed = SurprisePopupController::RewardStagesOf(cases[0].collected);
    EXPECT_EQ(static_cast<const eventrewards::RewardStage&>(*mixed[0]).Objects[1]->Name(), "item2");
    EXPECT_EQ(static_cast<const eventrewards::RewardStage&>(*mixed[2]).Objects[0]->Name(), "item3");
}

}  // namespace
}  // namespace tobrins::ui::popup::surprise
