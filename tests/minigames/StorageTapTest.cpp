#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "StorageTestSupport.h"
#include "minigames/storage/StorageMiniGameData.h"

namespace tobrins::minigames::storage {
namespace {

using common::Int2;
using config::UniversalRewardType;
using platform::numeric::BigInteger;
using test_support::StoragePrize;

class StorageTapTest : public ::testing::Test, public test_support::StorageGameFixture {
protected:
    StorageTapTest() {
        config.Columns = 2;
        config.Rows = 2;
    }

    std::int64_t jettonsOnDisk = 0;
    std::int64_t gemsOnDisk = 0;
    int opened = 0;
    platform::reactive::Disposable openedSubscription =
        stateChanged.StorageElementOpened().Subscribe([this](const platform::reactive::Unit&) { ++opened; });
};

TEST_F(StorageTapTest, TooFewJettonsShowsTheLabelAndChangesNothing) {
    StorageMiniGame& game = ShownGame();
    jettons.Set(9);
    const int savesBefore = saves;
    for (const bool openFirst : {false, true}) {
        if (openFirst) {
            // An open element with too few jettons shows the label too.
            const_cast<StorageMiniGameData&>(game.Data()).Field.SetOpened({0, 0});
        }
        RunToEnd(game.OnElementClicked(0, 0));
    }
    EXPECT_EQ(visualiser.section.notEnoughLabels, 2);
    EXPECT_EQ(visualiser.sounds,
              (std::vector<StorageMiniGameSound>(2, StorageMiniGameSound::JettonsNotEnough)));
    EXPECT_EQ(jettons.Value(), 9);
    EXPECT_EQ(saves, savesBefore);
    EXPECT_EQ(opened, 0);
    EXPECT_FALSE(game.NeedsInputBlock().Value());
}

TEST_F(StorageTapTest, TapOnAnOpenElementOrWhileBlockedDoesNothing) {
    StorageMiniGame& game = ShownGame();
    jettons.Set(100);
    const_cast<StorageMiniGameData&>(game.Data()).Field.SetOpened({1, 1});
    RunToEnd(game.OnElementClicked(1, 1));
    game.SetIsInputBlocked(true);
    RunToEnd(game.OnElementClicked(0, 0));
    EXPECT_EQ(jettons.Value(), 100);
    EXPECT_EQ(opened, 0);
    EXPECT_TRUE(visualiser.sounds.empty());
    EXPECT_FALSE(game.Data().Field.IsOpen({0, 0}));
}

TEST_F(StorageTapTest, AcceptedTapPaysSavesThenAnimatesThenShowsPopups) {
    StorageMiniGame& game = ShownGame();
    jettons.Set(10);  // exactly the price
    const int savesBefore = saves;
    // What the disk holds when the animations start.
    std::string savedAtAnimation;
    std::int64_t gemsAtSave = -1;
    std::int64_t jettonsAtSave = -1;
    onSave = [&] {
        gemsAtSave = gems;
        jettonsAtSave = jettons.Value();
    };
    bool blockedDuringAnimation = false;
    visualiser.onOpenAnimations = [&] {
        savedAtAnimation = record.ReadOnly().JsonData().value_or("");
        blockedDuringAnimation = game.NeedsInputBlock().Value();
        EXPECT_TRUE(popups.shown.empty()) << "popups come after the animations";
    };
    RunToEnd(game.OnElementClicked(0, 1));

    EXPECT_EQ(jettons.Value(), 0);
    EXPECT_EQ(gems, 5);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(saves, savesBefore + 1);
    EXPECT_EQ(gemsAtSave, 5);
    EXPECT_EQ(jettonsAtSave, 0);
    EXPECT_TRUE(ReadStorageMiniGameData(savedAtAnimation).Field.IsOpen({0, 1}));
    EXPECT_TRUE(blockedDuringAnimation);
    EXPECT_FALSE(game.NeedsInputBlock().Value());
    EXPECT_EQ(visualiser.flights, (std::vector<Int2>{{0, 1}}));
    ASSERT_EQ(visualiser.section.counterAnimations.size(), 1u);
    EXPECT_EQ(visualiser.section.counterAnimations[0].second, BigInteger(-10));
    EXPECT_EQ(visualiser.sounds,
              (std::vector<StorageMiniGameSound>{StorageMiniGameSound::JettonsSpent,
                                                 StorageMiniGameSound::StorageMiniGameTap}));
    EXPECT_EQ(popups.shown, std::vector<std::string>{"items"});
    EXPECT_EQ(visualiser.ultimateWindows, 0);
}

TEST_F(StorageTapTest, TapIsNeverSplitBetweenThePriceAndTheSave) {
    // At every step of a tap that can wait, what a crash would leave on disk is one whole state:
    // either the tap before it (nothing taken, nothing paid, the element closed) or all of it.
    StorageMiniGame& game = ShownGame();
    jettons.Set(30);
    struct Seen {
        std::int64_t jettons;
        std::int64_t gems;
        bool openOnDisk;
    };
    std::vector<Seen> atWaits;
    const auto look = [&] {
        const std::optional<std::string>& json = record.ReadOnly().JsonData();
        atWaits.push_back(
            {jettonsOnDisk, gemsOnDisk, json && ReadStorageMiniGameData(*json).Field.IsOpen({1, 0})});
    };
    onSave = [&] {
        jettonsOnDisk = jettons.Value();
        gemsOnDisk = gems;
    };
    jettonsOnDisk = 30;
    visualiser.onFlight = look;
    visualiser.onOpenAnimations = look;
    RunToEnd(game.OnElementClicked(1, 0));
    ASSERT_EQ(atWaits.size(), 2u);
    EXPECT_EQ(atWaits[0].jettons, 30);
    EXPECT_EQ(atWaits[0].gems, 0);
    EXPECT_FALSE(atWaits[0].openOnDisk);
    EXPECT_EQ(atWaits[1].jettons, 20);
    EXPECT_EQ(atWaits[1].gems, 5);
    EXPECT_TRUE(atWaits[1].openOnDisk);

    // Jettons spent elsewhere while the icons flew: the tap takes nothing and opens nothing.
    visualiser.onFlight = [&] { jettons.Set(3); };
    RunToEnd(game.OnElementClicked(1, 1));
    EXPECT_EQ(jettons.Value(), 3);
    EXPECT_FALSE(game.Data().Field.IsOpen({1, 1}));
    EXPECT_FALSE(game.NeedsInputBlock().Value());
}

TEST_F(StorageTapTest, UltimateFromABoosterShowsTheWindowAndTheLastElementRenewsTheField) {
    config.BasicPrizes.clear();
    config.BasicPrizes.push_back(StoragePrize(2, UniversalRewardType::DynamiteBundle, "1", "1"));
    config.UltimatePrizeDropFormula = "once:1";
    StorageMiniGame& game = ShownGame();
    jettons.Set(10);
    // The chance is 1 until the ultimate prize was won on the field, then 0; each opening draws
    // its ultimate roll, then its prize.
    randoms = {1.0, 0.0,   // (0, 0): not ultimate, a bundle -> (1, 0), (0, 1)
               0.0,        // (1, 0): ultimate (chance 1)
               0.5, 0.0,   // (0, 1): chance now 0, a bundle -> (1, 1), (0, 0) open
               0.5, 0.0};  // (1, 1): a bundle, all around open
    RunToEnd(game.OnElementClicked(0, 0));
    Pump(5);
    EXPECT_EQ(visualiser.ultimateWindows, 1);
    EXPECT_EQ(opened, 1) << "one event per paid tap, none for the booster's openings";
    EXPECT_EQ(chests, std::vector<std::string>{"mini_chest"});
    EXPECT_EQ(popups.shown, std::vector<std::string>{"chest"});
    // Every element was open: the new-field sequence ran by itself.
    EXPECT_EQ(visualiser.fieldEnds, 1);
    EXPECT_EQ(game.Data().FieldId, 2);
    EXPECT_FALSE(game.Data().Field.IsAllOpened());
    EXPECT_EQ(events.newFields, std::vector<std::int32_t>{2});
    EXPECT_EQ(visualiser.shows, 2);
    EXPECT_FALSE(game.NeedsInputBlock().Value());
}

}  // namespace
}  // namespace tobrins::minigames::storage
