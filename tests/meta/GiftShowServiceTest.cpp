/*
 * Checks when a gift popup is opened: on entering the game, after a skipped ad, or on direct
 * request. The service asks lambdas whether the main game is on and whether the moment is quiet,
 * and waits frame by frame until it is. Opened popups are recorded with their source, and gifts
 * are stored straight into the user data. A show that has to wait moves on only when the test runs
 * frames, while one in a quiet moment opens within the call.
 */
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "common/ServerTime.h"
#include "meta/gift/GiftShowService.h"
#include "platform/reactive/Subject.h"
#include "platform/task/Waits.h"
#include "state/GlobalConfigContainer.h"
#include "state/GlobalUserDataContainer.h"
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"
#include "userdata/GiftUserData.h"
#include "userdata/SaverTestSupport.h"

namespace tobrins::meta::gift {
namespace {

using userdata::GiftState;

constexpr std::int64_t kShowStart = 1'750'000'000;

class GiftShowServiceTest : public userdata::test_support::SaverFixture {
protected:
    GiftShowServiceTest() {
        common::ServerTime::SetCurrentUtcSource([this] { return now; });
    }
    ~GiftShowServiceTest() override { common::ServerTime::SetCurrentUtcSource({}); }

    // The start defaults to the fixture's initial time, so a test can measure a gift's age simply
    // by moving the clock.
    void Store(const std::string& id, GiftState state, std::int64_t start = kShowStart) {
        userdata::GiftData gift;
        gift.Id = id;
        gift.StartTimestamp = start;
        gift.State = state;
        mode.GiftData().ReadWrite().Data.insert_or_assign(id, gift);
    }

    std::int64_t now = kShowStart;
    bool mainMode = true;
    bool quiet = true;
    std::vector<std::pair<std::string, OpeningSourceType>> opened;
    platform::reactive::Subject<platform::reactive::Unit> adSkipped;

    // The service is declared last because it takes the gift data of the mode container, which in
    // turn is built from the three containers above it.
    state::SpecificConfigContainer modeConfigs;
    state::GlobalConfigContainer globalConfigs;
    state::GlobalUserDataContainer global{saver_, "1.0.0"};
    state::UserDataContainer mode{modeConfigs, saver_, global, globalConfigs};
    GiftShowService service{
        GiftShowServiceSources{
            [this] { return mainMode; }, [this] { return quiet; }, [] { return platform::task::NextFrame(); },
            [this](const std::string& id, OpeningSourceType source) { opened.emplace_back(id, source); },
            [] { return std::int64_t{100}; }, adSkipped},
        mode.GiftData()};
};

// The entry popup offers the first gift that runs or waits to be taken, in the main game only.
TEST_F(GiftShowServiceTest, TheGameEntryOffersTheFirstShownGiftInTheMainGame) {
    struct Case {
        const char* name;
        bool main;
        std::vector<std::pair<const char*, GiftState>> gifts;
        const char* expected;
    };
    // In the third case the ended gift is passed over and b wins over c by position, although b
    // waits to be taken and c is running. The last case has a running gift, so the mode alone
    // keeps the popup away.
    const std::vector<Case> cases{
        {"no gift", true, {}, nullptr},
        {"only ended and issued ones",
         true,
         {{"a", GiftState::Deactivated}, {"b", GiftState::Issued}},
         nullptr},
        {"the first shown one",
         true,
         {{"a", GiftState::Deactivated}, {"b", GiftState::ReadyForIssue}, {"c", GiftState::Activated}},
         "b"},
        {"a live event", false, {{"c", GiftState::Activated}}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mode.GiftData().ReadWrite().Data.clear();
        for (const auto& [id, state] : c.gifts) {
            Store(id, state);
        }
        mainMode = c.main;
        opened.clear();
        // Initialize makes the entry offer, so each case needs a service of its own. Its moment is
        // permanently quiet, and the popup is therefore expected without running a frame.
        GiftShowService fresh{
            GiftShowServiceSources{
                [this] { return mainMode; }, [] { return true; }, [] { return platform::task::NextFrame(); },
                [this](const std::string& id, OpeningSourceType source) { opened.emplace_back(id, source); },
                [] { return std::int64_t{100}; }, adSkipped},
            mode.GiftData()};
        fresh.Initialize();
        if (c.expected == nullptr) {
            EXPECT_TRUE(opened.empty());
        } else {
            ASSERT_EQ(opened.size(), 1u);
            EXPECT_EQ(opened[0].first, c.expected);
            EXPECT_EQ(opened[0].second, OpeningSourceType::ToGamePopup);
        }
        // The skipped-ad subject outlives this service and is shared with the next case, so the
        // service is shut down before it goes.
        fresh.Dispose();
    }
}

TEST_F(GiftShowServiceTest, ADeclinedAdOffersAGiftThatHasRunLongEnough) {
    Store("gift7", GiftState::Activated);
    service.Initialize();
    // Initialize has already offered gift7 as the entry popup; dropping that record leaves only
    // what the skipped ad opens.
    opened.clear();
    now = kShowStart + 99;
    adSkipped.OnNext({});
    EXPECT_TRUE(opened.empty()) << "99 seconds after the start";
    // The threshold source returns 100 seconds and the limit is inclusive: an age of 99 is refused
    // and 100 is enough.
    now = kShowStart + 100;
    adSkipped.OnNext({});
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], std::make_pair(std::string("gift7"), OpeningSourceType::Trigger));
    service.Dispose();
}

// A show waits for a quiet moment; a second request meanwhile is dropped.
TEST_F(GiftShowServiceTest, AShowWaitsUntilNoOtherPopupIsOpenAndOnlyOneWaits) {
    quiet = false;
    service.ShowGiftPopup("gift7", OpeningSourceType::Hud).Forget();
    // The first request is still waiting, so this one is discarded rather than queued; gift7 is
    // the single popup once the moment turns quiet.
    service.ShowGiftPopup("other", OpeningSourceType::Hud).Forget();
    RunFrames(5);
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(service.IsShowPending());
    quiet = true;
    RunFrames(2);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].first, "gift7");
    // The pending mark has to clear after opening, or later requests would be dropped as well.
    EXPECT_FALSE(service.IsShowPending());
}

TEST_F(GiftShowServiceTest, AShowStillWaitingWhenTheServiceGoesOpensNothing) {
    quiet = false;
    {
        // The inner scope destroys the service while its show still waits, with no Dispose call,
        // so destruction alone has to stop the wait. The lambdas record into the fixture, which
        // lives on, so a late popup would be noticed.
        GiftShowService shortLived{
            GiftShowServiceSources{
                [] { return true; }, [this] { return quiet; }, [] { return platform::task::NextFrame(); },
                [this](const std::string& id, OpeningSourceType source) { opened.emplace_back(id, source); },
                [] { return std::int64_t{100}; }, adSkipped},
            mode.GiftData()};
        shortLived.ShowGiftPopup("gift7", OpeningSourceType::Hud).Forget();
        RunFrames(2);
    }
    // The moment turns quiet only after the service is gone, and the frames that follow give a
    // surviving wait its chance to open something.
    quiet = true;
    RunFrames(3);
    EXPECT_TRUE(opened.empty());
}

}  // namespace
}  // namespace tobrins::meta::gift
