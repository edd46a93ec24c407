/*
 * Plays one surprise of the default pack through its whole life: an armed level draws four box
 * indexes when its portal first fills, the boxes are paid for and opened in turn, and the next
 * level load closes the surprise. The draw and the payout share one config and one history record,
 * and the drawn indexes travel from the level record through the info provider to the payout. The
 * activation service has to be listening before the portal fills.
 */
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "balance/FormulaEngineBase.h"
#include "balance/SurpriseHistory.h"
#include "balance/SurpriseWeightFormulaInfo.h"
#include "config/ChestState.h"
#include "config/ContentDocument.h"
#include "field/Field.h"
#include "field/Portal.h"
#include "field/SurpriseRewardsActivationService.h"
#include "meta/RewardPaymentFixture.h"
#include "meta/SurpriseTestSupport.h"
#include "meta/chests/ChestOpening.h"
#include "meta/chests/ChestService.h"
#include "meta/chests/IChestContentInfo.h"
#include "meta/surprise/SurpriseInfoProvider.h"
#include "meta/surprise/SurpriseRewardsService.h"
#include "meta/surprise/SurpriseService.h"
#include "platform/device/RandomSource.h"
#include "platform/reactive/Subject.h"

namespace tobrins::field {
namespace {

using meta::surprise::SurpriseInfo;
using platform::numeric::BigInteger;

// Every chest holds nothing but itself.
class EmptyChests final : public meta::chests::IChestContentInfo {
public:
    config::ChestRewards GetRewards(const std::string&) override { return {}; }
    config::ChestState GetChestState(const std::string&) override { return {}; }
};

// A surprise of the default pack from the level's start to its close, over the mode's real records,
// wired as the game scene wires it.
class SurpriseFlowTest : public meta::rewards::test_support::RewardPaymentFixture {
protected:
    // The draw service is built before the activation service, which takes it by reference. The
    // service structs hold plain pointers and lambdas over this fixture, so the fixture has to
    // outlive the services.
    SurpriseFlowTest() {
        for (const char* id : {"wooden_chest", "iron_chest"}) {
            config::ChestConfig chest;
            chest.Id = id;
            chests.insert_or_assign(id, chest);
        }
        config = config::contentdocument::ReadContentDocument<meta::SurpriseConfig>(
            "1.0/main/SurpriseConfig.json");
        mode.Persistent().ReadWrite().Level = 1;
        meta::surprise::SurpriseService::Services draw;
        draw.Config = config.get();
        draw.LevelIndex = [this] { return mode.Persistent().ReadOnly().Level(); };
        draw.History = &history;
        draw.ParseWeightFormula = [this](const std::string& text) {
            return formulas.ParseWeightFormula(text);
        };
        draw.Gems = [this] { return Gems().ToDouble(); };
        draw.Random = common::WeightedBag<std::int32_t>::From(random);
        surprise = std::make_unique<meta::surprise::SurpriseService>(draw);

        meta::surprise::SurpriseRewardsService::Services payout;
        payout.Config = config.get();
        payout.History = &history;
        payout.RewardedAds = &ads;
        payout.Gems = &global;
        payout.Giver = &giver;
        payout.Chests = &chestService;
        payout.MysteryPages = &global;
        payout.Crystals = &global;
        payout.MagicLevel = &global;
        payout.StoreTimePotions = [this](const std::string& id, std::int32_t count) {
            freeTime.AddFreeAcceleration(id, count);
        };
        payout.DrawRandomCard = [](::tobrins::common::RarityType) {
            return std::optional<std::string>("pick");
        };
        payout.Cards = [this] { return &mode.CardContainer(); };
        payout.LevelLoaded = levelLoaded;
        rewardsService = std::make_unique<meta::surprise::SurpriseRewardsService>(payout);
        rewardsService->Initialize();
        activation = std::make_unique<SurpriseRewardsActivationService>(field, mode.Level(), *surprise);
        activation->Initialize();
    }
    // Runs before any member is destroyed, so both services let go while the field, the records
    // and the level stream still exist.
    ~SurpriseFlowTest() override {
        activation->Dispose();
        rewardsService->Dispose();
    }

    // Called from the initialiser of opening, while the fixture is still half built. It may use
    // the base class and the members declared above opening; the lambdas look up the cards later,
    // when they are called.
    meta::chests::ChestOpening::Services OpeningServices() {
        meta::chests::ChestOpening::Services services;
        services.Chests = &chests;
        services.Contents = &contents;
        services.Giver = &giver;
        services.Crowns = &global;
        services.NoAds = &noAds;
        services.Cards = [this] { return &mode.CardContainer(); };
        services.CardsConfig = [this] { return &configs.Cards; };
        return services;
    }

    // Starts a payment and runs one frame of 0.1 so that an answer can arrive. A task still
    // pending after that frame counts as a refusal, and GetResult is not asked for it.
    bool Pay(const meta::SurpriseOpeningData& price) {
        platform::task::Task<bool> payment = rewardsService->MakeOpeningPayment(price);
        RunFrame(0.1);
        return payment.IsCompleted() && payment.GetResult();
    }
    BigInteger Gems() { return global.HardResource().ReadOnly().Value(); }

    // Declaration order is construction order: engine before formulas, chests and contents before
    // opening, opening before chestService. Destruction runs backwards, so activation goes before
    // the field and the draw service it was given.
    std::shared_ptr<meta::SurpriseConfig> config;
    balance::SurpriseHistory history{mode.GenericHistoryData()};
    balance::FormulaEngineBase engine;
    balance::SurpriseWeightFormulaInfo formulas{engine};
    platform::device::RandomSource random{72};
    meta::surprise::test_support::AnsweringAds ads;
    config::ChestsConfig chests;
    EmptyChests contents;
    meta::chests::ChestOpening opening{OpeningServices()};
    meta::chests::ChestService chestService{opening};
    platform::reactive::Subject<std::int32_t> levelLoaded;
    std::unique_ptr<meta::surprise::SurpriseService> surprise;
    std::unique_ptr<meta::surprise::SurpriseRewardsService> rewardsService;
    Field field;
    std::unique_ptr<SurpriseRewardsActivationService> activation;
};

TEST_F(SurpriseFlowTest, ALevelOfThePackIsArmedDrawnPaidAndClosed) {
    // A fatal assertion cannot stand in a constructor, so the pack loaded there is checked here,
    // before the provider dereferences it.
    ASSERT_NE(config, nullptr);
    // The level start arms the level, the portal's first fill draws its four boxes.
    ASSERT_TRUE(surprise->IsSurpriseActive());
    mode.Level().ReadWrite().EnsureState().WasSurpriseActivedOnLevelStart = true;
    auto portal = std::make_shared<Portal>();
    field.AddToField(portal);
    portal->SetFillRatio(0.3f);
    const std::optional<std::vector<std::int32_t>> indexes = mode.Level().ReadOnly().SurpriseRewardsIndexes();
    ASSERT_TRUE(indexes.has_value());
    ASSERT_EQ(indexes->size(), 4u);
    const std::int32_t totalPoints = mode.Level().ReadOnly().SurpriseTotalPoints();

    // The popup opens box after box, each once its price is taken; a refused ad or too few gems
    // leave the box closed.
    const meta::surprise::SurpriseInfoProvider provider(*config);
    std::int32_t opened = 0;
    int refused = 0;
    while (true) {
        const std::optional<SurpriseInfo> info = provider.GetInfo(opened + 1, 2, *indexes, totalPoints);
        ASSERT_TRUE(info.has_value()) << "box " << opened + 1;
        // An info without a price ends the loop. After four boxes the provider is asked for box 5
        // and still returns an info, but with no opening data.
        if (!info->OpeningData.has_value()) {
            break;
        }
        if (info->OpeningData->Type == meta::SurpriseOpeningType::Ads) {
            ads.answer = false;
            EXPECT_FALSE(Pay(*info->OpeningData));
            ads.answer = true;
            ++refused;
        }
        if (info->OpeningData->Type == meta::SurpriseOpeningType::Gems) {
            // One gem short of the price, for instance 9 for a price of 10: the payment must fail
            // and leave the balance as it was. The exact price is then set, so the payment below
            // can go through.
            global.HardResource().ReadWrite().SetValue(info->OpeningData->Value - 1);
            EXPECT_FALSE(Pay(*info->OpeningData));
            EXPECT_EQ(Gems(), info->OpeningData->Value - 1);
            global.HardResource().ReadWrite().SetValue(info->OpeningData->Value);
            ++refused;
        }
        ASSERT_TRUE(Pay(*info->OpeningData)) << "box " << opened + 1;
        const meta::surprise::SurpriseOpenResult result = rewardsService->OpenSurprise(*info);
        // One opening can give more than one reward, so the count moves on by what was given.
        // Requiring at least one keeps the loop from asking for the same box again.
        ASSERT_GE(result.RewardsGivenCount, 1);
        opened += result.RewardsGivenCount;
    }
    EXPECT_EQ(opened, 4);
    // Guards the test itself: if the pack priced no box in ads or gems, the refusal branches above
    // would not have run.
    EXPECT_GE(refused, 1);
    EXPECT_FALSE(reporter_.HasGroup("Open surprise error"));
    EXPECT_EQ(mode.GenericHistoryData().ReadOnly().SurpriseRewardHistory().Values, *indexes);

    // The next level load closes the surprise.
    std::vector<meta::surprise::SurpriseCompleteData> completed;
    // Subscribed before the load, because the close is reported during OnNext; no frame runs
    // between it and the checks.
    subscriptions.Add(rewardsService->SurpriseCompleteStream().Subscribe(
        [&completed](const meta::surprise::SurpriseCompleteData& data) { completed.push_back(data); }));
    levelLoaded.OnNext(2);
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(completed[0].OpeningCount, 4);
    EXPECT_EQ(completed[0].Level, 2);
    EXPECT_EQ(mode.GenericHistoryData().ReadOnly().SurpriseOpeningHistory().Values,
              std::vector<std::int32_t>{4});
}

}  // namespace
}  // namespace tobrins::field
