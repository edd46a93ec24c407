/*
 * Tests how the zones service cuts a level's rows into zones at its gates, opens zones as gates
 * are activated, and derives bonuses from the zone configuration. The fixture wires the service to
 * a real field, user data and config, and records what its streams deliver. A typical test places
 * gates, calls LevelLoaded to build the zones, then changes a gate and dispatches it through
 * EntityStateChanged. Later tests call the bonus, discount and index calculations directly with
 * hand-made zones and entities.
 */
#include "field/ZonesService.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "balance/CardInfoProvider.h"
#include "common/CardType.h"
#include "common/ServerTime.h"
#include "field/EntityClasses.h"
#include "field/EntityStateChanged.h"
#include "field/Field.h"
#include "field/LevelData.h"
#include "field/LevelState.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/reactive/CompositeDisposable.h"
#include "state/GlobalConfigContainer.h"
#include "state/GlobalUserDataContainer.h"
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"
#include "userdata/SaverTestSupport.h"

namespace tobrins::field {
namespace {

using platform::log::LogLevel;
using platform::numeric::BigInteger;

class ShaftGateCard final : public balance::CardInfoProvider {
public:
    float CalculateParameter(common::CardType type) const override {
        // The bonus is given for the one card type only, so a query for another type yields 0 and
        // shows up in the results.
        return type == common::CardType::ShaftGateBonus ? bonus : 0.0f;
    }
    bool HasEnoughElixirsToUpgrade(const std::string&, std::int32_t) const override { return false; }

    float bonus = 0.0f;
};

ZoneInfo Info(float shaftBonus, float buyWorkerDiscount = 0.0f) {
    ZoneInfo info;
    info.ShaftBonus = shaftBonus;
    info.BuyWorkerDiscount = buyWorkerDiscount;
    return info;
}

// The part of a zone that the layout tests compare. Both start and end are inclusive, so a zone
// with end below start holds no row.
struct Rows {
    std::int32_t start;
    std::int32_t end;
    bool isUnlocked;
    std::int32_t number;

    friend bool operator==(const Rows&, const Rows&) = default;
};

std::vector<Rows> RowsOf(const std::vector<ZoneData>& zones) {
    std::vector<Rows> rows;
    for (const ZoneData& zone : zones) {
        rows.push_back({zone.Start, zone.End, zone.IsUnlocked, zone.ZoneNumber});
    }
    return rows;
}

// GoogleTest finds this overload by argument-dependent lookup and uses it to print zones when a
// comparison fails, so it must stay in the namespace of Rows.
void PrintTo(const Rows& rows, std::ostream* out) {
    *out << "{" << rows.start << ".." << rows.end << (rows.isUnlocked ? " open" : " closed") << " #"
         << rows.number << "}";
}

// A 16-row field of player level 4 (level number 5), with three zones configured for it.
class ZonesServiceTest : public userdata::test_support::SaverFixture {
protected:
    // The config is keyed by this number, while the saved player level is one lower: a saved 4
    // selects the zones of level 5.
    static constexpr std::int32_t LevelNumber = 5;

    ZonesServiceTest() {
        // The time source is static and shared by the whole process, so the destructor clears it
        // again to keep it out of later tests.
        common::ServerTime::SetCurrentUtcSource([] { return 1'700'000'000; });
        field_.SetGridSize({11, 16});
        configs_.Zones[LevelNumber][0] = Info(1.0f, 1.2f);
        configs_.Zones[LevelNumber][1] = Info(2.0f, 3.0f);
        configs_.Zones[LevelNumber][2] = Info(4.0f, 0.0f);
        configs_.Zones[LevelNumber][2].RockGoldBonus = 0.5f;
        configs_.Zones[LevelNumber][2].WorkerLimitBonus = 7;
        globalUserData_ = std::make_unique<state::GlobalUserDataContainer>(saver_, "1.0.0");
        userData_ =
            std::make_unique<state::UserDataContainer>(configs_, saver_, *globalUserData_, globalConfigs_);
        userData_->Persistent().ReadWrite().Level = LevelNumber - 1;
        zones_ = std::make_unique<ZonesService>(field_, cards_, entityStateChanged_, configs_.Zones,
                                                userData_->Persistent(), userData_->Level());
        zones_->Initialize();
        // Subscribing delivers the current topmost zone at once, so topmost_ already has one entry
        // when a test body starts; the expected sizes below include it.
        subscriptions_.Add(
            zones_->TopmostZone().Subscribe([this](const ZoneData& zone) { topmost_.push_back(zone); }));
        subscriptions_.Add(zones_->ZoneUnlocked().Subscribe([this](const ZoneData& zone) {
            // The gate has gone and the topmost zone is the opened one by the time it is announced.
            gatesWhenUnlocked_.push_back(field_.GetAll<Gate>().size());
            topmostWhenUnlocked_.push_back(zones_->Index());
            unlocked_.push_back(zone);
        }));
        subscriptions_.Add(zones_->GateFilled().Subscribe([this] { ++gateFilled_; }));
        subscriptions_.Add(zones_->ZoneDataFilledStream().Subscribe([this] { ++built_; }));
    }
    // Teardown runs from user to used: callbacks end first, then the service, and only then the
    // user data the service was built on.
    ~ZonesServiceTest() override {
        subscriptions_.Dispose();
        zones_->Dispose();
        zones_.reset();
        userData_.reset();
        globalUserData_.reset();
        common::ServerTime::SetCurrentUtcSource({});
    }

    std::shared_ptr<Gate> PlaceGate(std::int32_t row) {
        auto gate = std::make_shared<Gate>();
        gate->SetGridPosition({4, row});
        // The gate takes two cells on one row; the zone tests vary only the row.
        gate->SetCells({{4, row}, {5, row}});
        EXPECT_TRUE(field_.AddToField(gate));
        return gate;
    }
    // Fill and activation are set before the dispatch because the service reads the gate's state
    // when it hears of the change.
    void Activate(const std::shared_ptr<Gate>& gate) {
        gate->SetFillRatio(1.0f);
        gate->SetIsActivated(true);
        entityStateChanged_.Dispatch(gate);
    }
    // Replaces the whole level state, so an earlier list of gates is discarded rather than
    // extended.
    void SetAuthoredGates(std::vector<common::Int2> gates) {
        auto state = std::make_shared<LevelState>();
        state->OriginalGatesPositions = std::move(gates);
        userData_->Level().ReadWrite().LevelState = std::move(state);
    }
    // The coin is never added to the field: the index comes from its grid position, not from
    // membership.
    std::int32_t ZoneIndexOfRow(std::int32_t row) {
        Coin coin;
        coin.SetGridPosition({3, row});
        return zones_->GetEntityZoneIndex(coin);
    }

    platform::log::ScopedLogCapture log_;
    state::SpecificConfigContainer configs_;
    state::GlobalConfigContainer globalConfigs_;
    ShaftGateCard cards_;
    Field field_;
    EntityStateChanged entityStateChanged_;
    std::unique_ptr<state::GlobalUserDataContainer> globalUserData_;
    std::unique_ptr<state::UserDataContainer> userData_;
    std::unique_ptr<ZonesService> zones_;
    platform::reactive::CompositeDisposable subscriptions_;
    std::vector<ZoneData> topmost_;
    std::vector<ZoneData> unlocked_;
    std::vector<std::size_t> gatesWhenUnlocked_;
    std::vector<std::int32_t> topmostWhenUnlocked_;
    int gateFilled_ = 0;
    int built_ = 0;
};

TEST_F(ZonesServiceTest, ANewServiceHasTheDefaultZoneOnlyWithNoBonuses) {
    ASSERT_EQ(zones_->Zones().size(), 1u);
    const ZoneData& zone = zones_->Zones().front();
    EXPECT_TRUE(zone.IsDefault);
    EXPECT_TRUE(zone.IsUnlocked);
    EXPECT_EQ(zone.Start, 0);
    // Before a load the zone has no real upper edge, so its end is the largest 32-bit value
    // instead of the last row.
    EXPECT_EQ(zone.End, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(zone.Info, ZoneInfo{});
    ASSERT_EQ(topmost_.size(), 1u) << "the topmost zone is delivered at subscription";
    EXPECT_TRUE(topmost_.front().IsDefault);
    // The card is raised to show that the default zone stays at a shaft bonus of 0 even then.
    cards_.bonus = 3.0f;
    EXPECT_EQ(zones_->Index(), 0);
    EXPECT_EQ(zones_->ShaftBonus(), 0.0f);
    EXPECT_EQ(zones_->BuyWorkerDiscount(), BigInteger(1));
    EXPECT_EQ(zones_->RockGoldBonus(), 0.0f);
    EXPECT_EQ(zones_->WorkerLimitBonus(), 0);
    EXPECT_FALSE(zones_->GetNextZone().has_value());
}

TEST_F(ZonesServiceTest, ALoadBuildsTheZonesFromTheTopDownWithOnlyTheBottomOneOpen) {
    // The upper gate is placed first here and the lower one first in the next test; the zones come
    // out alike, so placement order does not matter.
    PlaceGate(10);
    PlaceGate(6);
    zones_->LevelLoaded();

    // A zone starts on its gate's row and ends one row below the next zone up: gates on 10 and 6
    // cut rows 0 to 15 into 0..5, 6..9 and 10..15.
    EXPECT_EQ(RowsOf(zones_->Zones()),
              (std::vector<Rows>{{10, 15, false, 2}, {6, 9, false, 1}, {0, 5, true, 0}}));
    EXPECT_EQ(zones_->Zones().front().Info, configs_.Zones[LevelNumber][2]);
    EXPECT_EQ(zones_->Index(), 0);
    EXPECT_FLOAT_EQ(zones_->ShaftBonus(), 1.0f);
    // The configured 1.2 for zone 0 is rounded up to 2.
    EXPECT_EQ(zones_->BuyWorkerDiscount(), BigInteger(2));
    EXPECT_EQ(built_, 1);
    ASSERT_EQ(topmost_.size(), 2u);
    EXPECT_EQ(topmost_.back().ZoneNumber, 0);
    ASSERT_TRUE(zones_->GetNextZone().has_value());
    EXPECT_EQ(zones_->GetNextZone()->ZoneNumber, 1);
    // The overload taking a cell looks a zone up by row, the one taking an integer by zone number.
    // Row 16 lies past the 16-row field and number 3 past the highest zone, so both give no value.
    EXPECT_EQ(zones_->GetZone(common::Int2{0, 7})->ZoneNumber, 1);
    EXPECT_EQ(zones_->GetZone(2)->Start, 10);
    EXPECT_FALSE(zones_->GetZone(common::Int2{0, 16}).has_value());
    EXPECT_FALSE(zones_->GetZone(3).has_value());
    EXPECT_EQ(log_.Count(LogLevel::Error), 0u);
}

TEST_F(ZonesServiceTest, ActivatingAGateOpensItsZoneRemovesTheGateAndAnnouncesTheZone) {
    const auto lower = PlaceGate(6);
    const auto upper = PlaceGate(10);
    zones_->LevelLoaded();

    Activate(lower);
    ASSERT_EQ(unlocked_.size(), 1u);
    EXPECT_EQ((Rows{unlocked_[0].Start, unlocked_[0].End, unlocked_[0].IsUnlocked, unlocked_[0].ZoneNumber}),
              (Rows{6, 9, true, 1}));
    // Counted inside the callback: only the upper gate is left by then.
    EXPECT_EQ(gatesWhenUnlocked_, (std::vector<std::size_t>{1}));
    EXPECT_EQ(topmostWhenUnlocked_, (std::vector<std::int32_t>{1}));
    EXPECT_FALSE(field_.HasEntity(*lower));
    EXPECT_EQ(zones_->GetNextZone()->ZoneNumber, 2);
    EXPECT_EQ(gateFilled_, 0) << "an activated gate is not a filled closed one";

    // The next level load sees one gate less; the open zone keeps its number.
    zones_->LevelLoaded();
    // Numbers count down from the top, starting at the configured zone count minus one. With three
    // configured zones and one gate left, the closed zone is 2 and the open one, now covering rows
    // 0 to 9, is 1, the same number it had before the reload.
    EXPECT_EQ(RowsOf(zones_->Zones()), (std::vector<Rows>{{10, 15, false, 2}, {0, 9, true, 1}}));
    EXPECT_EQ(zones_->Index(), 1);

    Activate(upper);
    EXPECT_EQ(zones_->Index(), 2);
    EXPECT_EQ(zones_->RockGoldBonus(), 0.5f);
    EXPECT_EQ(zones_->WorkerLimitBonus(), 7);
    // Zone 2 is configured with a discount of 0, which is raised to the minimum of 1.
    EXPECT_EQ(zones_->BuyWorkerDiscount(), BigInteger(1));
    EXPECT_FALSE(zones_->GetNextZone().has_value());
    EXPECT_EQ(field_.GetAll<Gate>().size(), 0u);
}

TEST_F(ZonesServiceTest, AnActivationAnnouncedAgainAfterTheGateHasGoneOpensNothingMore) {
    const auto gate = PlaceGate(6);
    zones_->LevelLoaded();
    Activate(gate);
    // The gate object still says it is activated but is no longer on the field, so this dispatch
    // must neither open another zone nor log an error.
    entityStateChanged_.Dispatch(gate);
    EXPECT_EQ(unlocked_.size(), 1u);
    EXPECT_EQ(log_.Count(LogLevel::Error), 0u);
}

TEST_F(ZonesServiceTest, OnlyAFilledClosedGateReportsGateFilled) {
    const auto gate = PlaceGate(6);
    zones_->LevelLoaded();
    gate->SetFillRatio(0.5f);
    entityStateChanged_.Dispatch(gate);
    EXPECT_EQ(gateFilled_, 0);
    gate->SetFillRatio(1.0f);
    entityStateChanged_.Dispatch(gate);
    EXPECT_EQ(gateFilled_, 1);
    // A full rock goes through the same stream and must not count, since only gates report here.
    auto rock = std::make_shared<Rock>();
    rock->SetFillRatio(1.0f);
    entityStateChanged_.Dispatch(rock);
    EXPECT_EQ(gateFilled_, 1);
    EXPECT_TRUE(unlocked_.empty());
}

TEST_F(ZonesServiceTest, AfterDisposeGatesAreNoLongerHandled) {
    const auto gate = PlaceGate(6);
    zones_->LevelLoaded();
    // The fixture's destructor disposes the service once more, so Dispose has to allow a second
    // call.
    zones_->Dispose();
    Activate(gate);
    EXPECT_TRUE(unlocked_.empty());
    EXPECT_TRUE(field_.HasEntity(*gate));
}

TEST_F(ZonesServiceTest, BuildsOfUnusualGateLayouts) {
    struct Case {
        const char* name;
        std::vector<std::int32_t> gateRows;
        std::vector<Rows> expected;
    };
    const Case cases[] = {
        {"no gates: one open zone over the whole field, numbered from the count", {}, {{0, 15, true, 2}}},
        {"two gates on one row: a zone that holds no row",
         {6, 6},
         {{6, 15, false, 2}, {6, 5, false, 1}, {0, 5, true, 0}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The gates are copied into a vector first, so the removals inside the loop do not disturb
        // the range being walked.
        for (const auto& gate :
             std::vector<std::shared_ptr<Gate>>(field_.GetAll<Gate>().begin(), field_.GetAll<Gate>().end())) {
            field_.RemoveFromField(gate, 0);
        }
        for (std::int32_t row : test.gateRows) {
            PlaceGate(row);
        }
        zones_->LevelLoaded();
        EXPECT_EQ(RowsOf(zones_->Zones()), test.expected);
        EXPECT_EQ(zones_->CurrentTopmostZone().Start, 0);
    }
}

TEST_F(ZonesServiceTest, ALevelMissingFromTheConfigStillGetsItsZonesAfterTheErrors) {
    // Changed after Initialize, so the service must read the level when it loads: a saved 8 asks
    // for level number 9, which has no config.
    userData_->Persistent().ReadWrite().Level = 8;
    PlaceGate(6);
    zones_->LevelLoaded();
    // With no configured zones the count is 0, so numbering from the top gives -1 and then -2.
    // Rows and open state are still built as usual.
    EXPECT_EQ(RowsOf(zones_->Zones()), (std::vector<Rows>{{6, 15, false, -1}, {0, 5, true, -2}}));
    EXPECT_EQ(zones_->Zones().back().Info, ZoneInfo{});
    EXPECT_TRUE(log_.Contains("Zone config not found. Level: 9", LogLevel::Error));
    EXPECT_TRUE(log_.Contains("Zones config not found. Level: 9 AvailableLevels: [5]", LogLevel::Error));
}

TEST_F(ZonesServiceTest, AMissingZoneIdIsLoggedWithTheIdsThatExist) {
    // An unknown zone id gives an empty ZoneInfo and a logged error instead of a failure.
    EXPECT_EQ(zones_->GetZoneConfig(LevelNumber, 7), ZoneInfo{});
    EXPECT_TRUE(log_.Contains("Zone info not found. Level: 5 ZoneId: 7 AvailableZoneIds: [0, 1, 2]",
                              LogLevel::Error));
    EXPECT_EQ(zones_->GetZonesCount(LevelNumber), 3);
}

TEST_F(ZonesServiceTest, UnloadingGoesBackToTheDefaultZone) {
    PlaceGate(6);
    zones_->LevelLoaded();
    // Taken after the load, so the checks below count only what unloading and resetting announce.
    const auto announced = topmost_.size();
    zones_->LevelUnloaded();
    ASSERT_EQ(zones_->Zones().size(), 1u);
    EXPECT_TRUE(zones_->Zones().front().IsDefault);
    EXPECT_TRUE(zones_->CurrentTopmostZone().IsDefault);
    EXPECT_EQ(topmost_.size(), announced + 1);
    zones_->ResetToDefault();
    EXPECT_EQ(topmost_.size(), announced + 1) << "the default zone again is no change";
}

TEST_F(ZonesServiceTest, EveryBuildAnnouncesItsTopmostZoneEvenAnEqualOne) {
    PlaceGate(6);
    zones_->LevelLoaded();
    zones_->LevelLoaded();
    // One delivery at subscription plus one for each of the two builds. Unlike a repeated reset to
    // the default zone, a repeated build is announced even when its result is equal.
    EXPECT_EQ(topmost_.size(), 3u);
    EXPECT_EQ(built_, 2);
}

TEST_F(ZonesServiceTest, TheShaftBonusGrowsWithTheGateCardOncePerZoneNumber) {
    struct Case {
        std::int32_t zoneNumber;
        float card;
        float expected;
    };
    // The expected value is the configured bonus times the card value raised to the zone number,
    // with the card taken as at least 1. For zone 1 and card 3 that is 2 * 3 = 6.
    const Case cases[] = {
        {0, 5.0f, 2.0f},  // zone 0: the configured bonus itself, whatever the card
        {2, 1.5f, 4.5f},  // 2 * 1.5^2
        {2, 0.5f, 2.0f},  // a card below 1 counts as 1
        {1, 3.0f, 6.0f},
    };
    for (const Case& test : cases) {
        ZoneData zone;
        zone.Info.ShaftBonus = 2.0f;
        zone.ZoneNumber = test.zoneNumber;
        cards_.bonus = test.card;
        EXPECT_FLOAT_EQ(zones_->GetZoneShaftBonus(zone), test.expected)
            << test.zoneNumber << " " << test.card;
    }
    // Without a zone the bonus is 1, not the 0 that the default zone gives.
    EXPECT_EQ(zones_->GetZoneShaftBonus(std::nullopt), 1.0f);
}

TEST_F(ZonesServiceTest, TheWorkerDiscountIsRoundedUpAndAtLeastOne) {
    struct Case {
        float discount;
        std::int64_t expected;
    };
    // Rounding up comes with a floor of 1: 4.01 becomes 5 and 3.0 stays 3, while 0 and -3 both end
    // at 1.
    const Case cases[] = {{1.2f, 2}, {0.0f, 1}, {-3.0f, 1}, {1.0f, 1}, {3.0f, 3}, {4.01f, 5}};
    for (const Case& test : cases) {
        ZoneData zone;
        zone.Info.BuyWorkerDiscount = test.discount;
        EXPECT_EQ(zones_->GetZoneWorkerDiscount(zone), BigInteger(test.expected)) << test.discount;
    }
    EXPECT_EQ(zones_->GetZoneWorkerDiscount(std::nullopt), BigInteger(1));
}

TEST_F(ZonesServiceTest, AnEntitysZoneIndexCountsTheAuthoredGatesBelowItsRow) {
    SetAuthoredGates({{4, 5}, {2, 9}, {6, 9}});
    struct Case {
        std::int32_t row;
        std::int32_t expected;
    };
    // Only gates strictly below the row count, and each counts even when two share a row. Row 9
    // has just the gate on 5 below it, giving 1; row 10 also has both gates on 9, giving 3.
    const Case cases[] = {{0, 0}, {5, 0}, {6, 1}, {9, 1}, {10, 3}, {15, 3}};
    for (const Case& test : cases) {
        EXPECT_EQ(ZoneIndexOfRow(test.row), test.expected) << "row " << test.row;
    }
}

TEST_F(ZonesServiceTest, WithoutAuthoredGatesAnEntityIsInTheTopmostZone) {
    const auto gate = PlaceGate(6);
    zones_->LevelLoaded();
    Activate(gate);
    ASSERT_EQ(zones_->Index(), 2) << "one gate under three configured zones: numbers 1 and 2";
    EXPECT_EQ(ZoneIndexOfRow(0), 2);
    // An explicitly empty list falls back to the topmost zone too, and the row plays no part: rows
    // 0 and 12 both give 2.
    SetAuthoredGates({});
    EXPECT_EQ(ZoneIndexOfRow(12), 2);
}

}  // namespace
}  // namespace tobrins::field
