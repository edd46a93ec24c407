/*
 * Checks how the mail service decides which configured letters a player receives, how long they
 * stay listed and what reading them pays. Each Start builds a new service over the same letters
 * record and runs one delivery pass, so several calls in a test act as several launches. The
 * service reads the player, the config and the clock through callbacks into the fixture, and a
 * test changes those fields between starts. Results are read from the record, from the list of
 * viewable letters and from what the callbacks and streams reported.
 */
#include "meta/mail/MailService.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/ServerTime.h"
#include "config/LettersConfig.h"
#include "platform/json/Json.h"
#include "platform/log/ScopedLogCapture.h"
#include "userdata/DetachedUserDataProxy.h"
#include "userdata/LettersData.h"

namespace tobrins::meta::mail {
namespace {

// A fixed present in seconds. The delivery end times in the rule table lie one second to either
// side of it, so changing this value means changing them too.
constexpr std::int64_t kMailNow = 1'760'000'000;
constexpr std::int64_t kMailDay = 86'400;

// The player, the device and the live events as the mail sees them at one start.
struct MailPlayer {
    // The defaults let a letter without conditions through, and each rule case changes only what
    // it needs. An empty platform stands for the desktop.
    std::string deviceId = "device-1";
    std::string version = "1.2.0";
    std::string platform;
    bool damaged = false;
    std::int32_t levelIndex = 5;
    // A letter that names one of these cards is delivered whatever its other conditions say.
    std::vector<std::string> removedCards{"card_lost"};
    std::int64_t registration = 1'000;
    // Reading a letter stores this count with it, and a read letter stays listed while the count
    // is the same.
    std::int64_t login = 3;
    // Maps a version the player has run to whether it came with a forced update.
    std::map<std::string, bool> versionHistory{{"1.0.0", false}, {"1.1.0", true}};
    std::string eventId = "Event1";
    bool eventReadThrows = false;
};

// Holds the player, the config and the clock as plain fields, and keeps the record apart from the
// service so that it survives a restart.
class MailServiceTest : public ::testing::Test {
protected:
    MailServiceTest() {
        // The time source is static and captures this fixture, so the destructor has to replace
        // it; otherwise a later time read would use a destroyed object.
        common::ServerTime::SetCurrentUtcSource([this] { return now_; });
    }
    ~MailServiceTest() override { common::ServerTime::SetCurrentUtcSource({}); }

    // The remote value "mail_prod" as the server would send it.
    void SetRemote(const std::string& json) {
        std::optional<config::LettersConfig> read = platform::json::FromJson<config::LettersConfig>(json);
        // A failed ASSERT leaves only this helper, not the calling test, which would go on with
        // the previous letters.
        ASSERT_TRUE(read.has_value()) << json;
        letters_ = std::move(*read);
    }

    // One start of the game: a new service and its delivery pass.
    MailService& Start() {
        // The callbacks read the fixture's fields when they are called, so a change to player_ or
        // letters_ needs no new wiring.
        MailServiceReads reads;
        reads.Letters = [this]() -> const config::LettersConfig& { return letters_; };
        reads.DeviceId = [this] { return player_.deviceId; };
        reads.ApplicationVersion = [this] { return player_.version; };
        reads.PlatformKey = [this] { return player_.platform; };
        reads.IsUserDataDamagedBySpaceEvent = [this] { return player_.damaged; };
        reads.LevelIndex = [this] { return player_.levelIndex; };
        reads.RemovedCards = [this] { return player_.removedCards; };
        reads.RegistrationDate = [this] { return player_.registration; };
        reads.LoginCount = [this] { return player_.login; };
        reads.VersionHistory = [this] { return player_.versionHistory; };
        reads.AvailableEventId = [this] {
            // Lets one condition of a letter fail with an exception, to show that the delivery
            // pass goes on with the others.
            if (player_.eventReadThrows) {
                throw std::runtime_error("no event state");
            }
            return player_.eventId;
        };
        reads.OnMailActivated = [this](const std::string& id) { activated_.push_back(id); };
        reads.RequestSave = [this] { ++saves_; };
        // Replaces the previous service, so a reference returned by an earlier Start is no longer
        // valid; the record and the lists of results stay.
        service_ = std::make_unique<MailService>(record_, std::move(reads));
        service_->Initialize();
        return *service_;
    }

    bool IsActive(const std::string& id) const {
        return record_.ReadOnly().Data().ActiveLettersData.contains(id);
    }
    // Retired letters are kept as a plain list of ids, so this is a search and not a lookup by
    // key.
    bool IsExcluded(const std::string& id) const {
        const auto& retired = record_.ReadOnly().Data().NotActiveLettersData;
        return std::find(retired.begin(), retired.end(), id) != retired.end();
    }

    platform::log::ScopedLogCapture log_;
    std::int64_t now_ = kMailNow;
    config::LettersConfig letters_;
    MailPlayer player_;
    // Declared before service_, so the record is destroyed after the service that works on it.
    userdata::DetachedUserDataProxy<userdata::LettersData> record_;
    std::unique_ptr<MailService> service_;
    std::vector<std::string> activated_;
    int saves_ = 0;
};

// Received is delivered and announced through OnMailActivated, ReceivedQuietly is delivered
// without the announcement. Waiting leaves nothing in the record, so the next start tries the
// letter again, while Excluded puts it on the retired list.
enum class MailOutcome { Received, ReceivedQuietly, Waiting, Excluded };

// One row: the conditions as the JSON body of a single letter, a change to the default player and
// the expected result. The change is a plain function pointer, so a lambda used for it cannot
// capture anything.
struct MailRuleCase {
    const char* name;
    const char* letter;
    void (*adjust)(MailPlayer&);
    MailOutcome expected;
};

void MailAsIs(MailPlayer&) {}

TEST_F(MailServiceTest, EachDeliveryRuleReceivesWaitsOrExcludes) {
    // The boundaries are inclusive where equality is tried: registration 1000 meets a letter's
    // date of 1000, and level index 5 counts as level 6 and meets minLevel 6. A previous version
    // marked true needs a forced update in the history, so 1.1.0 passes and 1.0.0 waits; marked
    // false, having run it is enough.
    const MailRuleCase cases[] = {
        {"no conditions", "{}", MailAsIs, MailOutcome::Received},
        {"compensation for a damaged record passes every other test",
         R"({"versions": ["-1"], "platform": "android", "userIds": ["other"]})",
         [](MailPlayer& p) { p.damaged = true; }, MailOutcome::ReceivedQuietly},
        {"compensation for a sound record is a version test", R"({"versions": ["-1"]})", MailAsIs,
         MailOutcome::Excluded},
        {"a lost card passes every other test", R"({"removedCards": ["card_lost"], "userIds": ["other"]})",
         MailAsIs, MailOutcome::ReceivedQuietly},
        {"another user", R"({"userIds": ["other"]})", MailAsIs, MailOutcome::Excluded},
        {"this user", R"({"userIds": ["other", "device-1"]})", MailAsIs, MailOutcome::Received},
        {"a phone's letter on the desktop", R"({"platform": "android"})", MailAsIs, MailOutcome::Excluded},
        {"an iOS letter on iOS, any letter case", R"({"platform": "iOS"})",
         [](MailPlayer& p) { p.platform = "ios"; }, MailOutcome::Received},
        {"registered before the letter's date", R"({"registrationDate": 2000})", MailAsIs,
         MailOutcome::Excluded},
        {"registered on the letter's date", R"({"registrationDate": 1000})", MailAsIs, MailOutcome::Received},
        {"delivery ended", R"({"endTimestamp": 1759999999})", MailAsIs, MailOutcome::Excluded},
        {"delivery not ended yet", R"({"endTimestamp": 1760000001})", MailAsIs, MailOutcome::Received},
        {"after a letter never received", R"({"letters": ["never"]})", MailAsIs, MailOutcome::Excluded},
        {"below the level, waiting", R"({"minLevel": 10, "isLevelConditionWaiting": true})", MailAsIs,
         MailOutcome::Waiting},
        {"below the level", R"({"minLevel": 10})", MailAsIs, MailOutcome::Excluded},
        {"on the level (index plus one)", R"({"minLevel": 6})", MailAsIs, MailOutcome::Received},
        {"another version, waiting", R"({"versions": ["2.0.0"], "isVersionConditionWaiting": true})",
         MailAsIs, MailOutcome::Waiting},
        {"another version", R"({"versions": ["2.0.0"]})", MailAsIs, MailOutcome::Excluded},
        {"this version", R"({"versions": ["1.2.0"]})", MailAsIs, MailOutcome::Received},
        {"another event is on", R"({"eventId": "Event2"})", MailAsIs, MailOutcome::Waiting},
        {"no event is on", R"({"eventId": "Event1"})", [](MailPlayer& p) { p.eventId.clear(); },
         MailOutcome::Waiting},
        {"its event is on", R"({"eventId": "Event1"})", MailAsIs, MailOutcome::Received},
        {"ran a version with a forced update", R"({"previousVersions": {"1.1.0": true}})", MailAsIs,
         MailOutcome::Received},
        {"ran the version, but without a forced update", R"({"previousVersions": {"1.0.0": true}})", MailAsIs,
         MailOutcome::Waiting},
        {"ran the version, no update asked", R"({"previousVersions": {"1.0.0": false}})", MailAsIs,
         MailOutcome::Received},
        {"never ran the version", R"({"previousVersions": {"0.9.0": false}})", MailAsIs,
         MailOutcome::Waiting},
    };
    for (const MailRuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Every row uses the same letter id, so without a fresh record a letter received or
        // retired by one row would decide the next.
        record_.SetReadWrite(userdata::LettersData{});
        activated_.clear();
        player_ = MailPlayer{};
        // Applied after the reset to the defaults, so that a row's change does not carry over.
        c.adjust(player_);
        SetRemote(std::string(R"({"letter": )") + c.letter + "}");
        Start();
        const bool received =
            c.expected == MailOutcome::Received || c.expected == MailOutcome::ReceivedQuietly;
        EXPECT_EQ(IsActive("letter"), received);
        EXPECT_EQ(IsExcluded("letter"), c.expected == MailOutcome::Excluded);
        // A delivered letter must also be in the cache, whether it was announced or not.
        EXPECT_EQ(record_.ReadOnly().Data().ActiveLettersCache.contains("letter"), received);
        EXPECT_EQ(service_->ViewableLetters(),
                  received ? std::vector<std::string>{"letter"} : std::vector<std::string>{});
        // Only this check tells Received from ReceivedQuietly; the record looks the same for both.
        EXPECT_EQ(activated_, c.expected == MailOutcome::Received ? std::vector<std::string>{"letter"}
                                                                  : std::vector<std::string>{});
        if (received) {
            EXPECT_EQ(record_.ReadOnly().Data().ActiveLettersData.at("letter").ReceivingTimestamp, kMailNow);
        }
    }
}

// Letters are tested in the order of the config, and one that follows another needs it to be
// received already. With "first" leading, both arrive in one pass; with "second" leading, it is
// excluded although "first" arrives right after it.
TEST_F(MailServiceTest, ALetterAfterAnotherFollowsTheConfigsOrder) {
    SetRemote(R"({"first": {}, "second": {"letters": ["first"]}})");
    Start();
    EXPECT_TRUE(IsActive("first"));
    EXPECT_TRUE(IsActive("second"));
    EXPECT_EQ(service_->ViewableLetters(), (std::vector<std::string>{"first", "second"}));

    // Clears the first half's result, in which both letters were already received.
    record_.SetReadWrite(userdata::LettersData{});
    SetRemote(R"({"second": {"letters": ["first"]}, "first": {}})");
    Start();
    EXPECT_TRUE(IsExcluded("second"));
    EXPECT_TRUE(IsActive("first"));
}

// Level index 5 is short of level 10, and index 9 is exactly level 10. The lifetime of ten days
// keeps the letter from ending within the 200 seconds that pass here.
TEST_F(MailServiceTest, AWaitingLetterArrivesOnceTheLevelIsReachedAndIsNeverDeliveredTwice) {
    SetRemote(R"({"late": {"minLevel": 10, "isLevelConditionWaiting": true, "lifetime": 864000}})");
    Start();
    EXPECT_FALSE(IsActive("late"));
    EXPECT_FALSE(IsExcluded("late"));

    player_.levelIndex = 9;
    now_ += 100;
    Start();
    ASSERT_TRUE(IsActive("late"));
    // The time of receipt is that of the second start, when the condition was met, not that of the
    // first attempt.
    EXPECT_EQ(record_.ReadOnly().Data().ActiveLettersData.at("late").ReceivingTimestamp, kMailNow + 100);
    EXPECT_EQ(activated_, std::vector<std::string>{"late"});

    now_ += 100;
    Start();
    EXPECT_EQ(record_.ReadOnly().Data().ActiveLettersData.at("late").ReceivingTimestamp, kMailNow + 100);
    // The list is not cleared between the starts, so a single entry proves one announcement over
    // all three.
    EXPECT_EQ(activated_, std::vector<std::string>{"late"});
}

TEST_F(MailServiceTest, AReceivedLetterIsListedUntilItsLifetimeEnds) {
    SetRemote(R"({"timed": {"lifetime": 86400}})");
    Start();
    // Exactly one lifetime after receipt the letter is still listed; one second more retires it.
    now_ = kMailNow + kMailDay;
    Start();
    EXPECT_EQ(service_->ViewableLetters(), std::vector<std::string>{"timed"});
    EXPECT_TRUE(service_->HasNotReadLetters());

    now_ = kMailNow + kMailDay + 1;
    Start();
    EXPECT_TRUE(service_->ViewableLetters().empty());
    EXPECT_FALSE(IsActive("timed"));
    EXPECT_TRUE(IsExcluded("timed"));
    // Retired for good: it is not delivered again.
    Start();
    EXPECT_FALSE(IsActive("timed"));
    // Comparing the whole list also shows that a further start does not add the id a second time.
    EXPECT_EQ(record_.ReadOnly().Data().NotActiveLettersData, std::vector<std::string>{"timed"});
}

// A letter that is gone from the config is retired although its lifetime of a day has not run out,
// and a later Read of it must not publish its rewards.
TEST_F(MailServiceTest, ALetterDroppedFromTheConfigIsRetiredAndPaysNothing) {
    SetRemote(R"({"gone": {"lifetime": 86400, "rewards": [{"type": "Gem", "value": "5"}]}})");
    Start();
    SetRemote("{}");
    Start();
    EXPECT_TRUE(IsExcluded("gone"));
    int paid = 0;
    auto subscription = service_->MailRewardGivingStream().Subscribe(
        [&paid](const std::vector<config::LetterReward>&) { ++paid; });
    service_->Read("gone");
    EXPECT_EQ(paid, 0);
}

TEST_F(MailServiceTest, AMalformedLetterIsLoggedAndSkippedAndTheOthersAreDelivered) {
    // Only "broken" names an event, so it alone reaches the read that throws. It stands in the
    // middle to show that letters before and after it are still delivered.
    SetRemote(R"({"before": {}, "broken": {"eventId": "Event1"}, "after": {}})");
    player_.eventReadThrows = true;
    Start();
    EXPECT_TRUE(IsActive("before"));
    EXPECT_TRUE(IsActive("after"));
    EXPECT_FALSE(IsActive("broken"));
    // An error is not a refusal: the letter stays off the retired list, which leaves it free to
    // arrive at a later start.
    EXPECT_FALSE(IsExcluded("broken"));
    EXPECT_TRUE(log_.Contains("MailService> letter \"broken\" skipped", platform::log::LogLevel::Error));
    // One save covers the whole pass, not one for each of the two delivered letters.
    EXPECT_EQ(saves_, 1);

    // Tried again at the next start.
    player_.eventReadThrows = false;
    Start();
    EXPECT_TRUE(IsActive("broken"));
}

// The first Read publishes the rewards, marks the letter as read and stores the login count; the
// second finds it read and does nothing. "note" has no rewards, so it shows up in the read stream
// alone.
TEST_F(MailServiceTest, ReadingPaysOnceAndTheReadLetterStaysListedForTheRestOfTheRun) {
    SetRemote(R"({
        "gift": {"lifetime": 864000, "rewards": [{"type": "Gem", "value": "100"}, {"type": "Chest", "id": "wooden"}]},
        "note": {"lifetime": 864000}
    })");
    player_.login = 7;
    MailService& service = Start();
    std::vector<std::vector<config::LetterReward>> giving;
    std::vector<std::string> read;
    std::vector<std::string> given;
    auto a = service.MailRewardGivingStream().Subscribe(
        [&giving](const std::vector<config::LetterReward>& rewards) { giving.push_back(rewards); });
    auto b = service.MailReadStream().Subscribe([&read](const std::string& id) { read.push_back(id); });
    auto c =
        service.MailRewardGiveStream().Subscribe([&given](const std::string& id) { given.push_back(id); });

    service.Read("gift");
    // Read again on purpose: a second payment would make giving two entries long.
    service.Read("gift");
    service.Read("note");
    ASSERT_EQ(giving.size(), 1U);
    ASSERT_EQ(giving[0].size(), 2U);
    // The amount is handed on as the text from the config, not as a number.
    EXPECT_EQ(giving[0][0].ValueFormula, "100");
    EXPECT_EQ(giving[0][1].Id, "wooden");
    EXPECT_EQ(read, (std::vector<std::string>{"gift", "note"}));
    EXPECT_EQ(given, std::vector<std::string>{"gift"});
    // The stored login count is what later decides whether the read letter is still listed.
    EXPECT_EQ(record_.ReadOnly().Data().ActiveLettersData.at("gift").ReadSession, 7);
    EXPECT_FALSE(service.HasNotReadLetters());
    EXPECT_EQ(service.ViewableLetters(), (std::vector<std::string>{"gift", "note"}));
    // The handlers write to locals of this test and belong to the service that the next Start
    // replaces, so they end here.
    a.Dispose();
    b.Dispose();
    c.Dispose();

    // The same launch (a reload of the global records keeps the count): still listed, as read.
    Start();
    EXPECT_EQ(service_->ViewableLetters(), (std::vector<std::string>{"gift", "note"}));
    // A new login count means a new launch: both letters were read under 7, so at 8 they are
    // retired although their lifetime has not ended.
    player_.login = 8;
    Start();
    EXPECT_TRUE(service_->ViewableLetters().empty());
    EXPECT_TRUE(IsExcluded("gift"));
    EXPECT_TRUE(IsExcluded("note"));
}

// The time left is the lifetime less the age: 3600 - 600 = 3000 seconds.
TEST_F(MailServiceTest, AnalyticsDataCountsDownToTheOverdueTime) {
    SetRemote(R"({"timed": {"lifetime": 3600, "rewards": [{"type": "Elixir", "value": "3"}]}})");
    Start();
    now_ += 600;
    const std::map<std::string, LettersAnalyticsData> data = service_->GetAnalyticsDataOfAllViewable();
    ASSERT_TRUE(data.contains("timed"));
    EXPECT_EQ(data.at("timed").TimeToTheOverdue, 3000);
    ASSERT_EQ(data.at("timed").Rewards.size(), 1U);
    EXPECT_EQ(data.at("timed").Rewards[0].Type, config::UniversalRewardType::Elixir);
    // An id without a letter gives an empty result, with zero time and no rewards, rather than an
    // error.
    const LettersAnalyticsData unknown = service_->GetLetterAnalyticsData("unknown");
    EXPECT_EQ(unknown.TimeToTheOverdue, 0);
    EXPECT_TRUE(unknown.Rewards.empty());
}

}  // namespace
}  // namespace tobrins::meta::mail
