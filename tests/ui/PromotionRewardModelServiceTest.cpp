/*
 * Checks how PromotionRewardModelService turns balance rewards into view data and how it opens the
 * chest info popup. The fixture gives the service two small lookups, one from chest id to config
 * and one from shop slot to seconds, so each expected value can be traced to a reward or to a
 * lookup. RecordingChestInfo takes the place of the real chest popup and writes the ids it is
 * given into the fixture's list.
 */
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "balance/PromotionRewards.h"
#include "ui/UiFrameworkFixture.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/PopupControllerFactory.h"
#include "ui/popup/chestinfo/MainChestInfoPopupController.h"
#include "ui/popup/promotions/PromotionRewardModelService.h"

namespace tobrins::ui::popup::promotions {
namespace {

using config::UniversalRewardType;
using tobrins::promotions::PromotionRewardViewData;

// The type goes to the constructor and the amount is set afterwards. The concrete type is
// returned, so that callers can still set SlotId, Id or Rarity.
template <typename Reward>
std::shared_ptr<Reward> Make(UniversalRewardType type, std::int64_t amount) {
    auto reward = std::make_shared<Reward>(type);
    reward->Amount = amount;
    return reward;
}

// Records the chests it is asked to show.
class RecordingChestInfo final : public chestinfo::MainChestInfoPopupController {
public:
    // Keeps a reference to the caller's vector, which must outlive this controller.
    RecordingChestInfo(PopupController& popups, std::vector<std::string>& shown)
        : MainChestInfoPopupController(popups, {}), shown_(shown) {}
    // Never awaits anything, so the id is recorded as soon as the body runs. The test relies on
    // this when it reads the list right after the call.
    platform::task::Task<> Show(std::string chestId) override {
        shown_.push_back(std::move(chestId));
        co_return;
    }

private:
    std::vector<std::string>& shown_;
};

class PromotionRewardModelServiceTest : public testsupport::UiFrameworkTest {
protected:
    // Disposes the popups while the other members, and the base class that owns the roots and the
    // blocker, still exist.
    ~PromotionRewardModelServiceTest() override { popups_.Dispose(); }

    // The order of these members matters: popups_ is built with factory_, and service_ with
    // popups_, so each must be declared after what it uses. Destruction then runs the other way
    // round.
    std::vector<std::string> shownChests_;
    PopupControllerFactory factory_;
    PopupController popups_{roots_, blocker_, [this](std::string_view type) { return TemplateOf(type); },
                            factory_};
    PromotionRewardModelService service_{popups_,
                                         {nullptr,
                                          [](const std::string& id) -> std::optional<config::ChestConfig> {
                                              // Every other id gets a config carrying that same
                                              // id, so "unknown" is the one way to test a failed
                                              // chest lookup.
                                              if (id == "unknown") {
                                                  return std::nullopt;
                                              }
                                              config::ChestConfig config;
                                              config.Id = id;
                                              return config;
                                          },
                                          [](const std::string& slot) -> std::optional<std::int64_t> {
                                              // Only slot_1 has a potion, and its length is 3600
                                              // seconds.
                                              if (slot == "slot_1") {
                                                  return 3600;
                                              }
                                              return std::nullopt;
                                          }}};
};

TEST_F(PromotionRewardModelServiceTest, EachRewardBecomesTheCellItsKindIsDrawnWith) {
    auto potion = Make<balance::TimePotionPromotionReward>(UniversalRewardType::TimePotion, 2);
    potion->SlotId = "slot_1";
    auto chest = Make<balance::ChestPromotionReward>(UniversalRewardType::Chest, 1);
    chest->Id = "chest_gold";
    auto card = Make<balance::CardPromotionReward>(UniversalRewardType::SpecificCard, 3);
    card->Id = "card_7";
    auto random = Make<balance::RandomCardPromotionReward>(UniversalRewardType::RandomCard, 1);
    // The reward's own id must not reach the card: the cell is expected to hold "Random" instead.
    random->Id = "ignored";
    random->Rarity = tobrins::common::RarityType::Epic;

    // The reward is a temporary that is gone after this statement, so the checks below read only
    // what the model holds itself.
    const auto gems =
        service_.GetRewardModel(*Make<balance::GemPromotionReward>(UniversalRewardType::Gem, 50));
    ASSERT_TRUE(gems.has_value() && gems->Resource.has_value());
    EXPECT_EQ(gems->Resource->Amount, 50);

    const auto potionCell = service_.GetRewardModel(*potion);
    ASSERT_TRUE(potionCell.has_value() && potionCell->Resource.has_value());
    // The seconds come from the slot lookup. The reward itself only says 2, its amount.
    EXPECT_EQ(potionCell->Resource->Seconds, 3600);

    const auto chestCell = service_.GetRewardModel(*chest);
    ASSERT_TRUE(chestCell.has_value() && chestCell->Chest.has_value());
    EXPECT_EQ(chestCell->Chest->Id, "chest_gold");

    EXPECT_EQ(service_.GetRewardModel(*card)->CardId, std::optional<std::string>("card_7"));
    EXPECT_EQ(service_.GetRewardModel(*random)->CardId, std::optional<std::string>("Random"));
    EXPECT_EQ(service_.GetRewardModel(*random)->CardRarity, tobrins::common::RarityType::Epic)
        << "the stand-in is drawn of the reward's rarity";

    const auto noAds = service_.GetRewardModel(balance::NoAdsPromotionReward(UniversalRewardType::NoAds));
    ASSERT_TRUE(noAds.has_value());
    EXPECT_FALSE(noAds->Resource.has_value());
    const auto temporary = service_.GetRewardModel(
        *Make<balance::TemporaryNoAdsPromotionReward>(UniversalRewardType::TemporaryNoAds, 86400));
    EXPECT_EQ(temporary->Amount, 86400);
    EXPECT_FALSE(temporary->Resource.has_value());
}

// One of the three daily entries has a potion slot the lookup does not know. That entry is left
// out and logged, the other two keep their order, and the daily reward still gets its cell with
// amount 30.
TEST_F(PromotionRewardModelServiceTest, ADailyRewardListsItsDaysRewardsAndSkipsAPotionOfAnUnknownSlot) {
    balance::PromotionDailyReward daily(UniversalRewardType::DailyRewards);
    daily.Amount = 30;
    auto lost = Make<balance::TimePotionPromotionReward>(UniversalRewardType::TimePotion, 1);
    lost->SlotId = "slot_9";
    daily.RewardsPerDay = {Make<balance::GemPromotionReward>(UniversalRewardType::Gem, 5), lost,
                           Make<balance::ElixirPromotionReward>(UniversalRewardType::Elixir, 7)};

    const auto cell = service_.GetRewardModel(daily);
    ASSERT_TRUE(cell.has_value() && cell->DailyRewards.has_value());
    EXPECT_EQ(cell->Amount, 30);
    ASSERT_EQ(cell->DailyRewards->size(), 2u);
    EXPECT_EQ((*cell->DailyRewards)[0].Type, UniversalRewardType::Gem);
    EXPECT_EQ((*cell->DailyRewards)[1].Type, UniversalRewardType::Elixir);
    EXPECT_TRUE(log_.Contains("no time potion in the shop slot \"slot_9\""));

    // On its own, a reward whose lookup fails gives no model at all, where inside a daily reward
    // it only shortens the list.
    auto chest = Make<balance::ChestPromotionReward>(UniversalRewardType::Chest, 1);
    chest->Id = "unknown";
    EXPECT_FALSE(service_.GetRewardModel(*chest).has_value());
}

// The first call comes before any controller is registered: it logs and shows nothing. After
// Register the same service shows the chest, so the factory has to be asked at each call and not
// once at construction. The single entry at the end also proves that the first request was not
// kept for later.
TEST_F(PromotionRewardModelServiceTest, AChestInfoButtonShowsThatChestThroughTheFactorysController) {
    service_.ShowChestInfoPopup("chest_gold");
    EXPECT_TRUE(log_.Contains("no chest info popup to show the chest \"chest_gold\""));
    EXPECT_TRUE(shownChests_.empty());

    factory_.Register<chestinfo::MainChestInfoPopupController>(
        [this] { return std::make_shared<RecordingChestInfo>(popups_, shownChests_); });
    service_.ShowChestInfoPopup("chest_gold");
    EXPECT_EQ(shownChests_, std::vector<std::string>{"chest_gold"});
}

}  // namespace
}  // namespace tobrins::ui::popup::promotions
