/*
 * Drives a gift through its states by pushing events into the controller: elapsed promotion days
 * activate it, clock ticks end it, a closed promotion makes it claimable or ends it, and Issue
 * pays it out. The fixture stands in for the controller's surroundings with lambdas over its own
 * fields and with three subjects, so a test sets a field, fires a subject and reads the result at
 * once. Gift states live in the user data container, which tests also write directly to start from
 * a chosen state. Payments, popups and published events are recorded in vectors for the checks.
 */
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "common/ServerTime.h"
#include "meta/gift/GiftController.h"
#include "platform/json/Json.h"
#include "platform/reactive/Subject.h"
#include "state/GlobalConfigContainer.h"
#include "state/GlobalUserDataContainer.h"
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"
#include "userdata/GiftUserData.h"
#include "userdata/SaverTestSupport.h"

namespace tobrins::meta::gift {
namespace {

using platform::numeric::BigInteger;
using userdata::GiftState;

constexpr std::int64_t kGiftStart = 1'750'000'000;

config::ContentConfig GiftContent(config::UniversalRewardType type, const char* amount) {
    config::ContentConfig content;
    content.RewardType = type;
    content.Amount = amount;
    return content;
}

// Builds a gift whose content has two Gem lines around an Elixir line, so a payout has to add 50
// and 25 under one key while keeping 7 apart. The timer is in seconds, and the formula is the one
// string the fixture's evaluator accepts.
config::GiftConfig Gift(const char* id, const char* promotion, std::int64_t timer, bool once = false) {
    config::GiftConfig gift;
    gift.Id = id;
    gift.PromoId = promotion;
    gift.TimerDuration = timer;
    gift.CanOnlyBeActivatedOnce = once;
    gift.PromoDaysElapsedFormula = "day >= 2";
    gift.Content = {GiftContent(config::UniversalRewardType::Gem, "50"),
                    GiftContent(config::UniversalRewardType::Elixir, "7"),
                    GiftContent(config::UniversalRewardType::Gem, "25")};
    return gift;
}

class GiftControllerTest : public userdata::test_support::SaverFixture {
protected:
    GiftControllerTest() {
        // Starts the log empty, so a later search of it sees nothing written while the members
        // were being built.
        log_.Clear();
        common::ServerTime::SetCurrentUtcSource([this] { return now; });
        // Two gifts share promo1 and differ in the activate-once flag; the third hangs on promo2
        // and shows that events of one promotion leave another's gifts alone.
        configs.insert_or_assign("gift7", Gift("gift7", "promo1", 3600));
        configs.insert_or_assign("once", Gift("once", "promo1", 3600, true));
        configs.insert_or_assign("other", Gift("other", "promo2", 3600));
        controller.Initialize();
        updated = events.Updated().Subscribe(
            [this](const std::pair<std::string, GiftState>& change) { changes.push_back(change); });
        timerEnded = events.TimerEnded().Subscribe([this](const std::string& id) { ended.push_back(id); });
        received = events.RewardsReceived().Subscribe(
            [this](const std::pair<std::string, GiftControllerEvents::ReceivedRewards>& paid) {
                payouts.push_back(paid);
            });
    }
    // The subscriptions and the controller are released first, while the subjects and vectors they
    // use still exist. The clock source captures this fixture, so it is replaced before the fields
    // are destroyed.
    ~GiftControllerTest() override {
        updated.Dispose();
        timerEnded.Dispose();
        received.Dispose();
        controller.Dispose();
        common::ServerTime::SetCurrentUtcSource({});
    }

    // Reads the state from memory and gives None for a gift with no record. The cast is there
    // because this helper is const while the container is used through a non-const reference.
    GiftState StateOf(const std::string& id) const {
        return const_cast<state::UserDataContainer&>(mode).GiftData().ReadOnly().GetState(id);
    }
    // Writes the record directly, bypassing the controller's rules. An existing record is
    // replaced, and the start is the current fixture time, so a stored running gift has its whole
    // duration ahead.
    void Store(const std::string& id, GiftState state) {
        userdata::GiftData gift;
        gift.Id = id;
        gift.StartTimestamp = now;
        gift.State = state;
        mode.GiftData().ReadWrite().Data.insert_or_assign(id, gift);
    }
    // The gift's state in "giftData.json" as it is on the disk; none when the file is not there.
    std::optional<std::int64_t> StateOnDisk(const std::string& id) const {
        const std::optional<std::string> text = Read(MainFile("giftData.json"));
        if (!text) {
            return std::nullopt;
        }
        const platform::json::Value record = platform::json::Parse(*text);
        const platform::json::Value* data = record.Find("data");
        // Each step down guards against a missing key, so a gift not yet saved gives an empty
        // result just as a missing file does.
        const platform::json::Value* gift = data != nullptr ? data->Find(id) : nullptr;
        const platform::json::Value* state = gift != nullptr ? gift->Find("state") : nullptr;
        return state != nullptr ? std::optional(state->AsInt64()) : std::nullopt;
    }

    std::int64_t now = kGiftStart;
    config::GiftConfigs configs;
    std::int32_t activePromotions = 1;
    bool vip = false;
    std::map<std::string, std::int32_t> closedReasons;
    std::vector<std::string> paid;
    std::vector<std::string> presented;
    std::optional<std::int64_t> onDiskWhenPresented;
    platform::reactive::Subject<std::pair<std::string, std::int32_t>> daysElapsed;
    platform::reactive::Subject<std::string> promotionClosed;
    platform::reactive::Subject<platform::reactive::Unit> seconds;

    // Members are constructed in declaration order: the containers come before the mode container
    // that takes them, and the subjects, the mode container and the events come before the
    // controller that is given them.
    state::SpecificConfigContainer modeConfigs;
    state::GlobalConfigContainer globalConfigs;
    state::GlobalUserDataContainer global{saver_, "1.0.0"};
    state::UserDataContainer mode{modeConfigs, saver_, global, globalConfigs};
    GiftControllerEvents events;
    GiftController controller{
        GiftControllerSources{
            [this] { return &configs; }, [this] { return vip; }, [this] { return activePromotions; },
            [this](const std::string& id) -> std::optional<std::int32_t> {
                // An empty result means the promotion is not among the closed ones, which the
                // controller has to tell apart from a promotion closed for some reason.
                const auto found = closedReasons.find(id);
                return found != closedReasons.end() ? std::optional(found->second) : std::nullopt;
            },
            [](const std::string& formula, std::int32_t days) { return formula == "day >= 2" && days >= 2; },
            daysElapsed, promotionClosed, seconds,
            [this](const config::ContentConfig& content) {
                // Throws before the amount is recorded, so a failed line leaves no trace in the
                // paid list. The other lines return a key and an amount, which the controller sums
                // by key.
                if (content.Amount == std::optional<std::string>("broken")) {
                    throw std::runtime_error("the formula fails");
                }
                paid.push_back(*content.Amount);
                const char* type = content.RewardType == config::UniversalRewardType::Gem ? "gem" : "elixir";
                return std::pair<std::string, BigInteger>{type, BigInteger::Parse(*content.Amount)};
            },
            [this](const std::string& id) {
                presented.push_back(id);
                // Reads the file at the very moment the popups are asked for; a read after Issue
                // returned could not tell whether saving came first. The returned task is already
                // finished, so the tests need no frames to complete a claim.
                onDiskWhenPresented = StateOnDisk(id);
                return platform::task::Task<>::FromResult();
            }},
        mode.GiftData(), events};
    std::vector<std::pair<std::string, GiftState>> changes;
    std::vector<std::string> ended;
    std::vector<std::pair<std::string, GiftControllerEvents::ReceivedRewards>> payouts;
    platform::reactive::Disposable updated;
    platform::reactive::Disposable timerEnded;
    platform::reactive::Disposable received;
};

// A gift activates on its promotion's days event only while that is the one standard promotion
// running and the player never had the VIP subscription.
TEST_F(GiftControllerTest, GiftsActivateOnTheirPromotionsDaysWithOneStandardPromotionAndNoVip) {
    struct Case {
        const char* name;
        std::int32_t days;
        std::int32_t active;
        bool vip;
        GiftState expected;
    };
    // Each refusal breaks one condition: day 1 fails the formula, two running promotions fail the
    // count, and the VIP case uses day 3 so that the subscription alone stops it.
    const std::vector<Case> cases{
        {"too early", 1, 1, false, GiftState::None},
        {"on the day", 2, 1, false, GiftState::Activated},
        {"two promotions running", 2, 2, false, GiftState::None},
        {"a VIP player", 3, 1, true, GiftState::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A gift left activated by an earlier case would hide a refusal, so each case starts with
        // no records.
        mode.GiftData().ReadWrite().Data.clear();
        activePromotions = c.active;
        vip = c.vip;
        daysElapsed.OnNext({"promo1", c.days});
        EXPECT_EQ(StateOf("gift7"), c.expected);
        EXPECT_EQ(StateOf("other"), GiftState::None) << "another promotion's gift";
        if (c.expected == GiftState::Activated) {
            EXPECT_EQ(mode.GiftData().ReadOnly().GiftsData().at("gift7").StartTimestamp, kGiftStart);
        }
    }
}

TEST_F(GiftControllerTest, ARunningGiftEndsAtItsTimeAndAnActivateOnceGiftNeverComesBack) {
    daysElapsed.OnNext({"promo1", 2});
    ASSERT_EQ(StateOf("gift7"), GiftState::Activated);
    ASSERT_EQ(StateOf("once"), GiftState::Activated);
    // The gift started at kGiftStart with 3600 seconds to run, so this tick falls exactly on its
    // end; it stops one second later.
    now = kGiftStart + 3600;
    seconds.OnNext({});
    EXPECT_TRUE(ended.empty()) << "the end second itself still runs";
    now = kGiftStart + 3601;
    seconds.OnNext({});
    // The second tick at the same moment must not report the end again, which is why the list
    // below holds each id once.
    seconds.OnNext({});
    EXPECT_EQ(ended, (std::vector<std::string>{"gift7", "once"}));
    EXPECT_EQ(StateOf("gift7"), GiftState::Deactivated);

    daysElapsed.OnNext({"promo1", 3});
    EXPECT_EQ(StateOf("gift7"), GiftState::Activated) << "a new run";
    // The new run counts from the current time, not from the first start. The activate-once gift
    // is held back by its Deactivated record.
    EXPECT_EQ(mode.GiftData().ReadOnly().GiftsData().at("gift7").StartTimestamp, kGiftStart + 3601);
    EXPECT_EQ(StateOf("once"), GiftState::Deactivated);
}

TEST_F(GiftControllerTest, AClosedPromotionMakesItsRunningGiftsClaimableOrEndsThem) {
    struct Case {
        const char* name;
        std::optional<std::int32_t> reason;
        GiftState expected;
    };
    const std::vector<Case> cases{
        {"bought", GiftController::PromotionCloseReasonBought, GiftState::ReadyForIssue},
        {"timed out", 1, GiftState::Deactivated},
        {"not among the closed ones", std::nullopt, GiftState::Activated}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both gifts are put back to running for each case, since the previous one may have moved
        // gift7 to another state.
        Store("gift7", GiftState::Activated);
        Store("other", GiftState::Activated);
        closedReasons.clear();
        if (c.reason) {
            closedReasons["promo1"] = *c.reason;
        }
        promotionClosed.OnNext("promo1");
        EXPECT_EQ(StateOf("gift7"), c.expected);
        EXPECT_EQ(StateOf("other"), GiftState::Activated);
    }
    // A claimable gift has no end.
    Store("gift7", GiftState::ReadyForIssue);
    // Far beyond the 3600 second duration, so a timer check that ignored the state would end the
    // gift here.
    now += 100000;
    seconds.OnNext({});
    EXPECT_EQ(StateOf("gift7"), GiftState::ReadyForIssue);
}

TEST_F(GiftControllerTest, IssuePaysOnlyAGiftReadyForIssue) {
    for (const GiftState state :
         {GiftState::None, GiftState::Activated, GiftState::Deactivated, GiftState::Issued}) {
        SCOPED_TRACE(static_cast<int>(state));
        // None is expressed by having no record at all, so this case also covers claiming an
        // unknown gift. A refused claim leaves the state as it was.
        if (state == GiftState::None) {
            mode.GiftData().ReadWrite().Data.clear();
        } else {
            Store("gift7", state);
        }
        controller.Issue("gift7").Forget();
        EXPECT_TRUE(paid.empty());
        EXPECT_TRUE(payouts.empty());
        EXPECT_EQ(StateOf("gift7"), state);
    }
}

// The claim credits every line (two of one kind summed, a failing one logged and skipped), and is
// marked and on the disk before its popups are shown; a second claim pays nothing.
TEST_F(GiftControllerTest, IssuePaysEachLineOnceAndIsSavedBeforeItIsShown) {
    // The failing line goes second, between 50 and 7, so the lines after it prove that the payout
    // carries on. The controller reads the config through a pointer, so this change after
    // Initialize still counts.
    configs.at("gift7").Content.insert(configs.at("gift7").Content.begin() + 1,
                                       GiftContent(config::UniversalRewardType::Coin, "broken"));
    Store("gift7", GiftState::ReadyForIssue);
    controller.Issue("gift7").Forget();
    EXPECT_EQ(paid, (std::vector<std::string>{"50", "7", "25"}));
    ASSERT_EQ(payouts.size(), 1u);
    EXPECT_EQ(payouts[0].first, "gift7");
    // The two Gem lines arrive as one sum, 50 + 25 = 75, in a single payout event.
    EXPECT_EQ(payouts[0].second.at("gem"), BigInteger(75));
    EXPECT_EQ(payouts[0].second.at("elixir"), BigInteger(7));
    EXPECT_TRUE(log_.Contains("could not be paid"));
    EXPECT_EQ(StateOf("gift7"), GiftState::Issued);
    EXPECT_EQ(presented, std::vector<std::string>{"gift7"});
    EXPECT_EQ(onDiskWhenPresented, std::optional<std::int64_t>(4)) << "issued on the disk before the popups";

    // The gift is now Issued, so the counts stay at three paid lines and one payout.
    controller.Issue("gift7").Forget();
    EXPECT_EQ(paid.size(), 3u);
    EXPECT_EQ(payouts.size(), 1u);
}

}  // namespace
}  // namespace tobrins::meta::gift
