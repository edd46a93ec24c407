/*
 * Checks how a level's list of parts becomes a track: which decorations line it, at which fragment
 * index each part begins, and which indices are active around a given one. The tests build parts
 * through small helpers, wrap them in a sequence and compare the lists returned by ListDecorations
 * and PlaceFragments. The remaining tests pass plain numbers to the position and range functions,
 * so they need no level.
 */
#include <gtest/gtest.h>

#include <vector>

#include "config/VudovoravObjectConfig.h"
#include "platform/log/ScopedLogCapture.h"
#include "vudovorav/VudovoravTrack.h"

namespace tobrins::vudovorav {
namespace {

using config::VudovoravObjectConfig;

// Fills in just the one kind and leaves the others unset. The size goes in unchecked, which lets a
// test pass zero, negative or huge values.
VudovoravObjectConfig Empty(int size) {
    VudovoravObjectConfig object;
    object.Empty.emplace().Size = size;
    return object;
}

VudovoravObjectConfig Heap(int size) {
    VudovoravObjectConfig object;
    object.Heap.emplace().Size = size;
    return object;
}

VudovoravObjectConfig Collector(int size) {
    VudovoravObjectConfig object;
    object.Collector.emplace().Size = size;
    return object;
}

TEST(VudovoravTrackTest, PartsOfSizesOneTwoOneLayFourDecorationsAndThreeFragments) {
    const std::vector<VudovoravObjectConfig> level{Empty(1), Heap(2), Collector(1)};
    const config::VudovoravObjectSequence parts(level);

    EXPECT_EQ(ListDecorations(parts),
              (std::vector<DecorationKind>{DecorationKind::LevelStart, DecorationKind::EmptySpace,
                                           DecorationKind::EmptySpace, DecorationKind::LevelFinish}));
    const std::vector<PlacedFragment> placed = PlaceFragments(parts);
    // ASSERT stops the test here on a wrong count, since the indexing below would otherwise read
    // past the end.
    ASSERT_EQ(placed.size(), 3u);
    EXPECT_EQ(placed[0].Kind, FragmentKind::Vudovorav);
    EXPECT_EQ(placed[0].FragmentIndex, 0);
    EXPECT_EQ(placed[1].Kind, FragmentKind::Heap);
    EXPECT_EQ(placed[1].FragmentIndex, 1);
    EXPECT_EQ(placed[2].Kind, FragmentKind::Collector);
    // A part's index is the sum of the sizes before it: 1 + 2 = 3 here, and the four decorations
    // are the full sum, 1 + 2 + 1.
    EXPECT_EQ(placed[2].FragmentIndex, 3);
}

TEST(VudovoravTrackTest, APlainEmptyPartBuildsTheVudovoravOnlyAtTheStartAndStillTakesItsFragments) {
    // One object with two kinds set counts as two parts, Empty first: with 3 fragments before it,
    // Empty takes 3 and 4, Vault takes 5, and the collector lands on 6.
    VudovoravObjectConfig emptyAndVault = Empty(2);
    emptyAndVault.Vault.emplace().Size = 1;
    const std::vector<VudovoravObjectConfig> level{Empty(1), Empty(2), emptyAndVault, Collector(1)};
    const std::vector<PlacedFragment> placed = PlaceFragments(config::VudovoravObjectSequence(level));

    std::vector<std::pair<FragmentKind, int>> seen;
    for (const PlacedFragment& fragment : placed) {
        seen.emplace_back(fragment.Kind, fragment.FragmentIndex);
    }
    EXPECT_EQ(seen, (std::vector<std::pair<FragmentKind, int>>{{FragmentKind::Vudovorav, 0},
                                                               {FragmentKind::None, 1},
                                                               {FragmentKind::None, 3},
                                                               {FragmentKind::Vault, 5},
                                                               {FragmentKind::Collector, 6}}));
}

TEST(VudovoravTrackTest, AShortTrackStillHasItsStartAndFinish) {
    // Start and finish are the minimum, so sizes 0 and 1 give the same two decorations as size 2.
    for (const int size : {0, 1, 2}) {
        SCOPED_TRACE(size);
        const std::vector<VudovoravObjectConfig> level{Empty(size)};
        EXPECT_EQ(ListDecorations(config::VudovoravObjectSequence(level)),
                  (std::vector<DecorationKind>{DecorationKind::LevelStart, DecorationKind::LevelFinish}));
    }
}

TEST(VudovoravTrackTest, APartSizeOutsideThePlausibleIsLoggedAndClamped) {
    platform::log::ScopedLogCapture capture;
    const std::vector<VudovoravObjectConfig> level{Empty(1), Heap(-4), Collector(1'000'000'000), Heap(1)};
    const std::vector<PlacedFragment> placed = PlaceFragments(config::VudovoravObjectSequence(level));

    ASSERT_EQ(placed.size(), 4u);
    // Heap(-4) is clamped to 0: it keeps its entry but takes no room, so the collector after it
    // also begins at 1.
    EXPECT_EQ(placed[2].FragmentIndex, 1);
    EXPECT_EQ(placed[3].FragmentIndex, 1 + MaxFragmentsPerPart);
    // Counted before ListDecorations runs below, so the two errors, one per bad size, come from
    // placing the fragments alone.
    EXPECT_EQ(capture.Count(platform::log::LogLevel::Error), 2u);
    EXPECT_EQ(ListDecorations(config::VudovoravObjectSequence(level)).size(),
              static_cast<std::size_t>(2 + MaxFragmentsPerPart));
}

TEST(VudovoravTrackTest, FragmentsStandAlongTheTrackAndTheVudovoravsFragmentRoundsHalvesToEven) {
    EXPECT_EQ(FragmentPosition(0), (platform::engine::Vector3{4.5f, 1.25f, 0.0f}));
    EXPECT_EQ(FragmentPosition(3), (platform::engine::Vector3{4.5f, 8.75f, 0.0f}));

    struct Case {
        float y;
        int index;
    };
    // The index is (y - 1.25) / 2.5 rounded, with ties going to the even number: 2.5 gives 0.5 and
    // so 0, 5.0 gives 1.5 and so 2, 7.5 gives 2.5 and so 2.
    for (const Case& c : {Case{1.25f, 0}, Case{2.4f, 0}, Case{2.5f, 0}, Case{2.6f, 1}, Case{5.0f, 2},
                          Case{7.5f, 2}, Case{0.0f, 0}, Case{-1.26f, -1}}) {
        SCOPED_TRACE(c.y);
        EXPECT_EQ(FragmentIndexAt(c.y), c.index);
    }
}

TEST(VudovoravTrackTest, DecorationsShowThreeBehindAndTwoAheadAndSpawnersWakeWithinThree) {
    std::vector<int> activeAtZero;
    std::vector<int> activeAtTen;
    for (int i = 0; i < 20; ++i) {
        if (IsDecorationActive(0, i)) {
            activeAtZero.push_back(i);
        }
        if (IsDecorationActive(10, i)) {
            activeAtTen.push_back(i);
        }
    }
    EXPECT_EQ(activeAtZero, (std::vector<int>{0, 1, 2}));
    // The window is lopsided, from 10 - 3 to 10 + 2; at 0 the part behind the start is simply
    // absent.
    EXPECT_EQ(activeAtTen, (std::vector<int>{7, 8, 9, 10, 11, 12}));

    // Reach is symmetric and inclusive: a distance of 3 either way counts, 4 does not.
    EXPECT_FALSE(IsWithinSpawnReach(7, 3));
    EXPECT_TRUE(IsWithinSpawnReach(7, 4));
    EXPECT_TRUE(IsWithinSpawnReach(7, 10));
    EXPECT_FALSE(IsWithinSpawnReach(7, 11));
    for (int spawner = 0; spawner <= 3; ++spawner) {
        EXPECT_TRUE(IsWithinSpawnReach(spawner, 0)) << spawner;
    }
}

}  // namespace
}  // namespace tobrins::vudovorav
