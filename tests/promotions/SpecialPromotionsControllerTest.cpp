/*
 * Drives a real special promotions controller through subjects that stand in for triggers,
 * seconds, level entries and config reloads, with a clock the tests move by hand. A trigger writes
 * the started promotion to the user record at once, while its announcement waits for the popups to
 * close. The tests therefore compare two views: the active and closed records, and the ids
 * collected from the controller's signals. Configs have to be added before the first use of the
 * controller, or applied again by hand afterwards.
 */
#include "promotions/SpecialPromotionsController.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "common/ServerTime.h"
#include "platform/log/LogLevel.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/reactive/Subject.h"
#include "platform/task/TaskCompletionSource.h"
#include "promotions/PromotionControllerTestSupport.h"
#include "promotions/PromotionSegmentationController.h"
#include "userdata/DetachedUserDataProxy.h"
#include "userdata/IStatisticsDataProvider.h"

namespace tobrins::promotions {
namespace {

using common::PromotionTriggerType;
using platform::log::LogLevel;
using platform::reactive::Unit;
using test_support::Pair;

constexpr std::int64_t SpecialStart = 1'700'000'000;

// The field is public so that a test can change the statistics directly while the controller reads
// the same object through the interface.
class MemoryStatistics final : public userdata::IStatisticsDataProvider {
public:
    userdata::IUserDataProxy<userdata::StatisticsData>& Statistics() override { return statistics; }
    userdata::DetachedUserDataProxy<userdata::StatisticsData> statistics;
};

// A special controller over an in-memory record on a fixed clock. Popups are open while `popups_`
// holds an unfinished source.
class SpecialHarness {
public:
    // The clock source is global and reads `now_` at each call, so assigning `now_` moves time at
    // once. The harness created last owns the clock.
    SpecialHarness() {
        common::ServerTime::SetCurrentUtcSource([this] { return now_; });
    }
    // The clock and the signal callbacks hold `this`, so a copy would leave them pointing at the
    // wrong harness.
    SpecialHarness(const SpecialHarness&) = delete;
    SpecialHarness& operator=(const SpecialHarness&) = delete;
    // The clock source is cleared because its lambda would otherwise outlive the harness it points
    // to. `controller_` is tested first, since a harness whose controller was never asked for has
    // none.
    virtual ~SpecialHarness() {
        if (controller_) {
            controller_->Dispose();
        }
        common::ServerTime::SetCurrentUtcSource({});
    }

    // Returns the config so that a test can set further fields in the same statement. They reach
    // the controller with the next `Apply`.
    PromotionParametersConfig& AddSpecial(const std::string& id) {
        auto& config = builder_.Add(id);
        config.Type = PromotionType::Special;
        return config;
    }

    // Creates the controller on first use, which leaves a test time to add its configs. `Apply`
    // runs only on that first call, so later changes to the builder need their own.
    SpecialPromotionsController& Controller() {
        if (!controller_) {
            builder_.Apply();
            controller_ = std::make_unique<SpecialPromotionsController>(
                configs_, promotions_, segmentation_, statistics_,
                SpecialPromotionsController::Sources{
                    triggers_.AsObservable(), seconds_.AsObservable(), newLevel_.AsObservable(),
                    managerReady_.AsObservable(), balanceReloaded_.AsObservable(),
                    [this] {
                        // Without open popups the task is already finished, so a start is
                        // announced before `Fire` returns. Otherwise the announcement hangs on the
                        // source that `CloseAllPopups` completes.
                        return popups_.has_value() ? popups_->Task() : platform::task::Task<>::FromResult();
                    },
                    [] { return std::string("2.40.0"); }});
            // Subscribed ahead of `Initialize`, so that a signal sent during initialization would
            // be recorded too.
            controller_->SpecialPromotionActivated().Subscribe(
                [this](const std::pair<std::string, std::string>& ids) { activated_.push_back(ids.first); });
            controller_->SpecialPromotionClosed().Subscribe(
                [this](const std::string& id) { closed_.push_back(id); });
            controller_->SpecialPromotionRepeatPopup().Subscribe(
                [this](const std::string& id) { repeated_.push_back(id); });
            controller_->Initialize();
        }
        return *controller_;
    }

    // The controller is created first, because a trigger sent before it has subscribed would reach
    // nobody.
    void Fire(PromotionTriggerType type = PromotionTriggerType::Level) {
        Controller();
        triggers_.OnNext(Pair(type));
    }
    void OpenPopup() { popups_.emplace(); }
    // Needs an earlier `OpenPopup`. The source is moved out and `popups_` emptied before
    // completion, so code resumed by the completion already finds no popups open.
    void CloseAllPopups() {
        auto popups = std::move(*popups_);
        popups_.reset();
        popups.TrySetResult();
    }

    // Reads the stored record, which can hold a promotion that `activated_` does not list yet.
    bool Active(const std::string& id) const {
        return promotions_.ReadOnly().ActiveSpecialPromotions().contains(id);
    }
    bool Closed(const std::string& id) const {
        return promotions_.ReadOnly().ClosedSpecialPromotions().contains(id);
    }

    std::int64_t now_ = SpecialStart;
    PromotionModeConfigs configs_;
    // Members are built in declaration order: the builder and the segmentation take `configs_`, so
    // they must stay below it.
    test_support::ConfigBuilder builder_{configs_};
    userdata::DetachedUserDataProxy<PromotionsData> promotions_;
    userdata::DetachedUserDataProxy<PromotionSegmentationData> segmentationData_;
    // The criteria check accepts everyone, so payment criteria never decide the outcome of these
    // tests.
    PromotionSegmentationController segmentation_{segmentationData_, configs_,
                                                  [](const CriteriaArray&) { return true; }};
    MemoryStatistics statistics_;
    platform::reactive::Subject<PromotionTriggerPair> triggers_;
    platform::reactive::Subject<Unit> seconds_;
    platform::reactive::Subject<Unit> newLevel_;
    platform::reactive::Subject<Unit> managerReady_;
    platform::reactive::Subject<Unit> balanceReloaded_;
    std::optional<platform::task::TaskCompletionSource<>> popups_;

    std::vector<std::string> activated_;
    std::vector<std::string> closed_;
    std::vector<std::string> repeated_;
    platform::log::ScopedLogCapture log_;

private:
    // Declared last and so destroyed first, while the configs, records and subjects it was given
    // still exist.
    std::unique_ptr<SpecialPromotionsController> controller_;
};

class SpecialPromotionsControllerTest : public ::testing::Test, public SpecialHarness {};

// Each trigger starts at most one promotion, the first in config order that is neither active nor
// closed. The first `Fire` gives "special_a", the second "special_b", and the third finds nothing,
// since the standard promotion is not this controller's to start.
TEST_F(SpecialPromotionsControllerTest, TheFirstFittingConfigStartsOnceAndNeverAgainAfterItClosed) {
    AddSpecial("special_a").TimerDuration = 30;
    AddSpecial("special_b");
    builder_.Add("standard");

    Fire();
    EXPECT_EQ(activated_, std::vector<std::string>{"special_a"});
    const auto& entry = promotions_.ReadOnly().ActiveSpecialPromotions().at("special_a");
    EXPECT_EQ(entry.StartPromotionTimestamp, SpecialStart);
    EXPECT_EQ(entry.EndPromotionTimestamp, SpecialStart + 30);
    EXPECT_EQ(entry.Version, "2.40.0");
    EXPECT_EQ(entry.CountEnteringOnLevelWithThisPromo, 0);
    EXPECT_TRUE(
        log_.Contains("Promotion activated. Id: special_a; Trigger: Level; Trigger Value: FakeTrigger { }"));

    Fire();
    EXPECT_EQ(activated_, (std::vector<std::string>{"special_a", "special_b"}));

    // The end was written as start + 30, so at start + 31 the timer has run out.
    now_ = SpecialStart + 31;
    EXPECT_EQ(Controller().CheckActivatedPromotionsTimer(), std::vector<std::string>{"special_a"});
    EXPECT_TRUE(Closed("special_a"));
    EXPECT_EQ(promotions_.ReadOnly().ClosedSpecialPromotions().at("special_a").CloseReason,
              CloseReasonType::TimerEnded);
    // "special_b" was given no duration, so a tick of the clock leaves it running.
    seconds_.OnNext();
    EXPECT_TRUE(Active("special_b")) << "no end by time";

    Fire();
    EXPECT_EQ(activated_.size(), 2u) << "a closed special promotion never starts again";
    EXPECT_FALSE(Active("standard"));

    Controller().SetPromotionBought("special_b");
    EXPECT_EQ(promotions_.ReadOnly().ClosedSpecialPromotions().at("special_b").CloseReason,
              CloseReasonType::Bought);
    EXPECT_EQ(closed_, (std::vector<std::string>{"special_a", "special_b"}));
}

// Both starts wait on the same popups. By the time these close, "special_b" (end at start + 5,
// clock at start + 6) has expired, so each waiting announcement has to check again that its
// promotion is still active.
TEST_F(SpecialPromotionsControllerTest, AStartIsAnnouncedWhenThePopupsHaveClosedAndNotIfItClosedMeanwhile) {
    AddSpecial("special_a");
    AddSpecial("special_b").TimerDuration = 5;
    OpenPopup();
    Fire();
    Fire();
    EXPECT_TRUE(Active("special_a")) << "written before the wait";
    EXPECT_TRUE(Active("special_b"));
    EXPECT_TRUE(activated_.empty());

    // special_b runs out while the popups are still open.
    now_ = SpecialStart + 6;
    seconds_.OnNext();
    ASSERT_TRUE(Closed("special_b"));

    CloseAllPopups();
    EXPECT_EQ(activated_, std::vector<std::string>{"special_a"});
    EXPECT_FALSE(log_.Contains("Promotion activated. Id: special_b"));

    // Later level entries do not offer it either.
    newLevel_.OnNext();
    EXPECT_TRUE(std::find(repeated_.begin(), repeated_.end(), "special_b") == repeated_.end());
}

TEST_F(SpecialPromotionsControllerTest, AnAnnouncementWaitingAtDisposalIsWithdrawn) {
    AddSpecial("special_a");
    OpenPopup();
    Fire();
    // The harness calls `Dispose` again when it is destroyed, so a second call has to be harmless.
    Controller().Dispose();
    CloseAllPopups();
    EXPECT_TRUE(activated_.empty());
    EXPECT_TRUE(Active("special_a")) << "the start itself is kept";
}

// Walks six level entries for each period. Period 2 offers the promotion on entries 2, 4 and 6,
// period 0 never does, and -1 behaves like 1.
TEST_F(SpecialPromotionsControllerTest, LevelEntriesOfferItAgainEveryNthTime) {
    struct Case {
        std::int32_t period;
        std::vector<int> shownOnEntries;
    };
    for (const Case& c :
         {Case{2, {2, 4, 6}}, Case{1, {1, 2, 3, 4, 5, 6}}, Case{0, {}}, Case{-1, {1, 2, 3, 4, 5, 6}}}) {
        SCOPED_TRACE(c.period);
        // A fresh harness per case, so the entry count starts from zero. It also takes over the
        // global clock and clears it at the end of the loop body.
        SpecialHarness t;
        t.AddSpecial("special_a").CountToShowOnLevelStart = c.period;
        t.Fire();
        std::vector<int> shown;
        for (int entry = 1; entry <= 6; ++entry) {
            // The scene's first entry comes from the level manager, the others through the portal.
            (entry == 1 ? t.managerReady_ : t.newLevel_).OnNext();
            // A longer `repeated_` means that this entry brought an offer, so its number is noted.
            if (t.repeated_.size() > shown.size()) {
                shown.push_back(entry);
            }
        }
        EXPECT_EQ(shown, c.shownOnEntries);
        // Entries are counted whether or not they show anything: even period 0 ends at 6.
        EXPECT_EQ(t.promotions_.ReadOnly()
                      .ActiveSpecialPromotions()
                      .at("special_a")
                      .CountEnteringOnLevelWithThisPromo,
                  6);
    }

    AddSpecial("special_a").CountToShowOnLevelStart = 1;
    AddSpecial("special_b").CountToShowOnLevelStart = 1;
    // The harnesses in the loop have cleared the clock source, so this test's own clock is put
    // back before anything starts.
    common::ServerTime::SetCurrentUtcSource([this] { return now_; });
    Fire();
    Fire();
    newLevel_.OnNext();
    // Both promotions are due on each entry, yet only the first is offered.
    EXPECT_EQ(repeated_, std::vector<std::string>{"special_a"}) << "one promotion per entry";
}

TEST_F(SpecialPromotionsControllerTest,
       APromotionWhoseConfigVanishedIsDroppedWithoutARecordAndMayStartAgain) {
    AddSpecial("special_a");
    Fire();
    ASSERT_TRUE(Active("special_a"));

    builder_.Remove("special_a");
    // The controller exists already, so removing the config takes effect only through this call,
    // and the reload signal then makes the controller look at its active promotions again.
    builder_.Apply();
    balanceReloaded_.OnNext();
    EXPECT_FALSE(Active("special_a"));
    EXPECT_FALSE(Closed("special_a"));
    // The closing is signalled even though no closed record is written. The missing record is what
    // lets the same id start again below.
    EXPECT_EQ(closed_, std::vector<std::string>{"special_a"});
    EXPECT_TRUE(log_.Contains("Promotions with id special_a will be deleted from active promotions",
                              LogLevel::Warning));

    AddSpecial("special_a");
    builder_.Apply();
    Fire();
    EXPECT_EQ(activated_.size(), 2u);
}

// Campaign names match as parts of the source: "fb" is found in both "fb_summer" and "x_fb", and
// one match in the list is enough. Exclusion wins over inclusion, so "fb_summer" fails when "fb"
// is included and "summer" excluded.
TEST_F(SpecialPromotionsControllerTest, CampaignsArePartsOfTheSourceCampaign) {
    struct Case {
        std::vector<std::string> included;
        std::vector<std::string> excluded;
        std::string source;
        bool fits;
    };
    const std::vector<Case> cases = {
        {{}, {}, "", true},
        {{"fb"}, {}, "fb_summer", true},
        {{"fb"}, {}, "", false},
        {{"gg", "fb"}, {}, "x_fb", true},
        {{}, {"fb"}, "fb_summer", false},
        {{}, {"fb"}, "organic", true},
        {{}, {""}, "organic", false},
        {{"fb"}, {"summer"}, "fb_summer", false},
    };
    SpecialHarness t;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        PromotionParametersConfig config;
        config.IncludedCampaigns = c.included;
        config.ExcludedCampaigns = c.excluded;
        // Changed between calls on one controller, so the source campaign has to be read at each
        // check and not remembered from creation.
        t.statistics_.statistics.ReadWrite().SourceCampaign = c.source;
        EXPECT_EQ(t.Controller().IsFitByCampaign(config), c.fits);
    }
}

// Two triggers are needed to make both promotions active. Only the one with an icon name appears
// in the view, so being active is not enough.
TEST_F(SpecialPromotionsControllerTest, TheHudListsIconOffers) {
    AddSpecial("with_icon").IconName = "icon";
    AddSpecial("plain");
    Fire();
    Fire();
    const auto hud = Controller().SpecialPromotionToHudView();
    ASSERT_EQ(hud.size(), 1u);
    EXPECT_TRUE(hud.contains("with_icon"));
}

}  // namespace
}  // namespace tobrins::promotions
