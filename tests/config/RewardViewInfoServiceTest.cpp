/*
 * Checks how a reward description becomes what a view shows: sprite name, label, amount and chest
 * look. The fixture fills small chest, card and shop configs and hands them to the service with a
 * formula evaluator that returns the length of its text. The tests build an Input, mostly through
 * Reward, pass it to GetViewData and compare the result. The last test takes input that cannot
 * give a full view, where the service answers with the parts it has and logs one message.
 */
#include "config/RewardViewInfoService.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "config/CardsConfig.h"
#include "config/ChestsConfig.h"
#include "config/ShopConfig.h"
#include "platform/log/ScopedLogCapture.h"

namespace tobrins::config {
namespace {

using common::ChestVisualType;
using common::RarityType;
using platform::numeric::BigInteger;
using Input = RewardViewInfoService::Input;
using ViewData = RewardViewInfoService::ViewData;
using Type = UniversalRewardType;

class RewardViewInfoServiceTest : public testing::Test {
protected:
    // The service already exists when this body runs, because default member initializers go
    // first, so it was handed empty configs. The lookups of silver_chest, epic_card and slot 5
    // succeed only while the service reads these same objects at call time instead of keeping
    // copies.
    RewardViewInfoServiceTest() {
        ChestConfig silver;
        silver.Type = ChestVisualType::Silver;
        chests_.insert_or_assign("silver_chest", silver);
        ChestConfig mega;
        mega.Type = ChestVisualType::Mega;
        chests_.insert_or_assign("mega_chest", mega);
        CardConfig epic;
        epic.Id = "epic_card";
        epic.Rarity = RarityType::Epic;
        cards_ = CardsConfig({epic});
        ShopTimeAccelerationPotionConfig potion;
        potion.AcceleratedSeconds = 7200;
        shop_.TimeAccelerationPotions.insert_or_assign("5", potion);
    }

    // Sets only the kind and the amount; a test adds the id, rarity or slot it needs. The default
    // of 3 differs from the 1 a chest gets and the 0 of an amount that cannot be found, so an
    // amount that was passed through is recognisable. Pass std::nullopt to leave it out.
    static Input Reward(Type type, std::optional<BigInteger> value = BigInteger(3)) {
        Input input;
        input.Type = type;
        input.Value = std::move(value);
        return input;
    }

    // The configs stay declared above service_: members are built in this order and destroyed in
    // reverse, so the configs outlive the service that reads them.
    ChestsConfig chests_;
    CardsConfig cards_;
    ShopConfig shop_;
    // A formula's amount: its length, enough to see that it was evaluated.
    RewardViewInfoService service_{chests_, cards_, shop_, [](const std::string& formula) {
                                       return BigInteger(static_cast<long>(formula.size()));
                                   }};
};

// Elixir, Jetton and Coin appear twice because the flag changes their sprite but not their label:
// a coin goes from game.button.white.gold to main_coins and is still labelled Coins.
TEST_F(RewardViewInfoServiceTest, EveryKindShownGetsItsSpriteAndLabel) {
    const struct {
        Input input;
        bool useVisualFromMain;
        const char* sprite;
        const char* label;
    } cases[] = {
        {Reward(Type::Gem), false, "game.header-panel.icon.gem", "GemReward"},
        {Reward(Type::Elixir), false, "game.header-panel.icon.potion 1", "MagicDust"},
        {Reward(Type::Elixir), true, "main_elixir", "MagicDust"},
        {Reward(Type::Jetton), false, "jettons-icon", "Jettons"},
        {Reward(Type::Jetton), true, "main_jettons", "Jettons"},
        {Reward(Type::Worker), false, "worker_icon", "Worker"},
        {Reward(Type::Coin), false, "game.button.white.gold", "Coins"},
        {Reward(Type::Coin), true, "main_coins", "Coins"},
        {Reward(Type::Dynamite), false, "dynamiteIcon", "DynamiteReward"},
        {Reward(Type::MysteryPage), false, "resource_tome", "MysteryPageReward"},
        {Reward(Type::Crystal), false, "core_icon_resource_crystall", "CrystalReward"},
        {Reward(Type::RandomScroll), false, "game.header-panel.icon.scroll", "ScrollReward"},
        {Reward(Type::Scroll), false, "game.header-panel.icon.scroll", "ScrollReward"},
        {Reward(Type::TimePotion), false, "time_potion_instant", "TimePotion"},
    };
    for (const auto& c : cases) {
        const ViewData data = service_.GetViewData(c.input, c.useVisualFromMain);
        SCOPED_TRACE(data.ToString());
        EXPECT_EQ(data.SpriteName, std::optional<std::string>(c.sprite));
        EXPECT_EQ(data.Label, std::optional<std::string>(c.label));
        // The 3 set by Reward arrives unchanged, and no look is filled in because none of these
        // kinds is a chest.
        EXPECT_EQ(data.Value, BigInteger(3));
        EXPECT_EQ(data.Chest, std::nullopt);
    }
}

TEST_F(RewardViewInfoServiceTest, RandomCardsOfEveryRarityHaveTheirIconAndName) {
    const struct {
        RarityType rarity;
        const char* sprite;
        const char* label;
    } cases[] = {
        {RarityType::Common, "card_rarity_resource_icon_common", "Common"},
        {RarityType::Uncommon, "card_rarity_resource_icon_uncommon", "Uncommon"},
        {RarityType::Rare, "card_rarity_resource_icon_rare", "Rare"},
        {RarityType::Epic, "card_rarity_resource_icon_epic", "Epic"},
        {RarityType::Legendary, "card_rarity_resource_icon_legendary", "Legendary"},
        {RarityType::Mythical, "card_rarity_resource_icon_mythical", "Mythical"},
        {RarityType::Magical, "card_rarity_resource_icon_magical", "Magical"},
    };
    // One capture spans the whole loop, so the zero count after it covers all seven rarities.
    platform::log::ScopedLogCapture log;
    for (const auto& c : cases) {
        Input input = Reward(Type::RandomCard);
        input.Rarity = c.rarity;
        const ViewData data = service_.GetViewData(input, false);
        EXPECT_EQ(data.SpriteName, std::optional<std::string>(c.sprite)) << c.label;
        EXPECT_EQ(data.Label, std::optional<std::string>(c.label));
    }
    EXPECT_EQ(log.Count(platform::log::LogLevel::Exception) + log.Count(platform::log::LogLevel::Error), 0u);

    // A specific card is shown by the rarity of its config.
    Input specific = Reward(Type::SpecificCard);
    specific.Id = "epic_card";
    const ViewData data = service_.GetViewData(specific, false);
    EXPECT_EQ(data.SpriteName, std::optional<std::string>("card_rarity_resource_icon_epic"));
    EXPECT_EQ(data.Label, std::optional<std::string>("Epic"));
    // ChestId carries the id of a specific card too, not only that of a chest.
    EXPECT_EQ(data.ChestId, std::optional<std::string>("epic_card"));
}

TEST_F(RewardViewInfoServiceTest, AChestIsOneOfItsConfigsLookWithoutASprite) {
    // The id alone is enough: the config gives the Silver look, the look gives the label, and the
    // amount is 1 although none was set. The sprite name stays empty without counting as an error.
    Input byId = Reward(Type::Chest, std::nullopt);
    byId.Id = "silver_chest";
    EXPECT_EQ(service_.GetViewData(byId, false),
              (ViewData{Type::Chest, BigInteger(1), "ChestNameSilver", std::nullopt, ChestVisualType::Silver,
                        "silver_chest"}));

    // A look given directly needs no config entry, as Royal is not in chests_ and still gets its
    // label. The amount of 5 is ignored, because a chest counts as 1.
    Input byLook = Reward(Type::Chest, BigInteger(5));
    byLook.ChestType = ChestVisualType::Royal;
    EXPECT_EQ(service_.GetViewData(byLook, false).Label, std::optional<std::string>("ChestNameRoyal"));
    EXPECT_EQ(service_.GetViewData(byLook, false).Value, BigInteger(1));
}

TEST_F(RewardViewInfoServiceTest, TheAmountComesFromTheValueTheFormulaOrThePotionsSlot) {
    // With no value set the formula is evaluated; "level * 20" is ten characters long, so the
    // fixture's evaluator gives 10.
    Input formula = Reward(Type::Coin, std::nullopt);
    formula.ValueFormula = "level * 20";
    EXPECT_EQ(service_.GetViewData(formula, false).Value, BigInteger(10));

    // Slot 5 holds a potion of 7200 seconds, which becomes the amount. The slot id also ends the
    // sprite name and the label, replacing the time_potion_instant and TimePotion of a potion that
    // comes with a value.
    Input potion = Reward(Type::TimePotion, std::nullopt);
    potion.TimePotionSlotId = "5";
    const ViewData data = service_.GetViewData(potion, false);
    EXPECT_EQ(data.Value, BigInteger(7200));
    EXPECT_EQ(data.SpriteName, std::optional<std::string>("Shop.Slot.Icon.5"));
    EXPECT_EQ(data.Label, std::optional<std::string>("Shop.Slot.Name.5"));

    // A sprite name in the input wins over the one of its kind, here game.button.white.gold.
    Input icon = Reward(Type::Coin);
    icon.IconSpriteName = "special_coins";
    EXPECT_EQ(service_.GetViewData(icon, false).SpriteName, std::optional<std::string>("special_coins"));
}

// The expected views show how far the service gets before it gives up. Without an amount even a
// gem loses its sprite and label, while a key, which has no sprite, keeps its amount of 3. Only
// the last failed step is logged, not the ones that would follow from it.
TEST_F(RewardViewInfoServiceTest, WhatCannotBeWorkedOutIsReportedOnceAndLeftEmpty) {
    const struct {
        const char* name;
        Input input;
        ViewData expected;
        const char* error;
    } cases[] = {
        {"no amount", Reward(Type::Gem, std::nullopt),
         ViewData{Type::Gem, BigInteger(0), std::nullopt, std::nullopt, std::nullopt, std::nullopt},
         "Can't get value."},
        {"unknown chest",
         [] {
             // The id is in no config, so there is no look to derive a label from; the amount of 1
             // and the requested id are still returned.
             Input input = Reward(Type::Chest, std::nullopt);
             input.Id = "no_chest";
             return input;
         }(),
         ViewData{Type::Chest, BigInteger(1), std::nullopt, std::nullopt, std::nullopt, "no_chest"},
         "Can't get chest type."},
        {"a chest without a name",
         [] {
             // The config is found and its Mega look is returned, but that look has no label, so
             // this case stops one step later than the unknown chest.
             Input input = Reward(Type::Chest, std::nullopt);
             input.Id = "mega_chest";
             return input;
         }(),
         ViewData{Type::Chest, BigInteger(1), std::nullopt, std::nullopt, ChestVisualType::Mega,
                  "mega_chest"},
         "Can't get label."},
        {"a kind without a view", Reward(Type::Key),
         ViewData{Type::Key, BigInteger(3), std::nullopt, std::nullopt, std::nullopt, std::nullopt},
         "Can't get sprite name."},
        {"a random card without rarity", Reward(Type::RandomCard),
         ViewData{Type::RandomCard, BigInteger(3), std::nullopt, std::nullopt, std::nullopt, std::nullopt},
         "Can't get sprite name."},
        {"an empty potion slot",
         [] {
             // The fixture fills slot 5 only, so slot 9 yields no seconds and the amount falls to
             // 0.
             Input input = Reward(Type::TimePotion, std::nullopt);
             input.TimePotionSlotId = "9";
             return input;
         }(),
         ViewData{Type::TimePotion, BigInteger(0), std::nullopt, std::nullopt, std::nullopt, std::nullopt},
         "slot 9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case starts from zero messages, which the exact count below
        // depends on.
        platform::log::ScopedLogCapture log;
        EXPECT_EQ(service_.GetViewData(c.input, false), c.expected);
        ASSERT_EQ(log.Messages().size(), 1u);
        EXPECT_TRUE(log.Contains(c.error)) << log.Messages().front().text;
        EXPECT_TRUE(log.Contains("RewardViewInfoService"));
        // The log has to repeat the input, so that a bad reward can be traced from the message
        // alone.
        EXPECT_TRUE(log.Contains(c.input.ToString())) << "the input is not reported";
    }
}

}  // namespace
}  // namespace tobrins::config
