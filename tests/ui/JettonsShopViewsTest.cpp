/*
 * Checks the shop's data and views apart from the popup that holds them. The first tests feed a
 * small hand-made config and a purchase history to the view data builder and compare what it
 * returns. The later ones build a single view under a scene root, give it values with SetValue and
 * read back what it shows. The config's entry order matters: the position of the slots decides the
 * order of the groups, and the saved index counts through the extra rewards.
 */
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/JettonsShopConfig.h"
#include "platform/engine/GameObject.h"
#include "platform/numeric/BigInteger.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "startup/roots/PopupViewTemplates.h"
#include "ui/UiFrameworkFixture.h"
#include "ui/popup/jettonsshop/JettonsShopElement.h"
#include "ui/popup/jettonsshop/JettonsShopExtraRewardView.h"
#include "ui/popup/jettonsshop/JettonsShopGroup.h"
#include "ui/popup/jettonsshop/JettonsShopViewData.h"

namespace tobrins::ui::popup::jettonsshop {
namespace {

using platform::numeric::BigInteger;

// The one price serves twice, as the cost and inside the reward's formula: a price of 25 gives the
// amount "bi(25)". A test can so tell a cost shown as "25" from a reward shown as "bi(25)". A
// limit of 0 means the slot can be bought without end, and a store id is given just for the slot
// sold for money.
config::JettonsShopSlot ViewsTestSlot(const std::string& id, const std::string& group,
                                      config::UniversalRewardType currency, std::int64_t price,
                                      std::int32_t limit, std::optional<std::string> store = std::nullopt) {
    config::JettonsShopSlot slot;
    slot.SlotId = id;
    slot.Group = group;
    slot.Price.Resource = currency;
    slot.Price.Amount = BigInteger(price);
    slot.Price.IapId = std::move(store);
    slot.Reward.RewardType = config::UniversalRewardType::Gem;
    slot.Reward.Amount = "bi(" + std::to_string(price) + ")";
    slot.Limit = limit;
    return slot;
}

// Two groups in the order of their first slots (the chests' slot comes first), a slot of a group
// the config lacks, a store slot and the three extra rewards.
config::JettonsShopConfig ViewsTestConfig() {
    config::JettonsShopConfig config;
    // Resources is added before chests, against the order expected on screen, so a builder that
    // followed this map instead of the slots would fail.
    config.Groups["resources"] = config::JettonsShopGroup{"group_resources", config::ShopColor::Green};
    config.Groups["chests"] = config::JettonsShopGroup{"group_chests", config::ShopColor::Blue};
    // Iron comes first, which is what puts the chests on top. By name gems would come before iron,
    // so the slots have to keep the order they are added in.
    config.Slots["iron"] = ViewsTestSlot("iron", "chests", config::UniversalRewardType::Jetton, 25, 3);
    config.Slots["gems"] = ViewsTestSlot("gems", "resources", config::UniversalRewardType::Jetton, 10, 0);
    config.Slots["lost"] = ViewsTestSlot("lost", "nowhere", config::UniversalRewardType::Jetton, 5, 0);
    config.Slots["money"] =
        ViewsTestSlot("money", "resources", config::UniversalRewardType::None, 0, 1, "pack.small");
    config.Slots["silver"] = ViewsTestSlot("silver", "chests", config::UniversalRewardType::Gem, 60, 1);
    for (const std::int32_t jettons : {20, 50, 100}) {
        config::JettonsShopExtraReward reward;
        reward.Jettons = jettons;
        reward.Reward.RewardType = config::UniversalRewardType::Gem;
        reward.Reward.Amount = "bi(" + std::to_string(jettons) + ")";
        config.ExtraRewards.push_back(reward);
    }
    return config;
}

JettonsShopViewDataBuilder ViewsTestBuilder(const std::map<std::string, std::int32_t>& bought) {
    JettonsShopViewDataBuilder builder;
    // The history is copied into the lambda, since the builder can outlive a caller's temporary,
    // as in ViewsTestBuilder({}).
    builder.PurchaseCount = [bought](const std::string& id) {
        const auto found = bought.find(id);
        return found != bought.end() ? found->second : 0;
    };
    builder.Reward = [](const config::ContentConfig& content) {
        config::RewardViewInfoService::ViewData view;
        view.RewardType = content.RewardType;
        view.Label = content.Amount;
        return view;
    };
    // The product id is put into the text to show that the builder asked for the right one:
    // pack.small gives "$0.99 pack.small".
    builder.StorePrice = [](const std::string& product) { return "$0.99 " + product; };
    return builder;
}

// What the shop shows for a history of purchases: group order, hidden first title, sold-out
// slots gone, purchases left, the store label, and the unknown group's slot left out with a log.
TEST(JettonsShopViewDataTest, TheShopShowsWhatIsLeftToBuyInItsGroups) {
    struct Case {
        std::string name;
        std::map<std::string, std::int32_t> bought;
        // Per group: its title token, and its slots as "id:limit left".
        std::vector<std::pair<std::string, std::vector<std::string>>> groups;
    };
    const std::vector<Case> cases{
        {"nothing bought",
         {},
         {{"group_chests", {"iron:3", "silver:1"}}, {"group_resources", {"gems:0", "money:1"}}}},
        {"a limited slot bought twice",
         {{"iron", 2}},
         {{"group_chests", {"iron:1", "silver:1"}}, {"group_resources", {"gems:0", "money:1"}}}},
        {"sold-out slots leave",
         {{"iron", 3}, {"silver", 1}, {"gems", 40}},
         {{"group_chests", {}}, {"group_resources", {"gems:0", "money:1"}}}},
    };
    const config::JettonsShopConfig config = ViewsTestConfig();
    for (const Case& test : cases) {
        platform::log::ScopedLogCapture log;
        const JettonsShopItemsViewData items = ViewsTestBuilder(test.bought).Items(config);
        ASSERT_EQ(items.Groups.size(), test.groups.size()) << test.name;
        for (std::size_t group = 0; group < items.Groups.size(); ++group) {
            const JettonsShopGroupViewData& shown = items.Groups[group];
            EXPECT_EQ(shown.TitleToken, test.groups[group].first) << test.name;
            EXPECT_EQ(shown.IsTitleVisible, group != 0) << test.name;
            std::vector<std::string> slots;
            for (const JettonsShopElementViewData& slot : shown.Slots) {
                // The clamp turns a negative number left into 0. Gems has limit 0, so 40 purchases
                // would make it -40 if they were simply subtracted, and the case still expects
                // "gems:0".
                slots.push_back(slot.SlotId + ":" + std::to_string(std::max(slot.Limit, 0)));
                EXPECT_EQ(slot.Color, shown.Color) << test.name;
            }
            // With iron bought 3 of 3 and silver 1 of 1 the chests group stays in the list with no
            // slots, so the group indexes don't move.
            EXPECT_EQ(slots, test.groups[group].second) << test.name;
        }
        // The keys are listed as they were added, resources first, although the shop shows chests
        // first.
        EXPECT_TRUE(
            log.Contains("Key \"nowhere\" not found in the dictionary. Available keys: [resources, chests]"))
            << test.name;
    }

    const JettonsShopItemsViewData items = ViewsTestBuilder({}).Items(config);
    const JettonsShopElementViewData& money = items.Groups[1].Slots[1];
    EXPECT_EQ(money.Price.Text, "$0.99 pack.small");
    EXPECT_EQ(money.Price.Resource, config::UniversalRewardType::None);
    const JettonsShopElementViewData& iron = items.Groups[0].Slots[0];
    EXPECT_EQ(iron.Price.Text, "25");
    EXPECT_EQ(iron.Price.Resource, config::UniversalRewardType::Jetton);
    EXPECT_EQ(iron.Reward.Label, std::optional<std::string>("bi(25)"));
    EXPECT_EQ(items.Groups[0].Color, config::ShopColor::Blue);
}

// The bar against the extra reward at the saved index, and the jettons spent as the bar counts
// them: a total past the 32-bit range shows a full bar instead of wrapping.
TEST(JettonsShopViewDataTest, TheBarShowsTheCurrentExtraRewardAndClampsHugeTotals) {
    const config::JettonsShopConfig config = ViewsTestConfig();
    const JettonsShopViewDataBuilder builder = ViewsTestBuilder({});
    struct Case {
        std::int32_t index;
        std::int32_t jettons;
        std::int32_t target;
        bool fully;
    };
    // The saved index picks the target, whatever the jettons: at index 1, 120 jettons still show a
    // target of 50. An index of 3 or more is past the three rewards; the bar then keeps the last
    // target, 100, and counts as fully rewarded, even with 0 jettons.
    for (const Case& test : {Case{0, 5, 20, false}, Case{1, 120, 50, false}, Case{2, 120, 100, false},
                             Case{3, 120, 100, true}, Case{9, 0, 100, true}}) {
        const JettonsShopExtraRewardViewData bar = builder.ExtraReward(config, test.index, test.jettons);
        EXPECT_EQ(bar.JettonsCurrent, test.jettons) << test.index;
        EXPECT_EQ(bar.JettonsTarget, test.target) << test.index;
        EXPECT_EQ(bar.IsFullyRewarded, test.fully) << test.index;
    }
    constexpr std::int32_t most = std::numeric_limits<std::int32_t>::max();
    EXPECT_EQ(JettonsShopViewDataBuilder::BarJettons(BigInteger(120)), 120);
    EXPECT_EQ(JettonsShopViewDataBuilder::BarJettons(BigInteger(most)), most);
    // 2 to the 40th is far above the 32-bit maximum of 2147483647. The shift is done on a 64-bit
    // one, since shifting a 32-bit int that far is undefined.
    EXPECT_EQ(JettonsShopViewDataBuilder::BarJettons(BigInteger(std::int64_t{1} << 40)), most);
    EXPECT_EQ(JettonsShopViewDataBuilder::BarJettons(BigInteger(-(std::int64_t{1} << 40))), 0);
}

class JettonsShopViewsTest : public testsupport::UiFrameworkTest {
protected:
    platform::engine::GameObject& Root() { return scenes_->PersistentScene().CreateGameObject("Views"); }
};

// The bar's parts in each of its states.
TEST_F(JettonsShopViewsTest, TheBarGlowsWhenItsRewardIsReachedAndChecksWhenAllAreClaimed) {
    JettonsShopExtraRewardView& bar = JettonsShopExtraRewardView::Build(Root(), "Bar");
    struct Case {
        JettonsShopExtraRewardViewData value;
        float fill;
        bool button;
        float check;
    };
    for (const Case& test :
         {Case{{30, 100, {}, false}, 0.3f, false, 0.0f}, Case{{120, 100, {}, false}, 1.0f, true, 0.0f},
          Case{{120, 100, {}, true}, 1.0f, false, 1.0f}}) {
        bar.SetValue(test.value);
        // The fill is current over target, held at 1: 30 of 100 gives 0.3, and 120 of 100 gives 1
        // and not 1.2.
        EXPECT_FLOAT_EQ(bar.FillAmount(), test.fill);
        // The button and the glow go together. A full bar isn't enough: once the rewards are all
        // claimed there is nothing left to take, so both are off and the check mark shows instead.
        EXPECT_EQ(bar.IsRewardButtonEnabled(), test.button);
        EXPECT_EQ(bar.AreParticlesPlaying(), test.button);
        EXPECT_FLOAT_EQ(bar.CheckMarkAlpha(), test.check);
        EXPECT_EQ(bar.Owner().FindChild("Reward")->ActiveSelf(), !test.value.IsFullyRewarded);
    }
}

// A slot shows the purchases left only while it has a limit, and its press tells its id.
TEST_F(JettonsShopViewsTest, ASlotShowsItsLimitAndReportsItsPress) {
    JettonsShopElement& slot = JettonsShopElement::Build(Root(), "Slot");
    std::vector<std::string> pressed;
    slot.SlotClicked().Subscribe(
        [&pressed](const JettonsShopClickEvent& click) { pressed.push_back(click.SlotId); });
    JettonsShopElementViewData value;
    value.SlotId = "iron";
    value.Limit = 1;
    value.Color = config::ShopColor::Blue;
    slot.SetValue(value);
    EXPECT_TRUE(slot.Owner().FindChild("Limit")->ActiveSelf());
    value.Limit = 0;
    slot.SetValue(value);
    EXPECT_FALSE(slot.Owner().FindChild("Limit")->ActiveSelf());
    // The slot has no limit now and still takes the press, so 0 isn't read as sold out.
    ASSERT_TRUE(slot.Owner().FindChild("BuyButton")->GetComponent<platform::ui::Button>()->Press());
    EXPECT_EQ(pressed, std::vector<std::string>{"iron"});
}

// Full rows hold three slots; a shorter last row sits in the middle as the full ones do.
TEST_F(JettonsShopViewsTest, AShortRowOfSlotsSitsInTheMiddle) {
    JettonsShopGroup& group = JettonsShopGroup::Build(Root(), "Group");
    constexpr float step = JettonsShopGroup::SlotWidth + 20.0f;
    struct Case {
        std::size_t slots;
        std::vector<float> columns;
    };
    // A row of n slots starts (n - 1) / 2 steps left of the middle. Five slots make a full row at
    // -step, 0 and step, then a row of two at -step / 2 and step / 2.
    for (const Case& test : {Case{1, {0.0f}}, Case{2, {-step / 2.0f, step / 2.0f}},
                             Case{5, {-step, 0.0f, step, -step / 2.0f, step / 2.0f}}}) {
        SCOPED_TRACE(test.slots);
        JettonsShopGroupViewData value;
        value.Slots.resize(test.slots);
        group.SetValue(value);
        for (std::size_t index = 0; index < test.slots; ++index) {
            platform::engine::GameObject* slot =
                group.Owner().FindChild("Slots/Slot" + std::to_string(index));
            ASSERT_NE(slot, nullptr);
            // The group is reused as the cases grow, so a slot already placed for a shorter row
            // has to be moved: Slot0 goes from 0 to -step / 2 and then to -step.
            EXPECT_FLOAT_EQ(platform::ui::RectTransform::Of(*slot).AnchoredPosition().x, test.columns[index]);
        }
    }
}

}  // namespace
}  // namespace tobrins::ui::popup::jettonsshop
