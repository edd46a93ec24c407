/*
 * Tests the mail events sent to analytics: screen opened, letter opened, reward taken and letter
 * delivered. MailEvents gets its surroundings as a set of sources, here lambdas over fixture
 * members, and asks them when something happens. A reward arrives as a letter id on a subject, the
 * letter is looked up among the viewable ones, and its rewards are summed into a JSON map.
 * MailEvents_ProjectContext needs no such sources and covers delivery.
 */
#include "analytics/MailEvents.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analytics/MailEvents_ProjectContext.h"
#include "analytics/events/AnalyticsEventsTestSupport.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/reactive/Subject.h"

namespace tobrins::analytics {
namespace {

using config::UniversalRewardType;
using events::test_support::RecordingAnalytics;
using platform::json::Value;
using platform::numeric::BigInteger;

// The formula is kept as text and evaluated when the event is built, so a broken one can be placed
// in a letter without failing here. The id matters for chests, whose key it becomes.
config::LetterReward MailTestReward(UniversalRewardType type, std::string formula, std::string id = {}) {
    config::LetterReward reward;
    reward.Type = type;
    reward.ValueFormula = std::move(formula);
    reward.Id = std::move(id);
    return reward;
}

class MailEventsTest : public ::testing::Test {
protected:
    MailEventsTest() {
        MailEventsSources sources;
        sources.MailRewardGive = rewardGive_;
        // Reads letters_ at the time of the call, which is why tests may fill or replace the map
        // after the fixture is built.
        sources.ViewableLetters = [this] { return letters_; };
        // Stands in for the formula evaluator: plain whole numbers are parsed, and the one text
        // "broken(" throws.
        sources.EvaluateFormula = [](const std::string& formula) {
            if (formula == "broken(") {
                throw std::runtime_error("unexpected end of formula");
            }
            return BigInteger(std::stoll(formula));
        };
        // Types other than Gem are called elixir, a chest included. A chest told by its type and
        // not by its id would therefore show up under the wrong key.
        sources.RewardAnalyticsName = [](UniversalRewardType type) {
            return type == UniversalRewardType::Gem ? std::string("gem") : std::string("elixir");
        };
        events_ = std::make_unique<MailEvents>(analytics_, std::move(sources));
        // Connects to rewardGive_, so a test can send a letter id straight away.
        events_->Initialize();
    }

    RecordingAnalytics analytics_;
    platform::reactive::Subject<std::string> rewardGive_;
    std::map<std::string, MailLetterAnalytics> letters_;
    std::unique_ptr<MailEvents> events_;
};

// Without letters the json parameter is null, not an empty object. With letters it maps the id to
// the seconds left, and an overdue letter keeps its negative number, here -20.
TEST_F(MailEventsTest, TheScreenTellsEachViewableLetterOrNull) {
    events_->OnMailScreenOpen();
    letters_["letter_a"] = {3600, {}};
    letters_["letter_b"] = {-20, {}};
    events_->OnMailScreenOpen();
    ASSERT_EQ(analytics_.Names(), (std::vector<std::string>{"mail_screen_open", "mail_screen_open"}));
    EXPECT_EQ(analytics_.events[0].AnalyticsToSend, AnalyticsEventInfo::AllAnalytics());
    EXPECT_TRUE(analytics_.events[0].Find("json")->IsNull());
    EXPECT_EQ(*analytics_.events[1].Find("json"),
              Value(Value::Object{{"letter_a", Value(std::int64_t{3600})},
                                  {"letter_b", Value(std::int64_t{-20})}}));
}

// The duration is passed on unchanged, so -45 is not raised to 0. The check on the keys also fixes
// their order.
TEST_F(MailEventsTest, AnOpenedLetterTellsItsTimeToTheOverdueNegativeOnceOverdue) {
    events_->OnLetterPopupOpen("letter_a", -45);
    ASSERT_EQ(analytics_.Names(), (std::vector<std::string>{"mail_open"}));
    EXPECT_EQ(RecordingAnalytics::Keys(analytics_.events[0]), (std::vector<std::string>{"id", "duration"}));
    EXPECT_EQ(*analytics_.events[0].Find("id"), Value("letter_a"));
    EXPECT_EQ(*analytics_.events[0].Find("duration"), Value(std::int64_t{-45}));
}

TEST_F(MailEventsTest, TheRewardMapOfALetter) {
    struct Case {
        const char* what;
        std::vector<config::LetterReward> rewards;
        Value told;
    };
    // Same keys are added up: gem 50 and gem 25 become one entry of 75, at the place where gem
    // first appeared. The chest row uses a formula that would throw, so its count of 1 shows that
    // the formula is not evaluated. A failing formula costs its own entry and leaves the others,
    // and no rewards give an empty object, not null.
    const std::vector<Case> cases{
        {"a chest counts 1 under its id whatever its formula",
         {MailTestReward(UniversalRewardType::Chest, "broken(", "chest_royal"),
          MailTestReward(UniversalRewardType::Gem, "50")},
         Value(Value::Object{{"chest_royal", Value(BigInteger(1))}, {"gem", Value(BigInteger(50))}})},
        {"a key listed twice is told once, summed",
         {MailTestReward(UniversalRewardType::Gem, "50"), MailTestReward(UniversalRewardType::Elixir, "7"),
          MailTestReward(UniversalRewardType::Gem, "25")},
         Value(Value::Object{{"gem", Value(BigInteger(75))}, {"elixir", Value(BigInteger(7))}})},
        {"a formula that fails is left out",
         {MailTestReward(UniversalRewardType::Elixir, "broken("),
          MailTestReward(UniversalRewardType::Gem, "9")},
         Value(Value::Object{{"gem", Value(BigInteger(9))}})},
        {"no rewards", {}, Value(Value::Object{})},
    };
    for (const Case& c : cases) {
        // The recorder is shared by the rows. Without this the check for exactly one event would
        // fail from the second row on.
        analytics_.events.clear();
        letters_ = {{"letter_a", {600, c.rewards}}};
        platform::log::ScopedLogCapture log;
        // The event is recorded before OnNext returns, so it can be checked without waiting.
        rewardGive_.OnNext("letter_a");
        ASSERT_EQ(analytics_.Names(), (std::vector<std::string>{"mail_reward_get"})) << c.what;
        const AnalyticsEventInfo& event = analytics_.events[0];
        EXPECT_EQ(RecordingAnalytics::Keys(event), (std::vector<std::string>{"id", "duration", "json"}));
        EXPECT_EQ(*event.Find("id"), Value("letter_a"));
        EXPECT_EQ(*event.Find("duration"), Value(std::int64_t{600}));
        EXPECT_EQ(*event.Find("json"), c.told) << c.what;
    }
}

TEST_F(MailEventsTest, AFailedFormulaIsLogged) {
    letters_ = {{"letter_a", {0, {MailTestReward(UniversalRewardType::Elixir, "broken(")}}}};
    platform::log::ScopedLogCapture log;
    rewardGive_.OnNext("letter_a");
    // The log names the formula text itself, which lets a maintainer find the faulty entry.
    EXPECT_TRUE(log.Contains("broken("));
}

// Two reasons for silence are checked together. An id missing from the viewable letters is
// ignored, and after Dispose even letter_a, which is in the map, tells nothing.
TEST_F(MailEventsTest, ALetterThePlayerCannotSeeTellsNothing) {
    letters_ = {{"letter_a", {0, {}}}};
    rewardGive_.OnNext("letter_gone");
    events_->Dispose();
    rewardGive_.OnNext("letter_a");
    EXPECT_TRUE(analytics_.events.empty());
}

// Delivery is reported with the id alone, without duration or rewards, and goes to all analytics
// targets.
TEST(MailEventsProjectContextTest, ADeliveredLetterIsToldByItsId) {
    RecordingAnalytics analytics;
    MailEvents_ProjectContext events(analytics);
    events.Initialize();
    events.OnMailActivated("letter_a");
    ASSERT_EQ(analytics.Names(), (std::vector<std::string>{"mail_activated"}));
    EXPECT_EQ(analytics.events[0].AnalyticsToSend, AnalyticsEventInfo::AllAnalytics());
    EXPECT_EQ(RecordingAnalytics::Keys(analytics.events[0]), (std::vector<std::string>{"id"}));
    EXPECT_EQ(*analytics.events[0].Find("id"), Value("letter_a"));
}

}  // namespace
}  // namespace tobrins::analytics
