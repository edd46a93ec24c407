/*
 * Fills the state strip with lists of slots and checks its page of points, the slider, the status
 * line and the claims it passes on. The remaining time comes from a callable given to Fill, which
 * UpdateTimer asks again, so changing one local variable moves the time.
 */
#include "ui/promotions/MegaPromotionBonusRewardsStateProvider.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "promotions/MegaPromotionsRewardsData.h"
#include "ui/UiFrameworkFixture.h"

namespace tobrins::ui::promotions {
namespace {

using tobrins::promotions::BonusRewardMetaData;
using tobrins::promotions::MegaPromotionsRewardsData;
using Slot = tobrins::promotions::MegaPromotionRewardState;

class MegaPromotionBonusRewardsStateProviderTest : public testsupport::UiFrameworkTest {
protected:
    MegaPromotionBonusRewardsStateProviderTest() {
        // The time text brings its own leading space, so {0} follows the word directly: " 1m 30s"
        // becomes "Next in 1m 30s".
        InitTable(
            "key;en\n"
            "SimpleText;{0}\n"
            "SimpleMinutes;m\n"
            "SimpleSeconds;s\n"
            "MegaPromotion_RewardDescription;Next in{0} ({1}/{2})\n"
            "MegaPromotion_RewardDescription_HasNoContentToOpening;Claim your rewards\n",
            "en");
    }

    platform::engine::GameObject& Part(const char* name) const { return *state_.Owner().FindChild(name); }
    std::string Status() const {
        return Part("Text").GetComponent<tobrins::common::UILocale>()->LocalizedValue();
    }

    platform::engine::GameObject& popup_ = scenes_->PersistentScene().CreateGameObject("Popup");
    MegaPromotionBonusRewardsStateProvider& state_ =
        MegaPromotionBonusRewardsStateProvider::Build(popup_, "State");
};

TEST_F(MegaPromotionBonusRewardsStateProviderTest, ThePageShowsItsPointsSliderAndTheNextRewardsTime) {
    std::vector<std::int32_t> claims;
    state_.ClaimButtonStream().Subscribe([&claims](std::int32_t index) { claims.push_back(index); });
    // Captured by reference and read again in UpdateTimer, so it must outlive the last timer
    // update of this fill.
    std::int64_t seconds = 90;
    const MegaPromotionsRewardsData slots{{Slot::Claimed, 1}, {Slot::Claimed, 1}, {Slot::Claimed, 1},
                                          {Slot::Open, 1},    {Slot::Opening, 2}, {Slot::Closed, 0}};
    state_.Fill(slots, BonusRewardMetaData::FromSlots(slots), [&seconds](std::int32_t index) {
        EXPECT_EQ(index, 4);
        return seconds;
    });

    // Of the page's rewards 3 to 5 only reward 3 has opened, hence 1; the claimed rewards of the
    // page before do not count.
    EXPECT_EQ(Part("Slider").GetComponent<platform::ui::Slider>()->Value(), 1.0f);
    // The page of rewards 3 to 5: claimable, opening, closed.
    EXPECT_TRUE(Part("Point0").FindChild("ClaimButton")->ActiveSelf());
    EXPECT_FALSE(Part("Point1").FindChild("ClaimButton")->ActiveSelf());
    EXPECT_TRUE(Part("Point1").FindChild("FullPoint")->ActiveSelf());
    EXPECT_FALSE(Part("Point2").FindChild("Check")->ActiveSelf());
    // The first number counts claimed rewards only: with the open reward 3 in it the line would
    // read 4/6.
    EXPECT_EQ(Status(), "Next in 1m 30s (3/6)");
    seconds = 30;
    state_.UpdateTimer();
    EXPECT_EQ(Status(), "Next in 30s (3/6)");

    ASSERT_TRUE(Part("Point0").FindChild("ClaimButton")->GetComponent<platform::ui::Button>()->Press());
    // Point0 is the page's first point, yet the claim tells the reward's index in the whole list.
    EXPECT_EQ(claims, std::vector<std::int32_t>{3});

    // No timer runs while two rewards wait; with every reward out the line hides.
    const MegaPromotionsRewardsData waiting{{Slot::Open, 1}, {Slot::Open, 1}, {Slot::Closed, 0}};
    // No slot is Opening in this list or the next, so Fill gets an empty time source.
    state_.Fill(waiting, BonusRewardMetaData::FromSlots(waiting), {});
    EXPECT_EQ(Status(), "Claim your rewards");
    EXPECT_TRUE(Part("Text").ActiveSelf());
    const MegaPromotionsRewardsData out{{Slot::Claimed, 1}, {Slot::Open, 1}, {Slot::Open, 1}};
    state_.Fill(out, BonusRewardMetaData::FromSlots(out), {});
    EXPECT_FALSE(Part("Text").ActiveSelf());
    // One claimed and two open rewards make up all three steps of the page.
    EXPECT_EQ(Part("Slider").GetComponent<platform::ui::Slider>()->Value(), 3.0f);
}

}  // namespace
}  // namespace tobrins::ui::promotions
