/*
 * Puts one reward point through its four states and reads the outcome off its child objects. The
 * fixture builds the point with a one-line text table, SetState drives it, and a press of the
 * claim button shows which index reaches the subscriber.
 */
#include "ui/promotions/MegaPromotionBonusRewardsPoint.h"

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "ui/UiFrameworkFixture.h"

namespace tobrins::ui::promotions {
namespace {

using platform::engine::GameObject;
using State = tobrins::promotions::MegaPromotionRewardState;

class MegaPromotionBonusRewardsPointTest : public testsupport::UiFrameworkTest {
protected:
    MegaPromotionBonusRewardsPointTest() { InitTable("key;en\nSimpleText;{0}\n", "en"); }

    bool Shown(const char* part) const { return point_.Owner().FindChild(part)->ActiveSelf(); }

    GameObject& strip_ = scenes_->PersistentScene().CreateGameObject("Strip");
    // Built under strip_, which has to be declared first because members are initialised in
    // declaration order.
    MegaPromotionBonusRewardsPoint& point_ = MegaPromotionBonusRewardsPoint::Build(strip_, "Point");
};

TEST_F(MegaPromotionBonusRewardsPointTest, OnlyAnOpenRewardShowsItsClaimButtonAndAClickTellsItsIndex) {
    std::vector<std::int32_t> claims;
    point_.OnClaimButtonClicked().Subscribe([&claims](std::int32_t index) { claims.push_back(index); });

    struct Case {
        State state;
        bool claimButton;
        bool check;
        bool fullPoint;
    };
    for (const Case& c :
         {Case{State::Open, true, false, false}, Case{State::Claimed, false, true, true},
          Case{State::Opening, false, false, true}, Case{State::Closed, false, false, true}}) {
        // One point takes the states in turn, so each call must also undo what the state before it
        // showed.
        point_.SetState(4, c.state);
        EXPECT_EQ(Shown("ClaimButton"), c.claimButton) << static_cast<int>(c.state);
        EXPECT_EQ(Shown("Check"), c.check) << static_cast<int>(c.state);
        EXPECT_EQ(Shown("FullPoint"), c.fullPoint) << static_cast<int>(c.state);
    }

    point_.SetState(4, State::Open);
    // The index counts from 0 and the drawn number from 1: reward 4 reads as 5.
    EXPECT_NE(
        point_.Owner().FindChild("Number")->GetComponent<tobrins::common::UILocale>()->LocalizedValue().find(
            '5'),
        std::string::npos);
    ASSERT_TRUE(point_.Owner().FindChild("ClaimButton")->GetComponent<platform::ui::Button>()->Press());
    // The claim carries the index, 4 and not the drawn 5, and arrives once although SetState ran
    // five times.
    EXPECT_EQ(claims, std::vector<std::int32_t>{4});
}

}  // namespace
}  // namespace tobrins::ui::promotions
