/*
 * Drives the rating service through whole event lives: start, crown updates, leaderboard fetches,
 * finish and resend, together with the states shown when the connection, sign-in or configs are
 * lacking. A test usually starts the rating, brings client and peer to an agreed crown count,
 * changes one condition and then steps frames until the effect arrives. Effects are checked on
 * both sides, as requests the peer received and as the Rating value the service publishes. Since
 * answers arrive in real time, a wait for a result uses RunUntil, and Advance serves to show that
 * nothing more happens.
 */
#include <atomic>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "events/RatingStateExtensions.h"
#include "events/RealRatingFixture.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/task/Task.h"
#include "server/ServerState.h"

namespace tobrins::events {
namespace {

using platform::log::LogLevel;
using platform::numeric::BigInteger;

class RealRatingServiceTest : public testing::RealRatingFixture {
protected:
    // Lives as long as the test object, so log lines from any step of the test body are caught.
    platform::log::ScopedLogCapture capture_;
};

TEST_F(RealRatingServiceTest, StartsTheEventSendsTheCrownsAndFetchesTheLeaderboardAfterTheCooldown) {
    StartRating();
    Advance(10);
    EXPECT_TRUE(peer.Received().empty()) << "nothing is due before the player has crowns";
    EXPECT_EQ(rating->Rating().Value(), RatingData::Initial());

    // Set before the event starts, so that the first answers already hold these competitors: 10 is
    // above the player's 5 and 3 below, hence place 2.
    routes.SetOthers({{"p1", 10}, {"p2", 3}});
    StartEventWithCrowns(5);
    const auto start = nlohmann::json::parse(peer.Received("keysAndCrowns/start").at(0).Body)["p"];
    EXPECT_EQ(start["eventId"], "Event5");
    EXPECT_EQ(SentUpdates(), std::vector<std::int32_t>{5});
    // Start and update answers already carry the board: second of three, in bracket 3.
    EXPECT_EQ(rating->Rating().Value(), (RatingData{RatingState::Ok, 2}));

    // The first cooldown was drawn at initialisation: no request for the board before it passed.
    ASSERT_FALSE(cooldownBases.empty());
    EXPECT_TRUE(peer.Received("keysAndCrowns/get").empty());
    // 10, 7, 6, the player's 5, then enough below that the player is not in the last tier.
    routes.SetOthers({{"p1", 10},
                      {"p2", 7},
                      {"p3", 6},
                      {"p4", 4},
                      {"p5", 4},
                      {"p6", 3},
                      {"p7", 3},
                      {"p8", 2},
                      {"p9", 2},
                      {"p10", 1}});
    // The clock reading is subtracted because Advance takes a duration: with a cooldown of 320 and
    // the clock at 12, it runs 311 seconds and ends 3 past the cooldown.
    Advance(rating->Remote().CooldownTime() + 3 - clock_.RealtimeSinceStartup());
    // 10, 7 and 6 are above the player's 5, so the fetched board gives place 4.
    ASSERT_TRUE(RunUntil([this] { return rating->Rating().Value().Rating == 4; }));
    EXPECT_EQ(peer.Received("keysAndCrowns/get").size(), 1U);
    EXPECT_EQ(rating->Rating().Value().State, RatingState::Ok);
    // The ten competitors without the player, who would be the eleventh.
    EXPECT_EQ(rating->Ranking().size(), 10U);

    const std::optional<EventPlacementData> placement = rating->GetNextPlacementData();
    ASSERT_TRUE(placement.has_value());
    // Place 4 is past bracket 3, so the next limit, 10, is the one shown.
    EXPECT_EQ(placement->Placement, 10);
    EXPECT_TRUE(placement->IsRatingReady);
    EXPECT_FALSE(placement->IsLastInRating);
    EXPECT_EQ(placement->NeededCrownsToAscend, "1");   // the third place of bracket 3 holds 6
    EXPECT_EQ(placement->NeededCrownsToDescend, "4");  // the first below the tenth place holds 1
    EXPECT_EQ(capture_.Count(LogLevel::Error), 0U);
}

TEST_F(RealRatingServiceTest, ANewCrownCountIsTakenUpAtMostOnceAMinute) {
    StartRating();
    StartEventWithCrowns(5);
    // Three changes in 15 game seconds, all inside the pause that follows the first update.
    for (std::int32_t next : {6, 7, 8}) {
        SetCrowns(next);
        Advance(5);
    }
    EXPECT_EQ(SentUpdates(), std::vector<std::int32_t>{5});
    ASSERT_TRUE(RunUntil([this] { return routes.State().Scores == 8; }, 0.5));
    // 6 and 7 never go out: when the pause ends, the count of that moment is sent, not a queue of
    // the changes.
    EXPECT_EQ(SentUpdates(), (std::vector<std::int32_t>{5, 8}));
    EXPECT_GE(clock_.RealtimeSinceStartup(), 60.0);
}

TEST_F(RealRatingServiceTest, CrownsBeyondThirtyTwoBitsAreSentHeldAtTheRangeWithOneLogLine) {
    StartRating();
    // 2^40 is 1099511627776, far above the 32-bit maximum of 2147483647 that the peer is expected
    // to receive.
    const BigInteger huge(std::int64_t{1} << 40);
    SetCrowns(huge);
    ASSERT_TRUE(
        RunUntil([this] { return routes.State().Scores == std::numeric_limits<std::int32_t>::max(); }));
    // Further frames give a repeated log line the chance to show up before the lines are counted.
    Advance(10);
    std::size_t lines = 0;
    for (const auto& message : capture_.Messages()) {
        if (message.text.find("held at the 32-bit range") != std::string::npos) {
            ++lines;
            // The line has to name the original count, since the value sent no longer reveals it.
            EXPECT_NE(message.text.find(huge.ToString()), std::string::npos) << message.text;
        }
    }
    EXPECT_EQ(lines, 1U);
}

TEST_F(RealRatingServiceTest, AReportedFinishReachesTheServerFirstWithTheLatestCrowns) {
    StartRating();
    StartEventWithCrowns(5);
    SetCrowns(9);  // within the minute's pause: only the finish report lets it go out now
    // The task is kept instead of awaited at once, so the first report is still pending when the
    // second is made. A second report during that time throws std::logic_error and leaves the
    // first intact.
    platform::task::Task<bool> finish = rating->TryReportEventFinish();
    EXPECT_THROW(Await(rating->TryReportEventFinish()), std::logic_error);
    EXPECT_TRUE(Await(std::move(finish)));
    EXPECT_EQ(SentUpdates(), (std::vector<std::int32_t>{5, 9}));
    EXPECT_EQ(peer.Received("keysAndCrowns/finish").size(), 1U);
    // The peer has closed the event, and the published state follows it to NotActive.
    EXPECT_TRUE(routes.State().EventId.empty());
    EXPECT_EQ(rating->Rating().Value().State, RatingState::NotActive);
}

TEST_F(RealRatingServiceTest, AFinishThatNoQueueTakesAnswersFalseAfterFiveSeconds) {
    // Created but not initialised, so nothing picks the report up and only the timeout can
    // complete it.
    CreateRating();
    platform::task::Task<bool> finish = rating->TryReportEventFinish();
    // Checked on both sides of the limit: still pending at 4.5 seconds, completed with false by
    // 5.5.
    Advance(4.5);
    EXPECT_FALSE(finish.IsCompleted());
    Advance(1);
    ASSERT_TRUE(finish.IsCompleted());
    EXPECT_FALSE(finish.GetResult());
    // The timed-out request is also withdrawn, so it does not linger as a pending finish.
    EXPECT_FALSE(rating->EventFinish().IsEventFinishRequested());
}

TEST_F(RealRatingServiceTest, TheServerEventIsFinishedWhenItIsNoLongerTheAvailableOne) {
    StartRating();
    StartEventWithCrowns(5);
    // Two fields change together: the available id makes the peer's Event5 outdated, and the start
    // source supplies the id for the start that follows the finish.
    availableEventId = "Event6";
    startSource.eventId = "Event6";
    ASSERT_TRUE(RunUntil([this] { return routes.State().EventId == "Event6"; }));
    EXPECT_EQ(peer.Received("keysAndCrowns/finish").size(), 1U);
    // One start for Event5 and one for Event6.
    EXPECT_EQ(peer.Received("keysAndCrowns/start").size(), 2U);
}

TEST_F(RealRatingServiceTest, BeforeTheBoardIsFormedTheLastBracketShowsAndTurnsOkWithinASecondOfTheDelay) {
    // Ten minutes into the event, short of the 60-minute delay. It is set before the rating starts
    // so that the first answers already fall in the waiting time.
    serverNow = EventStart + 10 * 60;
    StartRating();
    routes.SetOthers({{"p1", 1}});
    StartEventWithCrowns(5);
    // The player's 5 crowns beat the only competitor's 1, yet the last bracket, 50, is shown while
    // the board is not ready.
    EXPECT_EQ(rating->Rating().Value(), (RatingData{RatingState::NotReady, 50}));
    ASSERT_TRUE(rating->GetNextPlacementData().has_value());
    EXPECT_FALSE(rating->GetNextPlacementData()->IsRatingReady);
    EXPECT_EQ(rating->GetNextPlacementData()->Placement, 50);

    // A tick without a change of the server clock must not alter the state.
    secondPassed.OnNext({});
    EXPECT_EQ(rating->Rating().Value().State, RatingState::NotReady);
    // Exactly at the delay, so the limit itself counts as formed. The tick changes the state
    // alone; the place stays at 50.
    serverNow = EventStart + 60 * 60;
    secondPassed.OnNext({});
    EXPECT_EQ(rating->Rating().Value(), (RatingData{RatingState::Ok, 50}));
}

TEST_F(RealRatingServiceTest, TheCooldownIsShortOnlyForATopPlaceInTheLastHalfHour) {
    struct Case {
        const char* name;
        std::int32_t others;  // competitors ahead of the player
        std::int64_t secondsLeft;
        double base;
    };
    // The rows separate the two conditions. Place 16 gets 300 even with ten minutes left, and
    // place 4 gets 300 with five hours left; only both together give 60. The negative value puts
    // the clock a minute after the end, which still counts as the last half hour.
    for (const Case& c :
         {Case{"sixteenth, last minutes", 15, 10 * 60, 300.0},
          Case{"top fifteen, last minutes", 3, 10 * 60, 60.0},
          Case{"top fifteen, hours left", 3, 5 * 3600, 300.0}, Case{"top fifteen, ended", 3, -60, 60.0}}) {
        CreateRating();
        serverNow = calendar["Event5"].EndDate - c.secondsLeft;
        server::KeysAndCrowns state;
        state.LastEvent.Id = "Event5";
        state.LastEvent.StartedAt = 1;
        for (std::int32_t i = 0; i < c.others; ++i) {
            // Each competitor has at least 100 crowns against the player's 5, so the place is the
            // number of competitors plus one.
            state.EventRating.List["p" + std::to_string(i)] = 100 + i;
        }
        crowns = 5;
        Await(rating->Initialize(std::make_shared<RealRatingInitialArguments>(authorization)));
        // Pushed straight into the context in place of a server answer. The rating is initialised
        // by then and recalculates its place on the notification.
        context.KeysAndCrowns.SetValueAndForceNotify(state);
        ASSERT_EQ(rating->Rating().Value().Rating, c.others + 1) << c.name;
        // Draws made during initialisation are discarded, leaving just the one the next call
        // makes.
        cooldownBases.clear();
        rating->Remote().UpdateCooldownTime();
        ASSERT_EQ(cooldownBases.size(), 1U) << c.name;
        EXPECT_EQ(cooldownBases[0], c.base) << c.name;
        EXPECT_GE(rating->Remote().CooldownTime(), c.base) << c.name;
        // Up to 60 seconds are added at random to the base, so a base of 300 gives a cooldown from
        // 300 to 360.
        EXPECT_LE(rating->Remote().CooldownTime(), c.base + 60) << c.name;
        // The next row builds a new rating, and the emptied context keeps this row's board from
        // reaching it.
        rating.reset();
        context.KeysAndCrowns.SetValueAndForceNotify({});
    }
}

TEST_F(RealRatingServiceTest, AFailedRequestShowsTheConnectionErrorAndReachabilityCutsTheBackOffShort) {
    StartRating();
    StartEventWithCrowns(5);
    ASSERT_EQ(rating->Rating().Value().State, RatingState::Ok);
    reachability.reachable = false;
    // A new count gives the client something to send, and that request is the one that fails.
    SetCrowns(6);
    ASSERT_TRUE(RunUntil([this] { return rating->Rating().Value().State != RatingState::Ok; }));
    EXPECT_EQ(rating->Rating().Value(), (RatingData{RatingState::NoInternet, 0}));
    EXPECT_TRUE(RatingStateExtensions::HasConnectionError(rating->Rating().Value().State));
    EXPECT_GT(sender.RetryAttempt(), 0);

    reachability.reachable = true;
    // The checks that follow run before any frame, so the signal itself must clear the retry count
    // and the last update time. Waiting for the back-off to run out would not pass.
    reachabilityChanged.OnNext(true);
    EXPECT_EQ(sender.RetryAttempt(), 0);
    EXPECT_EQ(rating->Remote().LastUpdateTime(), 0.0F);
    // The count of 6 set while offline is delivered now, without another crown signal.
    ASSERT_TRUE(RunUntil([this] { return context.KeysAndCrowns.Value().LastEvent.Scores == 6; }));
    EXPECT_EQ(context.ConnectionState.Value(), server::ServerState::Ok);
    EXPECT_EQ(rating->Rating().Value(), (RatingData{RatingState::Ok, 1}));
}

// A server already out of reach when the rating starts shows no internet from the start, so the
// rating window offers its refresh rather than a claim that cannot be told.
TEST_F(RealRatingServiceTest, AServerOutOfReachBeforeTheStartShowsNoInternet) {
    // Set before the rating is created, so the state must come from reading the current value at
    // the start, not from a later change.
    context.ConnectionState = server::ServerState::NoInternet;
    StartRating();
    EXPECT_EQ(rating->Rating().Value(), (RatingData{RatingState::NoInternet, 0}));
}

TEST_F(RealRatingServiceTest, NothingIsSentWhileTheWholeGameReloads) {
    StartRating();
    ASSERT_TRUE(rating->SendTransactionsState());
    wholeGameReload.OnNext(true);
    EXPECT_FALSE(rating->SendTransactionsState());
    // The crowns change during the reload and their signal is not repeated afterwards. The start
    // that arrives once the reload ends shows that the change was held back, not lost.
    SetCrowns(5);
    Advance(10);
    EXPECT_TRUE(peer.Received().empty());
    wholeGameReload.OnNext(false);
    EXPECT_TRUE(rating->SendTransactionsState());
    ASSERT_TRUE(RunUntil([this] { return routes.State().EventId == "Event5"; }));
}

TEST_F(RealRatingServiceTest, NothingIsSentForARecordWithoutTheServersRating) {
    // Set before the start so that not even a first request can slip out.
    useRealRating = false;
    StartRating();
    SetCrowns(5);
    // With crowns in hand there would otherwise be an event to start; here no transaction is
    // offered at all.
    EXPECT_EQ(rating->GetTransaction(), nullptr);
    Advance(10);
    EXPECT_TRUE(peer.Received().empty());
}

TEST_F(RealRatingServiceTest, TheRatingIsNotActiveWithoutSignInCrownsOrTable) {
    StartRating();
    StartEventWithCrowns(5);
    ASSERT_EQ(rating->Rating().Value().State, RatingState::Ok);
    struct Case {
        const char* name;
        std::function<void()> change;
        std::function<void()> undo;
    };
    // Each row breaks one condition and restores it, so the rows do not affect one another. Crowns
    // and hasDifficulty are assigned without a signal.
    const Case cases[] = {
        {"signed out", [this] { authorization.state.SetValue(false); },
         [this] { authorization.state.SetValue(true); }},
        {"no crowns", [this] { crowns = 0; }, [this] { crowns = 5; }},
        {"no difficulty configs", [this] { hasDifficulty = false; }, [this] { hasDifficulty = true; }},
    };
    for (const Case& c : cases) {
        c.change();
        // The same value is notified again to force a recalculation, since the changed field may
        // not announce itself.
        context.KeysAndCrowns.SetValueAndForceNotify(context.KeysAndCrowns.Value());
        EXPECT_EQ(rating->Rating().Value(), RatingData::Initial()) << c.name;
        EXPECT_FALSE(rating->GetNextPlacementData().has_value()) << c.name;
        c.undo();
        context.KeysAndCrowns.SetValueAndForceNotify(context.KeysAndCrowns.Value());
        EXPECT_EQ(rating->Rating().Value().State, RatingState::Ok) << c.name;
    }
    // While no event is offered the rating keeps what it had.
    eventState = EventState::NoAvailableEvents;
    // Zero crowns reset the rating in the table above; here they do not, because the event state
    // is considered first.
    crowns = 0;
    context.KeysAndCrowns.SetValueAndForceNotify(context.KeysAndCrowns.Value());
    EXPECT_EQ(rating->Rating().Value().State, RatingState::Ok);
}

TEST_F(RealRatingServiceTest, ALoggedExceptionCarriesTheServersLastEventUntilDisposed) {
    StartRating();
    StartEventWithCrowns(5);
    // The service registered this listener through Reads().AddBeforeExceptionLog. The test calls
    // it directly, so no exception has to be logged.
    ASSERT_TRUE(beforeExceptionLog);
    RealRatingReads::LogDictionary data;
    beforeExceptionLog(data);
    const auto entry = data.find("realRatingLastEvent");
    ASSERT_NE(entry, data.end());
    EXPECT_NE(platform::json::Dump(entry->second).find("Event5"), std::string::npos);
    // Dispose must run the function returned at registration, which empties the slot; a listener
    // left behind could be called after the rating is gone.
    rating->Dispose();
    EXPECT_FALSE(beforeExceptionLog);
}

}  // namespace
}  // namespace tobrins::events

namespace tobrins::events {
namespace {

// A finish report the server does not take is sent again with the rating traffic, again after each
// failure, and no more once the server has taken it.
TEST_F(RealRatingServiceTest, AFailedFinishReportIsSentAgainUntilTheServerTakesIt) {
    StartRating();
    StartEventWithCrowns(5);
    // The peer answers on its own thread.
    const auto refusals = std::make_shared<std::atomic<int>>(3);
    const std::string finished =
        R"({"keysAndCrowns":{"last":{"id":"","startedAt":0,"scores":0},"rating":{"triesCount":1,"list":{}}}})";
    peer.On("keysAndCrowns/finish",
            [refusals, finished](const server::testing::LoopbackGameServer::Request&) {
                // fetch_sub returns the value before the subtraction, so the requests see 3, 2, 1
                // and then 0: three refusals, and the fourth is accepted.
                if (refusals->fetch_sub(1) > 0) {
                    return server::testing::LoopbackGameServer::Status(503, "busy");
                }
                return server::testing::LoopbackGameServer::Json(finished);
            });

    // A refused report answers false and does not queue itself again; the caller has to ask for
    // the resend.
    EXPECT_FALSE(Await(rating->TryReportEventFinish()));
    EXPECT_FALSE(rating->EventFinish().IsResendQueued());
    rating->QueueEventFinishResend();
    EXPECT_TRUE(rating->EventFinish().IsResendQueued());

    // The first report plus three resends make four requests. The peer counts a request before the
    // client has handled its answer, so the queue flag needs a wait of its own.
    ASSERT_TRUE(RunUntil([this] { return peer.Received("keysAndCrowns/finish").size() >= 4U; }, 0.25));
    ASSERT_TRUE(RunUntil([this] { return !rating->EventFinish().IsResendQueued(); }, 0.25));
    // Time for a fifth request to appear if the accepted report were still being repeated.
    Advance(20);
    EXPECT_EQ(peer.Received("keysAndCrowns/finish").size(), 4U);
}

// With no unfinished event on the server there is nothing to send again.
TEST_F(RealRatingServiceTest, AResendIsDroppedWhenTheServerHoldsNoEvent) {
    StartRating();
    // Queued without crowns, so no event was ever started on the peer. The flag is expected to
    // clear within five seconds with no finish request sent.
    rating->QueueEventFinishResend();
    Advance(5);
    EXPECT_FALSE(rating->EventFinish().IsResendQueued());
    EXPECT_TRUE(peer.Received("keysAndCrowns/finish").empty());
}

}  // namespace
}  // namespace tobrins::events
