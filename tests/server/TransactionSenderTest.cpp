/*
 * Tests how transactions are sent: the rating queue with its back-off, and single transactions
 * whose failures are returned rather than thrown. The back-off tests run on game time alone: fakes
 * record when each attempt ran, PassSeconds() moves the frame clock, and Waits() turns the
 * recorded times into gaps to compare. The later tests use the loopback server and check which
 * failures raise the token or multi-session signal and which are logged. A sender is initialised
 * with a context and a sign-in source before its queue starts.
 */
#include "server/TransactionSender.h"

#include <cmath>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ServerTestRequests.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/reactive/Disposable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/task/FrameLoopFixture.h"
#include "platform/time/FrameClock.h"
#include "server/HttpStatusException.h"
#include "server/IAuthorizationStateProvider.h"
#include "server/IRatingTransactionSource.h"
#include "server/IServerTransaction.h"
#include "server/NoInternetException.h"
#include "server/peer/GameServerFixture.h"

namespace tobrins::server {
namespace {

namespace task = platform::task;
using platform::log::LogLevel;
using platform::log::ScopedLogCapture;
using testing::GameServerFixture;
using testing::LoopbackGameServer;
using testing::SampleRequest;
using testing::SampleTransaction;

class SenderTestAuthorization final : public IAuthorizationStateProvider {
public:
    // Changing signedIn does not change the reactive properties below, which keep their starting
    // values.
    bool AuthorizationState() const override { return signedIn; }
    platform::reactive::ReadOnlyReactiveProperty<bool> AuthorizationStateProperty() const override {
        return state_.AsReadOnly();
    }
    platform::reactive::ReadOnlyReactiveProperty<userdata::AuthorizationType> AuthorizationTypeProperty()
        const override {
        return type_.AsReadOnly();
    }
    bool signedIn = true;

private:
    platform::reactive::ReactiveProperty<bool> state_{true};
    platform::reactive::ReactiveProperty<userdata::AuthorizationType> type_{
        userdata::AuthorizationType::None};
};

// A rating transaction that fails or succeeds as told, noting the game time of each run.
class SenderTestRatingTransaction final : public IServerTransaction {
public:
    // Both are held by reference, so the owner must outlive the transaction; in return a change of
    // fail takes effect on a transaction already made.
    explicit SenderTestRatingTransaction(std::vector<double>& runs, const bool& fail)
        : runs_(runs), fail_(fail) {}
    task::Task<> Execute() override {
        runs_.push_back(platform::time::FrameClock::Current().Time());
        if (fail_) {
            return task::Task<>::FromException(std::make_exception_ptr(NoInternetException()));
        }
        return task::Task<>::FromResult();
    }

private:
    std::vector<double>& runs_;
    const bool& fail_;
};

class SenderTestRating final : public IRatingTransactionSource {
public:
    bool SendTransactionsState() const override { return wanted; }
    // Counts each question, even when nothing is due. A null answer means there is nothing to
    // send; a maker set in next takes precedence over the simple recorded transaction.
    std::shared_ptr<IServerTransaction> GetTransaction() override {
        ++asked;
        if (!due) {
            return nullptr;
        }
        if (next) {
            return next();
        }
        return std::make_shared<SenderTestRatingTransaction>(runs, fail);
    }

    bool wanted = true;
    bool due = true;
    bool fail = true;
    int asked = 0;
    std::vector<double> runs;
    std::function<std::shared_ptr<IServerTransaction>()> next;
};

class RatingQueueTest : public task::FrameLoopFixture {
protected:
    RatingQueueTest() { sender.Initialize(context, authorization); }

    void PassSeconds(double seconds, double step = 0.25) {
        // Steps are summed up, so a step such as 0.1 can end a hair below the target; the small
        // tolerance prevents one frame too many. With 0.25, 2.25 seconds are nine frames.
        for (double passed = 0; passed < seconds - 1e-9; passed += step) {
            RunFrame(step);
        }
    }
    // The waits between consecutive runs, rounded to the frame step.
    std::vector<double> Waits() const {
        std::vector<double> waits;
        for (std::size_t i = 1; i < rating.runs.size(); ++i) {
            // Times four, rounded and divided by four gives the nearest quarter second: 1.99
            // becomes 7.96, then 8, then 2.0.
            waits.push_back(std::round((rating.runs[i] - rating.runs[i - 1]) * 4.0) / 4.0);
        }
        return waits;
    }

    ServerContext context;
    SenderTestAuthorization authorization;
    SenderTestRating rating;
    TransactionSender sender;
};

TEST_F(RatingQueueTest, FailuresBackOffByPowersOfTwoUpTo256Seconds) {
    sender.StartRatingTransactions(rating);
    // The first attempt runs at the start, and the nine waits add up to 766 seconds; the extra
    // second leaves room for the tenth attempt.
    PassSeconds(2 + 4 + 8 + 16 + 32 + 64 + 128 + 256 + 256 + 1);

    const std::vector<double> expected{2, 4, 8, 16, 32, 64, 128, 256, 256};
    const std::vector<double> waits = Waits();
    ASSERT_GE(waits.size(), expected.size());
    EXPECT_EQ(std::vector<double>(waits.begin(), waits.begin() + 9), expected);
    EXPECT_EQ(sender.RetryAttempt(), TransactionSender::MaxRetryAttempt);
}

TEST_F(RatingQueueTest, ASuccessSendsTheNextAtOnceAndResetsTheBackOff) {
    sender.StartRatingTransactions(rating);
    // Attempts run at about 0, 2 and 6 seconds; the next is due at 14.
    PassSeconds(2 + 4 + 0.5);  // three failures
    ASSERT_EQ(rating.runs.size(), 3U);

    rating.fail = false;
    PassSeconds(8 + 4);  // the third failure's wait ends at 14 seconds, then 4 seconds of successes
    // Successes follow each other frame by frame.
    const std::vector<double> successes = Waits();
    ASSERT_GE(successes.size(), 16U);
    // Only the last fifteen gaps are checked, as the list begins with the back-off waits 2, 4 and
    // 8.
    for (std::size_t i = successes.size() - 15; i < successes.size(); ++i) {
        EXPECT_EQ(successes[i], 0.25) << i;
    }
    EXPECT_EQ(sender.RetryAttempt(), 0);

    rating.fail = true;
    // One frame for the new failure and 2 seconds of waiting fit into 2.5 seconds. A back-off that
    // had not been reset would wait 16 seconds here.
    PassSeconds(2.5);
    const std::vector<double> waits = Waits();
    EXPECT_EQ(waits.back(), 2.0);
}

TEST_F(RatingQueueTest, ForceCutsALongWaitShortAndTheNextFailureWaitsTwoSeconds) {
    sender.StartRatingTransactions(rating);
    // Attempts run at about 0, 2, 6, 14, 30, 62, 126 and 254 seconds; the clock now stands at 264
    // and the ninth would be due at 510.
    PassSeconds(2 + 4 + 8 + 16 + 32 + 64 + 128 + 10);  // eight failures: now in the 256-second wait
    const std::size_t before = rating.runs.size();
    ASSERT_EQ(before, 8U);

    sender.Force();
    RunFrame(0.25);
    EXPECT_EQ(rating.runs.size(), before + 1);
    PassSeconds(2.25);
    EXPECT_EQ(rating.runs.size(), before + 2);
    EXPECT_EQ(Waits().back(), 2.0);
}

// Signed out, not wanted, or blocked: the queue looks again every 2 seconds and sends nothing.
TEST_F(RatingQueueTest, TheQueueWaitsWhileItMayNotSend) {
    struct Case {
        const char* name;
        bool signedIn;
        bool wanted;
        bool blocked;
        bool due;
    };
    const std::vector<Case> cases{
        {"signed out", false, true, false, true},
        {"rating does not want transactions", true, false, false, true},
        {"blocked", true, true, true, true},
        {"nothing due", true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TransactionSender queue;
        SenderTestRating source;
        SenderTestAuthorization signIn;
        signIn.signedIn = c.signedIn;
        source.wanted = c.wanted;
        source.due = c.due;
        queue.Initialize(context, signIn);
        queue.SetIsBlockQueuedTransactions(c.blocked);
        queue.StartRatingTransactions(source);
        PassSeconds(10);
        EXPECT_TRUE(source.runs.empty());
        if (!c.due) {
            // Asked once a round: at the start and after every 2-second wait.
            EXPECT_EQ(source.asked, 6);
        }
        // All four obstacles are lifted at once, so the same code serves each case; the queue
        // notices at its next look, within 2 seconds.
        queue.SetIsBlockQueuedTransactions(false);
        signIn.signedIn = true;
        source.wanted = true;
        source.due = true;
        PassSeconds(2.25);
        EXPECT_FALSE(source.runs.empty());
        // Stopped while source and signIn still exist: being declared after the queue, they are
        // destroyed before it.
        queue.Dispose();
    }
}

TEST_F(RatingQueueTest, ASecondInitializeTakesTheNewServicesAndSaysSo) {
    const ScopedLogCapture capture;
    ServerContext other;
    // The fixture's constructor made the first call, so this is the second; it is logged as an
    // error and not thrown.
    sender.Initialize(other, authorization);
    EXPECT_TRUE(capture.Contains("TransactionSender is already initialized", LogLevel::Error));
}

class TransactionSenderTest : public GameServerFixture {
protected:
    TransactionSenderTest() {
        sender.Initialize(context, authorization);
        subscriptions.push_back(sender.TokenExpiredStream().Subscribe([this] { ++tokenExpired; }));
        subscriptions.push_back(sender.MultiSessionExceptionStream().Subscribe([this] { ++multiSession; }));
    }
    ~TransactionSenderTest() override {
        // The callbacks capture this and count into its members, so they are detached before those
        // members are destroyed.
        for (auto& subscription : subscriptions) {
            subscription.Dispose();
        }
    }

    SenderTestAuthorization authorization;
    std::vector<platform::reactive::Disposable> subscriptions;
    int tokenExpired = 0;
    int multiSession = 0;
};

// No failure reaches the caller; each reaches who must answer it, and only the unexpected ones the
// reports.
TEST_F(TransactionSenderTest, TheTypedRunGivesEveryFailureBackAndTellsWhoMustKnow) {
    struct Case {
        const char* name;
        LoopbackGameServer::Reply reply;
        int tokenExpired;
        int multiSession;
        bool reported;     // through the exception report
        bool loggedError;  // as an error line
    };
    LoopbackGameServer::Reply dropped = LoopbackGameServer::Json("{}");
    dropped.Fault = LoopbackGameServer::ConnectionFault::DropConnection;
    // Expired tokens and multi-session refusals have their own signal, so they are not reported as
    // well. Consent refusals and dropped connections stay quiet, a 502 gives an error line, and
    // other refusals and unreadable JSON go to the exception report.
    const std::vector<Case> cases{
        {"token expired", LoopbackGameServer::ServerError("TokenExpiredException", "t"), 1, 0, false, false},
        {"multi-session", LoopbackGameServer::ServerError("MultiSessionException", "m"), 0, 1, false, false},
        {"consent", LoopbackGameServer::ServerError("GDPRException", "g"), 0, 0, false, false},
        {"other refusal", LoopbackGameServer::ServerError("ValidatorException", "v"), 0, 0, true, false},
        {"unexpected status", LoopbackGameServer::Status(502), 0, 0, false, true},
        {"dropped connection", dropped, 0, 0, false, false},
        {"unreadable answer", LoopbackGameServer::Json("{\"echo\":"), 0, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tokenExpired = 0;
        multiSession = 0;
        const ScopedLogCapture capture;
        peer.ReplyNext(c.reply);
        SampleTransaction transaction(server, context);
        const TransactionResult<testing::SampleResponse> result =
            Await(sender.ExecuteTransaction(transaction));
        EXPECT_FALSE(result.Success);
        EXPECT_FALSE(result.Response.has_value());
        EXPECT_NE(result.Exception, nullptr);
        EXPECT_EQ(tokenExpired, c.tokenExpired);
        EXPECT_EQ(multiSession, c.multiSession);
        EXPECT_EQ(capture.Count(LogLevel::Exception) > 0, c.reported);
        EXPECT_EQ(capture.Count(LogLevel::Error) > 0, c.loggedError);
    }

    peer.ReplyNext(LoopbackGameServer::Json(R"({"echo": "back"})"));
    SampleTransaction transaction(server, context);
    const auto result = Await(sender.ExecuteTransaction(transaction));
    ASSERT_TRUE(result.Success);
    EXPECT_EQ(result.Response->Echo, "back");
    EXPECT_EQ(result.Exception, nullptr);
}

TEST_F(TransactionSenderTest, TheUntypedRunReportsNoFailureOfTheClock) {
    const ScopedLogCapture capture;
    // The same broken answer is queued for two requests, one for each transaction below.
    peer.ReplyNext(LoopbackGameServer::Json("{\"time\":"), 2);
    TimeTransaction time(server, context);
    // The cast picks the overload for the base type, which gives back only success or failure.
    EXPECT_FALSE(Await(sender.ExecuteTransaction(static_cast<IServerTransaction&>(time))));
    EXPECT_EQ(capture.Count(LogLevel::Exception), 0U);

    SampleTransaction other(server, context);
    EXPECT_FALSE(Await(sender.ExecuteTransaction(static_cast<IServerTransaction&>(other))));
    // The same failure is reported for another transaction, so the silence above is particular to
    // the time request.
    EXPECT_EQ(capture.Count(LogLevel::Exception), 1U);
}

// A rating request the server could not take is sent again after the back-off, under the same
// "Rid" since its body is the same.
TEST_F(TransactionSenderTest, TheRatingQueueResendsAFailedRequestAfterItsWait) {
    SenderTestRating rating;
    rating.next = [this] {
        // A new transaction is made for every attempt, so the repeated id can only come from the
        // equal body, not from a reused object.
        SampleRequest update("keysAndCrowns/update");
        update.Count = 3;
        return std::make_shared<SampleTransaction>(server, context, update);
    };
    // One 503 is queued for the first attempt; later ones are answered by the handler below.
    peer.ReplyNext(LoopbackGameServer::Status(503));
    peer.On("keysAndCrowns/update",
            [](const LoopbackGameServer::Request&) { return LoopbackGameServer::Json("{}"); });
    sender.StartRatingTransactions(rating);

    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Game time moves by 0.1 second a round while the pause gives the real exchange time to
    // finish; the 20-second limit is real time.
    while (peer.Received().size() < 2 && std::chrono::steady_clock::now() < giveUp) {
        RunFrame(0.1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const auto received = peer.Received();
    // More than two may have arrived, since a success sends the next one at once.
    ASSERT_GE(received.size(), 2U);
    EXPECT_EQ(received[0].Body, received[1].Body);
    EXPECT_EQ(received[0].Header("Rid"), received[1].Header("Rid"));
    // The queue still refers to the local rating, so it is stopped before that goes out of scope.
    sender.Dispose();
}

}  // namespace
}  // namespace tobrins::server
