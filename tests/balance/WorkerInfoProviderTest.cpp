#include "balance/WorkerInfoProvider.h"

#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "FormulaTestSupport.h"
#include "field/Barrel.h"
#include "field/Dynamite.h"
#include "field/Worker.h"

namespace tobrins::balance {
namespace {

using platform::numeric::BigInteger;

class WorkerInfoProviderTest : public test_support::EngineFixture {
protected:
    WorkerInfoProviderTest() {
        field_.SetGridSize({6, 6});
        // A start price of 100, multiplied by 1.5 per purchase, and a new level every 5 purchases.
        configs_.BuyWorker = {100, 1.5f, 5};
    }

    // Position and cells are set before the entity joins the field. A refused entity fails the
    // test here instead of showing up later as a wrong count.
    template <typename T>
    std::shared_ptr<T> Place(common::Int2 cell) {
        auto entity = std::make_shared<T>();
        entity->SetGridPosition(cell);
        entity->SetCells({cell});
        EXPECT_TRUE(field_.AddToField(entity));
        return entity;
    }
    std::shared_ptr<field::Worker> PlaceWorker(common::Int2 cell, std::int32_t level) {
        auto worker = Place<field::Worker>(cell);
        worker->SetLevel(level);
        return worker;
    }
    // The content is held by the barrel alone and is not added to the field itself; it may be
    // null.
    void PlaceBarrelWith(common::Int2 cell, std::shared_ptr<field::Entity> content) {
        Place<field::Barrel>(cell)->SetEntity(std::move(content));
    }
};

TEST_F(WorkerInfoProviderTest, ThePriceGrowsWithPurchasesAndFallsWithTheDiscounts) {
    struct Case {
        const char* name;
        std::int32_t startPrice;
        std::int32_t bought;
        BigInteger zoneDiscount;
        float cardDiscount;
        BigInteger expected;
    };
    // Two purchases cost 100 * 1.5 * 1.5 = 225. A zone discount of 3 divides that to 75. A card
    // discount is rounded up before dividing, so 2.2 acts as 3, and 0.5 as 1. With both, 225 / 2
    // is cut to 112, then 1.1 acts as 2 and gives 56. A result of 0 is raised to 1.
    const Case cases[] = {
        {"first purchase", 100, 0, 1, 0, 100},
        {"two bought", 100, 2, 1, 0, 225},
        {"zone discount cuts toward zero", 100, 2, 3, 0, 75},
        {"card discount is rounded up", 100, 2, 1, 2.2f, 75},
        {"card discount below one leaves the price", 100, 2, 1, 0.5f, 225},
        {"both discounts", 100, 2, 2, 1.1f, 56},
        {"never below one", 100, 0, 1000, 0, 1},
        {"no start price", 0, 3, 1, 0, 1},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        configs_.BuyWorker.PriceStartValue = row.startPrice;
        zones_.buyWorkerDiscount = row.zoneDiscount;
        cards_.parameters[common::CardType::WorkerGateDiscount] = row.cardDiscount;
        SetBoughtWorkers(row.bought);
        EXPECT_EQ(Workers().WorkerPrice(), row.expected);
    }
}

TEST_F(WorkerInfoProviderTest, ANonFinitePriceIsLoggedAndStaysComparable) {
    // 1e30 to the power of 100 is beyond the range of a double. The price must still come out as a
    // huge number, so that comparing it with the player's money refuses the purchase.
    configs_.BuyWorker.PriceMultiplier = 1e30f;
    SetBoughtWorkers(100);
    const BigInteger price = Workers().WorkerPrice();
    EXPECT_GT(price, BigInteger::Parse("1000000000000000000000000000000"));
    EXPECT_FALSE(Workers().CanBuyWorker());
    EXPECT_TRUE(log_.Contains("Tobrin price is not finite", platform::log::LogLevel::Error));
    // Cleared so that the next check sees new lines only: the same provider logs this once.
    log_.Clear();
    Workers().WorkerPrice();
    EXPECT_FALSE(log_.Contains("Tobrin price is not finite", platform::log::LogLevel::Error));
}

TEST_F(WorkerInfoProviderTest, LevelsFollowThePurchaseStepsAndThePurchasedLevelCard) {
    struct Case {
        const char* name;
        std::int32_t step;
        std::int32_t bought;
        float card;
        std::int32_t paid;
        std::int32_t free;
        float progress;
    };
    // The paid level is 1 plus the whole steps bought, so 7 purchases at 5 per step give 2, and
    // the 2 left over give a progress of 0.4. Card levels are rounded up and added: 1.2 counts as
    // 2, making 4. The free level is one below the paid one, but at least 1.
    const Case cases[] = {
        {"first step", 5, 0, 0, 1, 1, 0.0f},
        {"into the second step", 5, 7, 0, 2, 1, 0.4f},
        {"third step", 5, 12, 0, 3, 2, 0.4f},
        {"card levels are rounded up", 5, 7, 1.2f, 4, 3, 0.4f},
        {"card raises the free tobrin too", 5, 0, 2.0f, 3, 2, 0.0f},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        configs_.BuyWorker.LevelPurchaseCount = row.step;
        cards_.parameters[common::CardType::PurchasedTobrinLevel] = row.card;
        SetBoughtWorkers(row.bought);
        EXPECT_EQ(Workers().LevelOfPaidWorker(), row.paid);
        EXPECT_EQ(Workers().LevelOfFreeWorker(), row.free);
        EXPECT_FLOAT_EQ(Workers().WorkerLevelProgress(), row.progress);
    }
}

TEST_F(WorkerInfoProviderTest, AStepThatIsNotPositiveKeepsTheFirstLevelAndIsLoggedOnce) {
    for (const std::int32_t step : {0, -3}) {
        SCOPED_TRACE(step);
        log_.Clear();
        // The error is logged once per provider, so each step value needs a new one.
        workers_.reset();
        configs_.BuyWorker.LevelPurchaseCount = step;
        SetBoughtWorkers(7);
        EXPECT_EQ(Workers().LevelOfPaidWorker(), 1);
        EXPECT_EQ(Workers().LevelOfFreeWorker(), 1);
        EXPECT_FLOAT_EQ(Workers().WorkerLevelProgress(), 0.0f);
        // The same value asked for through the formula engine must be guarded as well.
        EXPECT_EQ(Engine().ParseAsDelegate<std::int32_t()>("workerInfo.LevelOfPaidWorker", {})(), 1);
        EXPECT_TRUE(
            log_.Contains("LevelPurchaseCount:" + std::to_string(step), platform::log::LogLevel::Error));
        log_.Clear();
        Workers().LevelOfPaidWorker();
        EXPECT_FALSE(log_.Contains("LevelPurchaseCount", platform::log::LogLevel::Error));
        engine_.reset();
    }
}

TEST_F(WorkerInfoProviderTest, BeforeTheFirstLoadNothingCountsAsBought) {
    EXPECT_EQ(Workers().WorkerPrice(), BigInteger(100));
    EXPECT_EQ(Workers().LevelOfPaidWorker(), 1);
}

// Twelve purchases make the free level 2, which stands in as the highest level while the field is
// empty. Later the count of 3 includes the boxed worker but not the dynamite or the empty barrel,
// and the highest level is 6, because the boxed level 9 is not on the field.
TEST_F(WorkerInfoProviderTest, TobrinsInBarrelsCountAndTheHighestLevelIsOnTheField) {
    configs_.BuyWorker.LevelPurchaseCount = 5;
    SetBoughtWorkers(12);
    EXPECT_EQ(Workers().WorkerCount(), 0);
    EXPECT_EQ(Workers().MaxWorkerLevelOnField(), Workers().LevelOfFreeWorker());

    PlaceWorker({0, 0}, 3);
    PlaceWorker({1, 0}, 6);
    auto boxed = std::make_shared<field::Worker>();
    boxed->SetLevel(9);
    PlaceBarrelWith({2, 0}, boxed);
    PlaceBarrelWith({3, 0}, std::make_shared<field::Dynamite>());
    PlaceBarrelWith({4, 0}, nullptr);

    EXPECT_EQ(Workers().WorkerCount(), 3);
    EXPECT_EQ(Workers().MaxWorkerLevelOnField(), 6);
}

TEST_F(WorkerInfoProviderTest, TheLimitAddsItemAndZoneBonusesAndGatesBuying) {
    configs_.Parameters.BaseMaxNumberOfWorkers = 1;
    rareItems_.bonuses[common::RareItemType::WorkerLimit] = 0.5f;
    zones_.workerLimitBonus = 1;
    // The base of 1 plus the zone's 1 plus an item bonus of 0.5, which counts as a whole worker,
    // makes 3.
    EXPECT_EQ(Workers().MaxNumberOfWorkers(), 3);

    UserData().Resource().ReadWrite().Soft.SetValue(BigInteger(100));
    PlaceWorker({0, 0}, 1);
    PlaceWorker({1, 0}, 1);
    // Two workers of three, and money equal to the price of 100 is enough. At 99 the money fails,
    // and with a third worker the limit does, even with 1000 in hand.
    EXPECT_FALSE(Workers().IsWorkerCountMax());
    EXPECT_TRUE(Workers().CanBuyWorker());

    UserData().Resource().ReadWrite().Soft.SetValue(BigInteger(99));
    EXPECT_FALSE(Workers().CanBuyWorker());

    UserData().Resource().ReadWrite().Soft.SetValue(BigInteger(1000));
    PlaceWorker({2, 0}, 1);
    EXPECT_TRUE(Workers().IsWorkerCountMax());
    EXPECT_FALSE(Workers().CanBuyWorker());
}

}  // namespace
}  // namespace tobrins::balance
