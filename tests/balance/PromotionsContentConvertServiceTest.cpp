/*
 * Converts promotion content into typed reward objects and checks the results, both for ordinary
 * offers and for the bonus rewards of mega promotions. The fixture fills in-memory configs and
 * user data and puts one service over them; the tests ask it for a promotion by id and cast what
 * comes back to the expected reward type. The mega test goes on with the list it got: it sets the
 * state of a reward against a replaceable server clock, copies slots onto the rewards and cuts the
 * list into pages.
 */
#include "balance/PromotionsContentConvertService.h"

#include <cstdint>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "balance/IUniversalRewardFormulaInfo.h"
#include "balance/PromotionRewards.h"
#include "common/ServerTime.h"
#include "platform/numeric/BigInteger.h"
#include "promotions/MegaPromotionsBonusRewardsConfig.h"
#include "promotions/PromotionModeConfigs.h"
#include "userdata/DetachedUserDataProxy.h"

namespace tobrins::balance {
namespace {

using config::UniversalRewardType;
using platform::numeric::BigInteger;

// Amount formulas are plain numbers.
class PlainNumberFormulas final : public IUniversalRewardFormulaInfo {
public:
    // The text is parsed here and not inside the returned function, so an amount that is no number
    // shows up while the formula is being compiled. The function only hands back its own copy of
    // the value.
    std::function<BigInteger()> ParseResourceValueFormula(const std::string& formula) const override {
        const BigInteger value = BigInteger::Parse(formula);
        return [value] { return value; };
    }
    std::function<std::int32_t()> ParseWorkerLevelFormula(const std::string&) const override {
        return [] { return 0; };
    }
};

// One content block with a single reward line. Callers pass the same id that they use as the key
// in the config map, so that key and ContentId agree.
promotions::PromotionContentConfigList Content(const std::string& id, UniversalRewardType type,
                                               const std::string& amount) {
    promotions::PromotionContentConfigList content;
    content.ContentId = id;
    content.Content.emplace_back();
    content.Content.back().RewardType = type;
    content.Content.back().Amount = amount;
    return content;
}

// "auto_card" gives the card chosen for it when it started; "segmented" gives 50 gems to everybody.
class PromotionsContentConvertServiceTest : public ::testing::Test {
protected:
    // All members, service_ included, are already constructed when this body runs. The entries
    // added here are found only because the configs and the user data are read at the time of a
    // call.
    PromotionsContentConvertServiceTest() {
        configs_.PromotionContent.insert_or_assign(
            "auto_card", Content("auto_card", UniversalRewardType::RequiredSpecificCard, "4"));
        configs_.PromotionContent.insert_or_assign("gems_50",
                                                   Content("gems_50", UniversalRewardType::Gem, "50"));
        // A single segment with empty criteria that leads to the content "gems_50"; the promotion
        // id itself has no content entry of its own.
        configs_.PromotionsSegmentationConfig.insert_or_assign(
            "segmented", std::vector<promotions::PromotionSegmentationConfig>{{"gems_50", {}}});
        promotions_.ReadWrite().AutoPromoData.RequiredSpecificCardData.insert_or_assign("auto_card",
                                                                                        "card_7");
    }

    // Members are initialised in the order of declaration, so the configs and the data proxies
    // must stay above segmentation_, and segmentation_ above service_.
    promotions::PromotionModeConfigs configs_;
    meta::DailyRewardsCollectionConfig dailyRewards_;
    PlainNumberFormulas formulas_;
    userdata::DetachedUserDataProxy<promotions::PromotionsData> promotions_;
    userdata::DetachedUserDataProxy<promotions::PromotionSegmentationData> segmentationData_;
    // The check accepts whatever criteria it is given, so segment choice does not depend on any
    // player data.
    promotions::PromotionSegmentationController segmentation_{
        segmentationData_, configs_, [](const promotions::CriteriaArray&) { return true; }};
    PromotionsContentConvertService service_{promotions_, dailyRewards_, formulas_, segmentation_};
};

TEST_F(PromotionsContentConvertServiceTest, TheOfferPaysItsCurrentContentWithTheCardChosenForIt) {
    const auto card = service_.GetPromotionsCalculatedContent("auto_card");
    ASSERT_EQ(card.size(), 1U);
    const auto* required = dynamic_cast<const RequiredSpecificCardPromotionReward*>(card.front().get());
    ASSERT_NE(required, nullptr);
    // The config line names no card: the id comes from RequiredSpecificCardData, stored under the
    // promotion's id, while the amount 4 comes from the config text.
    EXPECT_EQ(required->Id, "card_7");
    EXPECT_EQ(required->Amount, 4);

    const auto gems = service_.GetPromotionsCalculatedContent("segmented");
    ASSERT_EQ(gems.size(), 1U);
    const auto* gem = dynamic_cast<const GemPromotionReward*>(gems.front().get());
    ASSERT_NE(gem, nullptr);
    EXPECT_EQ(gem->Amount, 50);
    EXPECT_TRUE(segmentationData_.ReadOnly().IssuedContent().empty()) << "converting fixes no content";

    // An id found in neither map gives an empty list and no exception.
    EXPECT_TRUE(service_.GetPromotionsCalculatedContent("unknown").empty());
}

TEST_F(PromotionsContentConvertServiceTest, MegaBonusRewardsKeepTheirIndexesAndTheirSlotsOpeningTime) {
    std::int64_t now = 1000;
    // The clock source holds a reference to the local now, so assigning now moves the server time.
    // For the same reason it has to be replaced before now goes out of scope.
    common::ServerTime::SetCurrentUtcSource([&now] { return now; });
    promotions::MegaPromotionsBonusRewardsConfig bonusRewards;
    auto& list = bonusRewards["mega"];
    const auto line = [&list](UniversalRewardType type, const std::string& amount) {
        promotions::MegaPromotionBonusRewardConfig reward;
        reward.RewardType = type;
        reward.Amount = amount;
        list.push_back(reward);
    };
    // One line for each outcome: a plain amount, a text that does not parse, a kind that is not
    // paid here, and an empty amount, which still gives a gem reward, of 0.
    line(UniversalRewardType::Coin, "30");
    line(UniversalRewardType::Gem, "not a number");
    line(UniversalRewardType::DailyRewards, "1");
    line(UniversalRewardType::Gem, "");

    std::vector<MegaPromotionBonusReward> rewards =
        service_.GetMegaPromotionsCalculatedBonusRewards("mega", bonusRewards);
    ASSERT_EQ(rewards.size(), 4U);
    const auto* coins = dynamic_cast<const CoinPromotionReward*>(rewards[0].Reward.get());
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->Amount, 30);
    // A line that cannot be converted and a kind mega promotions do not pay stand as bare rewards.
    const BasePromotionReward& unconverted = *rewards[1].Reward;
    const BasePromotionReward& unpaid = *rewards[2].Reward;
    // typeid on a reference gives the dynamic type, so this demands exactly the base class. A
    // dynamic_cast to the base would also succeed for a converted reward.
    EXPECT_EQ(typeid(unconverted), typeid(BasePromotionReward));
    EXPECT_EQ(typeid(unpaid), typeid(BasePromotionReward));
    const auto* noAmount = dynamic_cast<const GemPromotionReward*>(rewards[3].Reward.get());
    ASSERT_NE(noAmount, nullptr);
    EXPECT_EQ(noAmount->Amount, 0);
    EXPECT_TRUE(service_.GetMegaPromotionsCalculatedBonusRewards("other", bonusRewards).empty());

    // Opening ends at 1060 and the clock stands at 1000, so 60 remain. At 2000 the difference
    // would be -940, and the answer stays at 0.
    rewards[1].UpdateInfo({promotions::MegaPromotionRewardState::Opening, 1060});
    EXPECT_EQ(rewards[1].State, promotions::MegaPromotionRewardState::Opening);
    EXPECT_EQ(rewards[1].TimeToOpen(), 60);
    now = 2000;
    EXPECT_EQ(rewards[1].TimeToOpen(), 0);
    common::ServerTime::SetCurrentUtcSource({});

    // Slots that no longer match the rewards one to one are not copied.
    promotions::MegaPromotionsRewardsData slots(3);
    EXPECT_FALSE(MegaPromotionBonusReward::ApplySlots(rewards, &slots));
    EXPECT_FALSE(MegaPromotionBonusReward::ApplySlots(rewards, nullptr));
    slots.push_back({promotions::MegaPromotionRewardState::Open, 900});
    // With four slots for four rewards the copy goes through and overwrites earlier state:
    // rewards[1] was Opening and takes Closed from its default slot.
    ASSERT_TRUE(MegaPromotionBonusReward::ApplySlots(rewards, &slots));
    EXPECT_EQ(rewards[1].State, promotions::MegaPromotionRewardState::Closed);
    EXPECT_EQ(rewards[3].State, promotions::MegaPromotionRewardState::Open);

    // Four rewards: the second page holds one.
    promotions::BonusRewardMetaData page;
    EXPECT_EQ(MegaPromotionBonusReward::Page(rewards, page).size(), 3U);
    // The start is an element index, not a page number: 3 begins at rewards[3], and 6 lies past
    // the end and gives an empty page.
    page.ElementToViewStart = 3;
    const auto last = MegaPromotionBonusReward::Page(rewards, page);
    ASSERT_EQ(last.size(), 1U);
    // Reward pointers are compared, so the page must refer to the same reward object as the full
    // list.
    EXPECT_EQ(last[0].Reward, rewards[3].Reward);
    page.ElementToViewStart = 6;
    EXPECT_TRUE(MegaPromotionBonusReward::Page(rewards, page).empty());
}

}  // namespace
}  // namespace tobrins::balance
