/*
 * Checks the saved letters and gifts: their JSON form, when a gift ends, which gifts may be
 * replaced or listed, and how long a letter is shown. All of it depends on the current time and
 * some of it on the local time zone, so the fixture replaces both for the length of a test. Gift
 * ends are calculated from a gift's start and its config, and the checks for ended gifts and the
 * listings build on that. Tests of the read-only views write a file first and load it through a
 * proxy before they look at anything.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "RecordJsonTestSupport.h"
#include "SaverTestSupport.h"
#include "common/ServerTime.h"
#include "config/GiftConfig.h"
#include "platform/time/FixedOffsetTimeZone.h"
#include "platform/time/SystemTimeZone.h"
#include "platform/time/TimeZone.h"
#include "userdata/ActiveLetterData.h"
#include "userdata/GiftData.h"
#include "userdata/GiftDataExtensions.h"
#include "userdata/GiftUserData.h"
#include "userdata/GiftsDataExtensions.h"
#include "userdata/LettersData.h"
#include "userdata/UserDataProxy.h"

namespace tobrins::userdata {
namespace {

using test_support::FromSavedJson;
using test_support::ToSavedJson;

// The next midnight at UTC+3 is 1800 seconds later, at 1'710'104'400, a number the gift tests
// below use again.
constexpr std::int64_t Now = 1'710'102'600;  // 2024-03-10 20:30 UTC, 23:30 at UTC+3

config::GiftConfig Config(std::string id, std::int64_t timer, std::int64_t endInDayN) {
    config::GiftConfig config;
    config.Id = std::move(id);
    config.TimerDuration = timer;
    config.EndInDayN = endInDayN;
    return config;
}

// The defaults describe a gift that starts at the fixture's time and may run more than once, so a
// call spells out only what its test is about.
GiftData Gift(std::string id, GiftState state, std::int64_t start = Now, bool onlyOnce = false) {
    GiftData gift;
    gift.Id = std::move(id);
    gift.State = state;
    gift.StartTimestamp = start;
    gift.CanOnlyBeActivatedOnce = onlyOnce;
    return gift;
}

// On a fixed game clock and, unless a test picks another, a zone three hours east of UTC.
class MailAndGiftRecordsTest : public test_support::SaverFixture {
protected:
    // The source reads now_ on each call, so a test moves the clock simply by assigning to now_.
    MailAndGiftRecordsTest() {
        common::ServerTime::SetCurrentUtcSource([this] { return now_; });
        platform::time::TimeZone::SetCurrent(&plusThree_);
    }
    // The zone pointer and the clock source both refer to members of this fixture. They are global
    // settings, so they have to be reset here, before those members are gone and the next test
    // runs.
    ~MailAndGiftRecordsTest() override {
        platform::time::TimeZone::SetCurrent(nullptr);
        common::ServerTime::SetCurrentUtcSource({});
    }

    std::int64_t now_ = Now;
    platform::time::FixedOffsetTimeZone plusThree_{std::chrono::hours(3)};
};

TEST_F(MailAndGiftRecordsTest, NewRecordsAreWrittenWithTheirKeysAndDefaults) {
    EXPECT_EQ(ToSavedJson(LettersData{}),
              R"({"ActiveLettersData":{},"NotActiveLettersData":[],"ActiveLettersCache":[],"Version":0})");
    EXPECT_EQ(ToSavedJson(GiftUserData{}), R"({"data":{},"Version":0})");
    // A new gift starts at 0, but a new letter takes the current game time as its moment of
    // receipt. Its text can be compared only because the clock is fixed.
    EXPECT_EQ(ToSavedJson(GiftData{}),
              R"({"id":null,"startTimestamp":0,"state":0,"canOnlyBeActivatedOnce":false})");
    EXPECT_EQ(ToSavedJson(ActiveLetterData{}), R"({"receivingTimestamp":1710102600,"readSession":0})");
}

TEST_F(MailAndGiftRecordsTest, EveryMemberSurvivesAWriteAndARead) {
    LettersData letters;
    // Without data given, the letter is stamped with the current time and counts as unread. The
    // second letter brings its own data, so the text shows both ways of adding.
    letters.AddToActive("welcome");
    ActiveLetterData read;
    read.ReceivingTimestamp = 100;
    read.ReadSession = 7;
    letters.AddToActive("news", read);
    letters.NotActiveLettersData = {"old-2", "old-1"};
    const std::string lettersText = ToSavedJson(letters);
    // The order differs by member: the active letters stay in the order they were added, the
    // cached ids are sorted, so "news" comes before "welcome", and the inactive list is kept as it
    // was given.
    EXPECT_EQ(
        lettersText,
        R"({"ActiveLettersData":{"welcome":{"receivingTimestamp":1710102600,"readSession":0},)"
        R"("news":{"receivingTimestamp":100,"readSession":7}},"NotActiveLettersData":["old-2","old-1"],)"
        R"("ActiveLettersCache":["news","welcome"],"Version":0})");
    EXPECT_TRUE(FromSavedJson<LettersData>(lettersText) == letters);

    GiftUserData gifts;
    // Adding g2 before g1 shows that gifts are written in the order they were added. Their states
    // are stored as numbers, 3 for ReadyForIssue and 4 for Issued, so renumbering the enum would
    // change the meaning of existing files.
    gifts.Data.insert_or_assign("g2", Gift("g2", GiftState::ReadyForIssue, 5, true));
    gifts.Data.insert_or_assign("g1", Gift("g1", GiftState::Issued, 6));
    const std::string giftsText = ToSavedJson(gifts);
    EXPECT_EQ(
        giftsText,
        R"({"data":{"g2":{"id":"g2","startTimestamp":5,"state":3,"canOnlyBeActivatedOnce":true},)"
        R"("g1":{"id":"g1","startTimestamp":6,"state":4,"canOnlyBeActivatedOnce":false}},"Version":0})");
    EXPECT_TRUE(FromSavedJson<GiftUserData>(giftsText) == gifts);
}

TEST_F(MailAndGiftRecordsTest, AGiftEndsAfterItsTimerOrAtALocalMidnight) {
    // A positive timer is added to the start and the end day is then ignored. Otherwise day N ends
    // at the Nth local midnight after the start: from 23:30 that is 1800 seconds for one day and
    // 86'400 more for two. With neither, the end is 0, meaning none. In the last row the sum would
    // pass the largest 64-bit value, so it is held there.
    const struct {
        const char* name;
        std::int64_t start;
        std::int64_t timer;
        std::int64_t endInDayN;
        std::int64_t end;
    } rows[] = {
        {"a timer wins over the end day", Now, 3600, 5, Now + 3600},
        {"started at 23:30 local, one day: the next midnight", Now, 0, 1, 1'710'104'400},
        {"started at 00:10 local, one day: the midnight closing that day", 1'710'105'000, 0, 1,
         1'710'190'800},
        {"two days", Now, 0, 2, 1'710'104'400 + 86'400},
        {"a negative timer counts as none", Now, -60, 1, 1'710'104'400},
        {"no timer and no end day: no end", Now, 0, 0, 0},
        {"a negative end day: no end", Now, 0, -3, 0},
        {"a huge timer is held at the largest time", std::numeric_limits<std::int64_t>::max() - 10, 3600, 0,
         std::numeric_limits<std::int64_t>::max()},
    };
    for (const auto& row : rows) {
        const GiftData gift = Gift("g", GiftState::Activated, row.start);
        EXPECT_EQ(gift.EndPromotionTimestampCalculated(Config("g", row.timer, row.endInDayN)), row.end)
            << row.name;
    }
}

TEST_F(MailAndGiftRecordsTest, TheMidnightIsTheLocalOneAcrossADaylightSavingChange) {
    const platform::time::SystemTimeZone berlin("Europe/Berlin");
    // Without the zone's rules the expected midnights mean nothing, so the test stops here if the
    // system doesn't provide them.
    ASSERT_TRUE(berlin.IsResolved());
    platform::time::TimeZone::SetCurrent(&berlin);

    // Noon of the Saturday before the clocks go forward (2024-03-31, 02:00 becomes 03:00).
    const GiftData gift = Gift("g", GiftState::Activated, 1'711'796'400);
    EXPECT_EQ(gift.EndPromotionTimestampCalculated(Config("g", 0, 1)), 1'711'839'600);  // 00:00 CET
    // The Sunday has only 23 hours, so this end lies 82'800 seconds after the previous one. Adding
    // a flat 86'400 per day would give 01:00 local time instead of midnight.
    EXPECT_EQ(gift.EndPromotionTimestampCalculated(Config("g", 0, 2)), 1'711'922'400);  // 00:00 CEST, 23 h on
}

TEST_F(MailAndGiftRecordsTest, EndDaysOrStartsFarOutsideTheCalendarGiveAnEndWithoutOverflow) {
    // The sanitizers watch the arithmetic; the ends only need to be ordered sensibly.
    const config::GiftConfig endless = Config("g", 0, std::numeric_limits<std::int64_t>::max());
    const std::int64_t fromNow = Gift("g", GiftState::Activated).EndPromotionTimestampCalculated(endless);
    const std::int64_t fromFarFuture =
        Gift("g", GiftState::Activated, std::numeric_limits<std::int64_t>::max())
            .EndPromotionTimestampCalculated(endless);
    const std::int64_t fromFarPast = Gift("g", GiftState::Activated, std::numeric_limits<std::int64_t>::min())
                                         .EndPromotionTimestampCalculated(endless);
    // Fifty years of 365 days are a loose lower limit. It catches a wrapped or negative result
    // without fixing the value at which the end is capped.
    EXPECT_GT(fromNow, Now + 3'600LL * 24 * 365 * 50);
    // Equality is allowed because both ends may stop at the same upper limit.
    EXPECT_GE(fromFarFuture, fromNow);
    EXPECT_LT(fromFarPast, fromNow);
}

TEST_F(MailAndGiftRecordsTest, AGiftHasEndedWhenItsConfigIsGoneOrItsEndHasPassed) {
    config::GiftConfigs configs;
    configs.insert_or_assign("timed", Config("timed", 3600, 0));
    configs.insert_or_assign("endless", Config("endless", 0, 0));
    // The end itself still belongs to the gift: with a timer of 3600 it runs at 3600 seconds and
    // has ended at 3601. A gift without any end has a calculated end of 0, which lies in the past,
    // so it counts as ended at once and not as running forever.
    const struct {
        const char* name;
        std::string id;
        std::int64_t secondsSinceStart;
        bool ended;
    } rows[] = {
        {"inside its timer", "timed", 3599, false},      {"exactly at its end", "timed", 3600, false},
        {"a second after its end", "timed", 3601, true}, {"no end at all ends at once", "endless", 0, true},
        {"its config is gone", "removed", 0, true},
    };
    for (const auto& row : rows) {
        const GiftData gift = Gift(row.id, GiftState::Activated, Now - row.secondsSinceStart);
        EXPECT_EQ(GiftDataExtensions::IsTimeEnded(gift, configs), row.ended) << row.name;
    }
    // A gift whose id was never set can't be matched to a config, so it is treated like one whose
    // config is gone.
    GiftData withoutId;
    EXPECT_TRUE(GiftDataExtensions::IsTimeEnded(withoutId, configs));
}

TEST_F(MailAndGiftRecordsTest, ANewGiftMayReplaceOnlyAFinishedOneThatMayRunAgain) {
    // Two conditions have to hold: the old gift is in state None, Deactivated or Issued, and it
    // isn't limited to one activation. The last two rows repeat allowed states with that limit
    // set, so the flag alone turns the answer round.
    const struct {
        const char* name;
        GiftState state;
        bool onlyOnce;
        bool allowed;
    } rows[] = {
        {"deactivated", GiftState::Deactivated, false, true},
        {"issued", GiftState::Issued, false, true},
        {"none", GiftState::None, false, true},
        {"running", GiftState::Activated, false, false},
        {"waiting to be taken", GiftState::ReadyForIssue, false, false},
        {"deactivated, once only", GiftState::Deactivated, true, false},
        {"issued, once only", GiftState::Issued, true, false},
    };
    for (const auto& row : rows) {
        GiftsData gifts;
        gifts.insert_or_assign("g", Gift("g", row.state, Now, row.onlyOnce));
        EXPECT_EQ(GiftsDataExtensions::CanCreateNewGift(gifts, "g"), row.allowed) << row.name;
        // An id without a stored gift is free, whatever state the other gifts are in.
        EXPECT_TRUE(GiftsDataExtensions::CanCreateNewGift(gifts, "other")) << row.name;
    }
}

TEST_F(MailAndGiftRecordsTest, TheViewListsRunningAndWaitingGiftsWithTheirConfigs) {
    GiftUserData record;
    // The four gifts cover the ways in and out of the listing: "done" is left out for its state,
    // "orphan" because it has no config, and the other two stay in the order they were added.
    record.Data.insert_or_assign("waiting", Gift("waiting", GiftState::ReadyForIssue));
    record.Data.insert_or_assign("done", Gift("done", GiftState::Issued));
    record.Data.insert_or_assign("running", Gift("running", GiftState::Activated, Now - 100));
    record.Data.insert_or_assign("orphan", Gift("orphan", GiftState::Activated));
    Write(MainFile("giftData.json"), ToSavedJson(record));
    UserDataProxy<GiftUserData> proxy(saver_);
    // The view shows the stored data only after loading, so the test waits for the result before
    // using it.
    proxy.LoadAsync().GetResult();
    const GiftUserData::ReadOnly& view = proxy.ReadOnly();

    config::GiftConfigs configs;
    configs.insert_or_assign("running", Config("running", 3600, 0));
    configs.insert_or_assign("waiting", Config("waiting", 60, 0));
    configs.insert_or_assign("done", Config("done", 60, 0));

    const std::vector<GiftUserData::ReadOnly::Entry> entries = view.EnumerateGifts(configs);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].Id, "waiting");
    EXPECT_EQ(entries[1].Id, "running");
    // Comparing addresses shows that an entry refers to the caller's config and doesn't copy it,
    // so configs must outlive the entries.
    EXPECT_EQ(&entries[1].Config, &configs.at("running"));

    const auto hud = view.GetGiftsDataAsHudEntities(configs);
    ASSERT_EQ(hud.size(), 2u);
    EXPECT_EQ(hud.at("waiting").Id, "waiting");
    // A gift waiting to be taken shows no end, although its start and its 60-second timer would
    // give one.
    EXPECT_EQ(hud.at("waiting").EndPromotionTimestamp, 0);
    EXPECT_EQ(hud.at("running").EndPromotionTimestamp, Now - 100 + 3600);

    EXPECT_EQ(view.GetState("done"), GiftState::Issued);
    EXPECT_EQ(view.GetState("never"), GiftState::None);
    EXPECT_EQ(view.GetEndTimestampOrDefault(configs.at("running")), Now - 100 + 3600);
    // A config whose gift was never stored gives 0 as well, just as its state reads None.
    EXPECT_EQ(view.GetEndTimestampOrDefault(Config("never", 60, 0)), 0);
    // The listings only filter: all four gifts are still in the record, including the two they
    // left out.
    EXPECT_EQ(view.GiftsData().size(), 4u);
}

TEST_F(MailAndGiftRecordsTest, ALetterIsShownInsideItsLifetimeUntilALaterLoginAfterReading) {
    // The lifetime is 1000 seconds, and a letter is still shown at exactly 1000 but not at 1001.
    // Within it, an unread letter is shown in any login, and a read one only while the current
    // session equals the one it was read in: 7 and 7 shows it, 7 and 8 doesn't. Session 0 means
    // unread.
    const struct {
        const char* name;
        std::int64_t secondsSinceDelivery;
        std::int64_t readSession;
        std::int64_t currentSession;
        bool shown;
    } rows[] = {
        {"unread inside its lifetime", 100, 0, 3, true},
        {"read in this login", 100, 7, 7, true},
        {"read in an earlier login", 100, 7, 8, false},
        {"at the very end of its lifetime", 1000, 0, 3, true},
        {"past its lifetime", 1001, 0, 3, false},
        {"read in this login but past its lifetime", 1001, 7, 7, false},
    };
    for (const auto& row : rows) {
        ActiveLetterData letter;
        letter.ReceivingTimestamp = Now - row.secondsSinceDelivery;
        letter.ReadSession = row.readSession;
        EXPECT_EQ(letter.IsForShow(row.currentSession, 1000), row.shown) << row.name;
        EXPECT_EQ(letter.IsWasRead(), row.readSession > 0) << row.name;
    }
    ActiveLetterData letter;
    // Both checks use values whose plain sum or difference doesn't fit in 64 bits. A lifetime at
    // the maximum must never run out, and the earliest receipt with the lowest lifetime must be
    // overdue, so a wrapped result would turn either answer round.
    EXPECT_FALSE(letter.IsOverdue(std::numeric_limits<std::int64_t>::max()));
    letter.ReceivingTimestamp = std::numeric_limits<std::int64_t>::min();
    EXPECT_TRUE(letter.IsOverdue(std::numeric_limits<std::int64_t>::min()));
}

TEST_F(MailAndGiftRecordsTest, AddingAnActiveLetterReplacesItsDataAndRemembersItsId) {
    LettersData letters;
    ActiveLetterData old;
    old.ReceivingTimestamp = 5;
    old.ReadSession = 2;
    letters.AddToActive("a", old);

    now_ = Now + 50;
    // Adding the same id again starts the letter afresh: the time becomes Now + 50 and the read
    // mark 2 goes back to 0, while the cached ids still hold "a" once.
    letters.AddToActive("a");
    EXPECT_EQ(letters.ActiveLettersData.size(), 1u);
    EXPECT_EQ(letters.ActiveLettersData.at("a").ReceivingTimestamp, Now + 50);
    EXPECT_EQ(letters.ActiveLettersData.at("a").ReadSession, 0);
    EXPECT_EQ(letters.ActiveLettersCache, (std::set<std::string>{"a"}));

    // Letters are stored directly under the root, unlike the gift file above, whose path comes
    // from MainFile.
    Write(Root() / "lettersData.json", ToSavedJson(letters));
    UserDataProxy<LettersData> proxy(saver_);
    proxy.LoadAsync().GetResult();
    EXPECT_EQ(proxy.ReadOnly().ActiveLettersData().at("a").ReceivingTimestamp, Now + 50);
    EXPECT_TRUE(proxy.ReadOnly().ActiveLettersCache().contains("a"));
    EXPECT_TRUE(proxy.ReadOnly().NotActiveLettersData().empty());
}

}  // namespace
}  // namespace tobrins::userdata
