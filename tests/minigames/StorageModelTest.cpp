/*
 * Checks the storage game below its view: field queries, the saved JSON form, prize histories,
 * booster hits, and the cost, renewal and input block of StorageMiniGame. The first tests work on
 * plain values. The StorageGameModelTest cases at the end go through the shared fixture, where a
 * game runs New or Load before its data is read. Cells name the column first and the row second,
 * in the queries, in the saved form and in the booster hits alike.
 */
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "StorageTestSupport.h"
#include "minigames/storage/BoosterPositionsProvider.h"
#include "minigames/storage/StorageMiniGameData.h"

namespace tobrins::minigames::storage {
namespace {

using common::Int2;
using platform::numeric::BigInteger;

// A field whose listed cells are open.
StorageMiniGameData StorageWithOpened(std::int32_t columns, std::int32_t rows,
                                      const std::vector<Int2>& opened) {
    StorageMiniGameData data;
    // The size comes first, because a default field has no cells that could be opened.
    data.Field = StorageField::Closed(columns, rows);
    for (const Int2 cell : opened) {
        data.Field.SetOpened(cell);
    }
    return data;
}

TEST(StorageFieldTest, QueriesCountClosedNeighboursInsideTheField) {
    // 3 columns (first index) by 4 rows; (1, 1) and (1, 2) open.
    const StorageMiniGameData data = StorageWithOpened(3, 4, {{1, 1}, {1, 2}});
    const StorageField& field = data.Field;
    EXPECT_EQ(field.Columns(), 3);
    EXPECT_EQ(field.Rows(), 4);
    // (2, 3) is the last cell of 3 columns by 4 rows. Column 3 is one past the end, and a negative
    // index has to be refused as well.
    EXPECT_TRUE(field.Contains({2, 3}));
    EXPECT_FALSE(field.Contains({3, 0}));
    EXPECT_FALSE(field.Contains({0, -1}));
    // Along the second index of column 1 around row 1: row 0 closed, row 2 open.
    EXPECT_EQ(field.CountUnopenedElementsImRowByRadius(1, 1, 1), 1);
    // Along the first index at row 1 around column 1: columns 0 and 2, both closed.
    EXPECT_EQ(field.CountUnopenedElementsInColumnByRadius(1, 1, 1), 2);
    // At the edge only the cells inside count.
    EXPECT_EQ(field.CountUnopenedElementsImRowByRadius(0, 0, 1), 1);
    // Both directions give 2 for index 1: of the 3 cells across the columns one is open, and of
    // the 4 cells in column 1 two are open. An index outside the field counts as 0 and does not
    // throw.
    EXPECT_EQ(field.CountUnopenedElementsInRow(1), 2);
    EXPECT_EQ(field.CountUnopenedElementsInRow(7), 0);
    EXPECT_EQ(field.CountUnopenedElementsInColumn(1), 2);
    EXPECT_EQ(field.CountUnopenedElementsInColumn(-1), 0);
    EXPECT_FALSE(field.IsAllOpened());
    // A field without cells has no closed one left, so it counts as fully opened.
    EXPECT_TRUE(StorageField{}.IsAllOpened());
}

TEST(StorageMiniGameDataTest, SavedFormReadsBackUnchanged) {
    // The fixed form: keys in order, the first index outside, rarities as numbers.
    const std::string saved =
        R"({"OpenCost":123456789012345678901234567890,"Field":{"Elements":[[{"IsOpened":true},{"IsOpened":false}],)"
        R"([{"IsOpened":false},{"IsOpened":false}]]},"BasicPrizeHistory":[1,2],"UltimatePrizeHistory":[100],)"
        R"("TemporaryPrizeHistory":[1],"IsUltimatePrizeCollected":false,"UltimatePrize":100,"FieldId":7,)"
        R"("randomCardsDropHistory":{"values":[0,6]}})";
    const StorageMiniGameData data = ReadStorageMiniGameData(saved);
    // Thirty digits do not fit in 64 bits, so the cost must be read without passing through a
    // built-in integer or a double.
    EXPECT_EQ(data.OpenCost, BigInteger::Parse("123456789012345678901234567890"));
    EXPECT_EQ(data.Field.Columns(), 2);
    EXPECT_EQ(data.Field.Rows(), 2);
    // The outer array of the saved form is the first index, so (0, 1) is the second entry of the
    // first inner array.
    EXPECT_TRUE(data.Field.IsOpen({0, 0}));
    EXPECT_FALSE(data.Field.IsOpen({0, 1}));
    EXPECT_EQ(data.FieldId, 7);
    ASSERT_EQ(data.RandomCardsDropHistory.Values.size(), 2u);
    EXPECT_EQ(data.RandomCardsDropHistory.Values[1], common::RarityType::Magical);
    // Compared as text, so the order of the keys, their spelling and the absence of spaces are all
    // part of the saved form.
    EXPECT_EQ(WriteStorageMiniGameData(data), saved);
    EXPECT_EQ(ReadStorageMiniGameData(WriteStorageMiniGameData(data)), data);
}

TEST(StorageMiniGameDataTest, DamagedTextIsRefusedAsAWhole) {
    const std::string good =
        R"({"OpenCost":10,"Field":{"Elements":[[{"IsOpened":false}]]},"BasicPrizeHistory":[],)"
        R"("UltimatePrizeHistory":[],"TemporaryPrizeHistory":[],"IsUltimatePrizeCollected":false,)"
        R"("UltimatePrize":1,"FieldId":1,"randomCardsDropHistory":{"values":[]}})";
    // The base text has to be readable, or the cases below would throw for a reason other than the
    // one they name.
    ASSERT_NO_THROW(ReadStorageMiniGameData(good));
    // Swaps the first occurrence in a copy of the good text. If the pattern is not there, replace
    // throws std::out_of_range while the table is being built, so an outdated pattern cannot pass
    // unnoticed.
    const auto replaced = [&good](const std::string& from, const std::string& to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    struct Case {
        const char* name;
        std::string text;
    };
    // Each entry breaks one thing only. 99999999999 would fit in 64 bits but not in the 32 of a
    // field id, and the ragged field has one cell in its first column and two in its second.
    const Case cases[] = {
        {"not JSON", "{\"OpenCost\":"},
        {"not an object", "[1,2]"},
        {"a cost as text", replaced("\"OpenCost\":10", "\"OpenCost\":\"10\"")},
        {"a negative cost", replaced("\"OpenCost\":10", "\"OpenCost\":-3")},
        {"no field", replaced("\"Field\"", "\"Feld\"")},
        {"ragged columns", replaced(R"([[{"IsOpened":false}]])",
                                    R"([[{"IsOpened":false}],[{"IsOpened":false},{"IsOpened":true}]])")},
        {"an element that is not true or false", replaced(R"("IsOpened":false)", R"("IsOpened":1)")},
        {"a history of texts", replaced("\"BasicPrizeHistory\":[]", "\"BasicPrizeHistory\":[\"a\"]")},
        {"a field id beyond 32 bits", replaced("\"FieldId\":1", "\"FieldId\":99999999999")},
        {"an unknown rarity", replaced("\"values\":[]", "\"values\":[9]")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Broken syntax and wrong content end in the same exception type, so a caller needs just
        // one handler for both.
        EXPECT_THROW(ReadStorageMiniGameData(c.text), std::runtime_error);
    }
}

TEST(StorageMiniGameDataTest, PrizeHistoryKeepsItsLastEntries) {
    struct Case {
        std::vector<std::int32_t> before;
        std::int32_t value;
        std::int32_t maxLength;
        std::vector<std::int32_t> after;
    };
    // The new value goes to the end and the oldest entries leave from the front. In the last row
    // that means four at once: 1 to 5 plus 6, cut to 2, leaves 5 and 6. A bound of 0 keeps
    // nothing, not even the new value.
    const Case cases[] = {
        {{5, 6, 7}, 8, 3, {6, 7, 8}},
        {{5, 6, 7}, 8, 0, {}},
        {{5}, 8, 3, {5, 8}},
        {{1, 2, 3, 4, 5}, 6, 2, {5, 6}},
    };
    for (const Case& c : cases) {
        for (const bool ultimate : {false, true}) {
            StorageMiniGameData data;
            (ultimate ? data.UltimatePrizeHistory : data.BasicPrizeHistory) = c.before;
            AppendPrizeHistory(data, ultimate, c.value, c.maxLength);
            EXPECT_EQ(ultimate ? data.UltimatePrizeHistory : data.BasicPrizeHistory, c.after);
            // The flag picks one list, and the other must stay untouched.
            EXPECT_TRUE((ultimate ? data.BasicPrizeHistory : data.UltimatePrizeHistory).empty());
        }
    }
}

TEST(BoosterPositionsProviderTest, HitsFollowTheBoosterAndTheClosedLine) {
    using config::UniversalRewardType;
    struct Case {
        const char* name;
        std::int32_t columns;
        std::int32_t rows;
        std::vector<Int2> opened;
        Int2 at;
        UniversalRewardType booster;
        double coin;
        std::vector<Int2> hits;
    };
    // A bundle hits its four neighbours inside the field, opened or not, in the order left, right,
    // y plus one, y minus one. A dynamite hits along the axis with more closed neighbours. The
    // coin matters only on a tie: above 0.5 means y, otherwise x. The row with closed cells along
    // x only has a coin of 0.9, which would choose y if it were asked.
    const Case cases[] = {
        {"a bundle in a corner",
         3,
         3,
         {},
         {0, 0},
         UniversalRewardType::DynamiteBundle,
         0.0,
         {{1, 0}, {0, 1}}},
        {"a bundle in the middle keeps opened cells",
         3,
         3,
         {{0, 1}},
         {1, 1},
         UniversalRewardType::DynamiteBundle,
         0.0,
         {{0, 1}, {2, 1}, {1, 2}, {1, 0}}},
        {"a dynamite with closed neighbours along y only",
         3,
         3,
         {{0, 1}, {2, 1}},
         {1, 1},
         UniversalRewardType::Dynamite,
         0.0,
         {{1, 2}, {1, 0}}},
        {"a dynamite with closed neighbours along x only",
         3,
         3,
         {{1, 0}, {1, 2}},
         {1, 1},
         UniversalRewardType::Dynamite,
         0.9,
         {{0, 1}, {2, 1}}},
        {"a tie with the coin above one half",
         3,
         3,
         {},
         {1, 1},
         UniversalRewardType::Dynamite,
         0.6,
         {{1, 2}, {1, 0}}},
        {"a tie with the coin at one half",
         3,
         3,
         {},
         {1, 1},
         UniversalRewardType::Dynamite,
         0.5,
         {{0, 1}, {2, 1}}},
        {"a dynamite on the edge hits the one cell inside",
         3,
         1,
         {},
         {0, 0},
         UniversalRewardType::Dynamite,
         0.0,
         {{1, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BoosterPositionsProvider provider([coin = c.coin] { return coin; });
        // The order of the hits is compared too, since a booster chain opens its elements in that
        // order.
        EXPECT_EQ(
            provider.GetBoosterPositions(StorageWithOpened(c.columns, c.rows, c.opened), c.at, c.booster),
            c.hits);
    }
    const BoosterPositionsProvider provider([] { return 0.0; });
    // A prize that is no booster is an error and not an empty list, so callers have to check the
    // kind first.
    EXPECT_THROW(provider.GetBoosterPositions(StorageWithOpened(2, 2, {}), {0, 0}, UniversalRewardType::Gem),
                 std::out_of_range);
}

class StorageGameModelTest : public ::testing::Test, public test_support::StorageGameFixture {};

TEST_F(StorageGameModelTest, CostIsTheFieldPriceLessTheWholeDiscountAndAtLeastOne) {
    struct Case {
        float discount;
        std::int64_t cost;
    };
    // Only the whole part of the discount counts: 2.9 takes 2 off 10 and leaves 8. 12.7 would give
    // -2 and 10.0 would give 0, and both are raised to 1. A negative discount and NaN take nothing
    // off.
    const Case cases[] = {{0.0f, 10}, {2.9f, 8},   {12.7f, 1},
                          {10.0f, 1}, {-4.0f, 10}, {std::numeric_limits<float>::quiet_NaN(), 10}};
    StorageMiniGame& game = MakeGame();
    RunToEnd(game.New());
    for (const Case& c : cases) {
        // Changed after New on the same game, so Cost has to ask for the discount at each call and
        // must not keep an earlier result.
        discount = c.discount;
        EXPECT_EQ(game.Cost(), BigInteger(c.cost)) << c.discount;
    }
}

TEST_F(StorageGameModelTest, NewFieldCarriesThePrizeHistoriesAndCountsFields) {
    StorageMiniGame& game = MakeGame();
    RunToEnd(game.New());
    EXPECT_EQ(game.Data().FieldId, 1);
    EXPECT_EQ(game.Data().OpenCost, BigInteger(10));
    EXPECT_EQ(game.GetFieldDimensions(), std::make_pair(3, 3));
    EXPECT_EQ(game.Data().UltimatePrize, 100);
    // New saves once by itself. The host adds a second save of its own, which its tests count.
    EXPECT_EQ(saves, 1);
    ASSERT_TRUE(record.ReadOnly().JsonData().has_value());
    EXPECT_EQ(ReadStorageMiniGameData(*record.ReadOnly().JsonData()), game.Data());

    // Play a little on this field, then change the config: the saved field keeps its size.
    config.UltimatePrizeDropFormula = "1";
    (void)game.OpenElementAt({0, 0});
    // A chance of 1 makes the first opening win, so the field's ultimate prize, number 100, enters
    // its history.
    EXPECT_EQ(game.Data().UltimatePrizeHistory, std::vector<std::int32_t>{100});
    EXPECT_FALSE(game.Data().TemporaryPrizeHistory.empty());
    config.Columns = 4;
    config.Cost = BigInteger(25);

    RunToEnd(game.New());
    // The field id goes up by one and the ultimate history is carried over, while whatever belongs
    // to a single field starts empty again. Size and cost are taken from the config at this
    // moment.
    EXPECT_EQ(game.Data().FieldId, 2);
    EXPECT_EQ(game.Data().UltimatePrizeHistory, std::vector<std::int32_t>{100});
    EXPECT_TRUE(game.Data().TemporaryPrizeHistory.empty());
    EXPECT_TRUE(game.Data().RandomCardsDropHistory.Values.empty());
    EXPECT_FALSE(game.Data().IsUltimatePrizeCollected);
    EXPECT_EQ(game.GetFieldDimensions(), std::make_pair(4, 3));
    EXPECT_EQ(game.Data().OpenCost, BigInteger(25));

    // A loaded game keeps its saved size whatever the config says now.
    config.Columns = 5;
    // A second game that shares nothing with the first except the services and the record, so its
    // state can only come from what New saved.
    StorageMiniGame loaded(Services());
    RunToEnd(loaded.Load());
    EXPECT_EQ(loaded.GetFieldDimensions(), std::make_pair(4, 3));
    EXPECT_EQ(loaded.Data(), game.Data());
}

TEST_F(StorageGameModelTest, InputBlockFollowsTheValueAndReportsMissingParts) {
    StorageMiniGame& game = MakeGame();
    // No visualiser: the flag is set, then the caller learns what is missing.
    EXPECT_THROW(game.SetIsInputBlocked(true), std::logic_error);
    EXPECT_TRUE(game.NeedsInputBlock().Value());
    visualiser.hasUltimateElement = false;
    game.SetVisualiser(visualiser);
    try {
        game.SetIsInputBlocked(false);
        // Without this the test would pass silently if the call stopped throwing.
        ADD_FAILURE() << "no error";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "PRUVO2-3727 _visualiser.UltimatePrizeElementView == null False");
    }
    visualiser.hasUltimateElement = true;
    game.SetIsInputBlocked(true);
    // The ultimate element is interactable exactly when input is not blocked.
    EXPECT_FALSE(visualiser.ultimateInteractable);
    game.SetIsInputBlocked(false);
    EXPECT_TRUE(visualiser.ultimateInteractable);
    // Disposed: nothing changes and nothing is raised.
    game.Dispose();
    EXPECT_NO_THROW(game.SetIsInputBlocked(true));
    EXPECT_FALSE(game.NeedsInputBlock().Value());
}

}  // namespace
}  // namespace tobrins::minigames::storage
