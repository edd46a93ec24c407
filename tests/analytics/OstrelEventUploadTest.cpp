/*
 * Checks the way from stored messages to POST requests in three stages: cutting a queue into
 * batches, sending one batch through a scripted HTTP client, and running the whole client against
 * a loopback collector. A run swaps the streams, sends the read stream batch by batch and removes
 * what was accepted; a batch that keeps failing stays stored for a later run. Retry waits and the
 * upload timer advance with frames, so a test has to keep running frames for anything to happen.
 * Replies that should fail are queued on the collector before the upload begins.
 */
#include <chrono>
#include <deque>
#include <exception>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "analytics/MessageStorageBase.h"
#include "analytics/MessagesFragment.h"
#include "analytics/OstrelAnalytics.h"
#include "analytics/OstrelAnalyticsImpl.h"
#include "analytics/OstrelEventUpload.h"
#include "analytics/OstrelTestSupport.h"
#include "analytics/collector/LoopbackCollector.h"
#include "platform/http/CurlHttpClient.h"
#include "platform/http/HttpRequest.h"
#include "platform/http/HttpRequestException.h"
#include "platform/http/HttpResponse.h"
#include "platform/http/IHttpClient.h"
#include "platform/json/Json.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/task/Task.h"

namespace tobrins::analytics {
namespace {

using testing::LoopbackCollector;

TEST(OstrelBatchTest, BatchesNeverExceedAMegabyteAndKeepTheStoredOrder) {
    struct Case {
        const char* name;
        std::vector<std::size_t> lengths;
        std::vector<std::vector<std::size_t>> batches;  // message indexes per batch
        std::size_t dropped;
    };
    // 600,000 and 500,000 together pass the limit, so message 0 goes alone, while 500,000 and 10
    // fit with their comma and brackets. A message of MessageLengthMax leaves no room for a
    // neighbour on either side, and message 2 is not pulled forward to join message 0. A dropped
    // message does not close the batch: 0 and 2 still travel together.
    const std::vector<Case> cases = {
        {"600k, 500k and 10", {600000, 500000, 10}, {{0}, {1, 2}}, 0},
        {"the longest that fits, alone", {OstrelEventUpload::MessageLengthMax}, {{0}}, 0},
        {"the longest that fits, with another",
         {10, OstrelEventUpload::MessageLengthMax, 11},
         {{0}, {1}, {2}},
         0},
        {"one byte too long is dropped, the rest still go",
         {10, OstrelEventUpload::MessageLengthMax + 1, 20},
         {{0, 2}},
         1},
        {"longer than a megabyte is dropped", {OstrelEventUpload::Megabyte + 5}, {}, 1},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        std::vector<std::string> messages;
        for (const std::size_t length : item.lengths) {
            messages.push_back(testing::OstrelFixture::MessageOfLength(length));
        }
        // The queue is used up while batches are made, so the originals stay in messages for the
        // comparison.
        std::deque<std::string> queue(messages.begin(), messages.end());
        std::string buffer;
        std::size_t dropped = 0;
        std::vector<std::vector<std::size_t>> batches;
        MessagesFragment fragment;
        platform::log::ScopedLogCapture logs;
        // The dropped count adds up over the calls, which is why it is set to zero once, outside
        // the loop.
        while (OstrelEventUpload::TryCreateMessagesFragment(queue, buffer, fragment, dropped)) {
            // The limit holds for the JSON text. The form encoding applied when it is sent makes
            // the request body longer than this.
            EXPECT_LE(fragment.JsonText.size(), OstrelEventUpload::Megabyte);
            std::vector<std::size_t> indexes;
            std::string joined = "[";
            for (const std::string& message : fragment.Messages) {
                // Finding a message by its content gives one index, because the lengths within a
                // case all differ.
                for (std::size_t i = 0; i < messages.size(); ++i) {
                    if (messages[i] == message) {
                        indexes.push_back(i);
                    }
                }
                // Joining the messages by hand, with commas and no spaces, checks that the text
                // and the message list of a fragment describe the same batch.
                joined += (joined.size() > 1 ? "," : "") + message;
            }
            EXPECT_EQ(fragment.JsonText, joined + "]");
            batches.push_back(indexes);
        }
        EXPECT_EQ(batches, item.batches);
        EXPECT_EQ(dropped, item.dropped);
        // A message that is too long must leave the queue as well, or the loop would meet it again
        // on the next call.
        EXPECT_TRUE(queue.empty());
        EXPECT_EQ(logs.Count(platform::log::LogLevel::Error), item.dropped);
    }
}

// Answers from a script: a status, or no answer at all (a negative entry).
class ScriptedOstrelHttpClient final : public platform::http::IHttpClient {
public:
    explicit ScriptedOstrelHttpClient(std::vector<int> statuses) : statuses_(std::move(statuses)) {}

    platform::task::Task<platform::http::HttpResponse> Send(platform::http::HttpRequest request,
                                                            platform::task::CancellationToken) override {
        requests.push_back(std::move(request));
        // The request is stored first, so the size minus one is the number of this attempt. A post
        // beyond the end of the script makes at() throw.
        const int status = statuses_.at(requests.size() - 1);
        // A lost connection shows up as a failed task and not as an exception from Send itself, so
        // the sender has to handle it where it takes the result.
        if (status < 0) {
            return platform::task::Task<platform::http::HttpResponse>::FromException(
                std::make_exception_ptr(platform::http::HttpRequestException("connection refused")));
        }
        platform::http::HttpResponse response;
        response.StatusCode = status;
        // The task is complete on return, so in these tests only the waits between attempts need
        // frames.
        return platform::task::Task<platform::http::HttpResponse>::FromResult(response);
    }

    std::vector<platform::http::HttpRequest> requests;

private:
    std::vector<int> statuses_;
};

class OstrelSendMessageTest : public testing::OstrelFixture {};

TEST_F(OstrelSendMessageTest, OnlyNetworkAndHttpErrorsAreRetriedAndOnlyStatusesUpTo399Succeed) {
    struct Case {
        std::vector<int> statuses;
        std::size_t posts;
        bool success;
    };
    // A status of 0 is a failure that is not retried, so it costs one post. 302 counts as
    // accepted. A missing answer, a 404 and a 500 are all retried, and the third failure ends the
    // attempts.
    const std::vector<Case> cases = {
        {{200}, 1, true},     {{302}, 1, true},      {{0}, 1, false},
        {{-1, 204}, 2, true}, {{500, 200}, 2, true}, {{404, -1, 500}, 3, false},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(::testing::PrintToString(item.statuses));
        ScriptedOstrelHttpClient http(item.statuses);
        std::string buffer;
        // The scripted client answers each request itself, so nothing is sent to this address.
        OstrelEventUpload upload(http, "http://127.0.0.1:9/collect", OstrelAnalyticsSettings{}, buffer);
        MessagesFragment fragment{{R"({"a":"b c"})"}, R"([{"a":"b c"}])"};
        auto sent = upload.SendMessage(fragment, {});
        // At most 20 seconds of frame time, which has to cover the waits between three attempts.
        for (int frame = 0; frame < 40 && !sent.IsCompleted(); ++frame) {
            RunFrame(0.5);
        }
        ASSERT_TRUE(sent.IsCompleted());
        EXPECT_EQ(sent.GetResult(), item.success);
        ASSERT_EQ(http.requests.size(), item.posts);
        // One form field, the same on every attempt, with the batch's own time-out.
        EXPECT_EQ(http.requests.back().Body, "json=%5B%7B%22a%22%3A%22b%20c%22%7D%5D");
        EXPECT_EQ(http.requests.back().HeaderValue("Content-Type"), "application/x-www-form-urlencoded");
        EXPECT_EQ(http.requests.back().TimeoutMilliseconds, 10000);
    }
}

// The client against a loopback collector: events pushed, uploads run on the test's frames.
class OstrelUploadTest : public testing::OstrelFixture {
protected:
    // The client gets a pointer to http_, a member of the fixture, so clients made here must not
    // outlive the test body.
    std::unique_ptr<OstrelAnalytics> StartClient() {
        auto client = std::make_unique<OstrelAnalytics>(*preferences_, dataDirectory_, &http_);
        client->StartSdk(collector_.Uri());
        return client;
    }

    // Frames of half a second of frame time (the retry waits count it), paced in real time for
    // the collector, until the client is idle.
    void RunUntilIdle(const OstrelAnalytics& client) {
        // The limit is in real time because the collector is a real server; frame time would run
        // out long before a slow answer arrived.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        // One frame runs before the first look at IsUploading, so an upload that only begins on a
        // frame is not mistaken for an idle client.
        RunFrame(0.5);
        while (client.IsUploading() && std::chrono::steady_clock::now() < giveUp) {
            RunFrame(0.5);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // A failed ASSERT returns from this helper only, and the calling test carries on to its
        // own checks.
        ASSERT_FALSE(client.IsUploading()) << "the upload did not end in time";
    }

    // The events of each POST the collector received, as the JSON of their "number" members.
    std::vector<std::vector<std::int64_t>> ReceivedNumbers() const {
        // A retried batch appears once per attempt, so the checks on this list count posts as well
        // as events. Each event must have a number member, because the result of Find is used
        // without a check.
        std::vector<std::vector<std::int64_t>> posts;
        for (const std::string& text : collector_.Batches()) {
            const platform::json::Value batch = platform::json::Parse(text);
            std::vector<std::int64_t> numbers;
            for (const platform::json::Value& event : batch.Items()) {
                numbers.push_back(event.Find("number")->AsInt64());
            }
            posts.push_back(numbers);
        }
        return posts;
    }

    // The event ids of one POST the collector received; none when it has not received that many.
    std::vector<std::string> ReceivedIds(std::size_t post) const {
        // Batches() is called once and the copy is both measured and read, so the bounds check
        // holds for the list that is indexed.
        const std::vector<std::string> batches = collector_.Batches();
        std::vector<std::string> ids;
        if (post < batches.size()) {
            const platform::json::Value batch = platform::json::Parse(batches[post]);
            for (const platform::json::Value& event : batch.Items()) {
                ids.push_back(event.Find(OstrelAnalyticsImpl::EventIdKey)->AsString());
            }
        }
        return ids;
    }

    static void Push(OstrelAnalytics& client, int number) {
        const auto event = Event("e", number);
        client.PushEvent("e", &event);
    }

    static OstrelAnalytics::ParameterMap BigEvent(int number, std::size_t padding) {
        OstrelAnalytics::ParameterMap map = Event("big", number);
        // The padding lets a test decide how many events fit into one batch.
        map.insert_or_assign("padding", platform::json::Value(std::string(padding, 'p')));
        return map;
    }

    LoopbackCollector collector_;
    platform::http::CurlHttpClient http_;
};

using Posts = std::vector<std::vector<std::int64_t>>;

TEST_F(OstrelUploadTest, StoredEventsGoInOneBatchAndLeaveTheStore) {
    auto client = StartClient();
    for (int number = 1; number <= 3; ++number) {
        const auto event = Event("level_up", number);
        client->PushEvent("level_up", &event);
    }
    client->StartUpload();
    RunUntilIdle(*client);
    EXPECT_EQ(ReceivedNumbers(), (Posts{{1, 2, 3}}));
    EXPECT_TRUE(client->MessageStorage()->ReadOutput().empty());
    EXPECT_TRUE(client->MessageStorage()->ReadInput().empty());
}

TEST_F(OstrelUploadTest, UploadsRepeatEveryMinuteOnOneTimerAndEndWithAStop) {
    auto client = StartClient();
    Push(*client, 1);
    client->StartUpload();
    // The second call must add neither a run nor a timer; either would show up below as an extra
    // post.
    client->StartUpload();
    RunUntilIdle(*client);
    Push(*client, 2);
    RunFrames(100, 0.5);  // 50 seconds: no tick yet
    EXPECT_EQ(ReceivedNumbers(), (Posts{{1}}));
    // 15 more seconds make at least 65 since the uploads began, which is past the first tick at
    // one minute.
    RunFrames(30, 0.5);
    RunUntilIdle(*client);
    EXPECT_EQ(ReceivedNumbers(), (Posts{{1}, {2}}));

    client->StopSDK();
    client->StartSdk(collector_.Uri());
    Push(*client, 3);
    client->StartUpload();  // a stop does not let the uploads begin again
    // 65 seconds, so a timer still alive after the stop would have sent event 3.
    RunFrames(130, 0.5);
    EXPECT_EQ(ReceivedNumbers(), (Posts{{1}, {2}}));
}

TEST_F(OstrelUploadTest, AFailedPostIsRetriedAndEveryFailureKeepsTheEvents) {
    struct Case {
        const char* name;
        std::vector<LoopbackCollector::Reply> replies;
        std::size_t posts;
        bool stored;
    };
    const LoopbackCollector::Reply dropped{200, true};
    // Only the listed replies are scripted, and the collector accepts whatever comes after them.
    // One 500 therefore means two posts, while three failures use up the attempts and leave the
    // event stored.
    const std::vector<Case> cases = {
        {"server error, then success", {{500}}, 2, false},
        {"dropped connection, then success", {dropped}, 2, false},
        {"every post fails", {{503}, {500}, dropped}, 3, true},
        {"a client error is retried too", {{400}, {404}, {400}}, 3, true},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        // A collector per case starts with no batches and no leftover replies, so the post count
        // needs no offset.
        LoopbackCollector collector;
        for (const LoopbackCollector::Reply& reply : item.replies) {
            collector.ReplyNext(reply);
        }
        // A case that fails leaves its event on disk, which the next case would otherwise send
        // along with its own.
        std::filesystem::remove_all(StoreDirectory());
        OstrelAnalytics client(*preferences_, dataDirectory_, &http_);
        client.StartSdk(collector.Uri());
        const auto event = Event("e", 7);
        client.PushEvent("e", &event);
        platform::log::ScopedLogCapture logs;
        client.StartUpload();
        RunUntilIdle(client);
        EXPECT_EQ(collector.Batches().size(), item.posts);
        // An event that could not be sent waits in the read stream and does not go back to the
        // write stream.
        EXPECT_EQ(client.MessageStorage()->ReadOutput().size(), item.stored ? 1U : 0U);
        // This line belongs to giving up. The cases that succeed on the second post must not log
        // it.
        EXPECT_EQ(logs.Contains("OstrelAnalytics> Try send again. Attempts:3 HttpRequestMaxRetries:3"),
                  item.stored);
    }
}

TEST_F(OstrelUploadTest, AnEventSentAgainCarriesTheSameIdSoTheCollectorCanDropTheRepeat) {
    // The collector takes the batch but its answer never arrives, as after the client's time-out.
    collector_.ReplyNext({200, true}, 3);
    {
        auto client = StartClient();
        for (int number = 1; number <= 3; ++number) {
            Push(*client, number);
        }
        client->StartUpload();
        RunUntilIdle(*client);
    }
    // All three attempts of the first run reached the collector, although the client counts each
    // as failed and keeps the events.
    ASSERT_EQ(collector_.Batches().size(), 3U);
    auto restarted = StartClient();
    restarted->StartUpload();
    RunUntilIdle(*restarted);
    ASSERT_EQ(collector_.Batches().size(), 4U);
    // The first post serves as the reference. The ids must differ within it and be the same in the
    // two retries and in the post of the restarted client, which works only if an id is stored
    // with its event and not made when sending.
    const std::vector<std::string> ids = ReceivedIds(0);
    ASSERT_EQ(ids.size(), 3U);
    EXPECT_NE(ids[0], ids[1]);
    EXPECT_NE(ids[1], ids[2]);
    EXPECT_NE(ids[0], ids[2]);
    for (std::size_t post = 1; post < 4; ++post) {
        EXPECT_EQ(ReceivedIds(post), ids) << "post " << post;
    }
}

TEST_F(OstrelUploadTest, AFailureAfterAcceptedBatchesNeverSendsThoseAgain) {
    auto client = StartClient();
    // Two events of 600,000 characters each need a batch apiece.
    for (int number = 1; number <= 2; ++number) {
        const auto event = BigEvent(number, 600000);
        client->PushEvent("big", &event);
    }
    const auto small = Event("small", 3);
    client->PushEvent("small", &small);
    collector_.ReplyNext({200});
    // One accepted reply, then as many failures as there are attempts: the first batch goes
    // through and the second uses up its tries.
    collector_.ReplyNext({500}, 3);
    client->StartUpload();
    RunUntilIdle(*client);
    ASSERT_EQ(ReceivedNumbers(), (Posts{{1}, {2, 3}, {2, 3}, {2, 3}}));
    // Event 1 left the store when its batch was accepted, without waiting for the run to end.
    // Events 2 and 3 remain for the next one.
    ASSERT_EQ(client->MessageStorage()->ReadOutput().size(), 2U);

    // Starts a run at once, without waiting for the next tick of the timer.
    client->Upload();
    RunUntilIdle(*client);
    EXPECT_EQ(ReceivedNumbers().back(), (std::vector<std::int64_t>{2, 3}));
    EXPECT_EQ(ReceivedNumbers().size(), 5U);
    EXPECT_TRUE(client->MessageStorage()->ReadOutput().empty());
}

TEST_F(OstrelUploadTest, AStoredMessageOverTheLimitIsDroppedAndTheOthersStillGo) {
    {
        auto client = StartClient();
        // Written as an older build could have: too long for any batch.
        ASSERT_TRUE(client->MessageStorage()->Push(Record(1, MessageOfLength(OstrelEventUpload::Megabyte))));
        // Pushed through the client, in contrast to the record above, which goes straight into the
        // store because the client would cut an overlong event before storing it.
        const auto event = Event("after", 4);
        client->PushEvent("after", &event);
    }
    auto client = StartClient();
    platform::log::ScopedLogCapture logs;
    client->StartUpload();
    RunUntilIdle(*client);
    EXPECT_TRUE(logs.Contains("exceeds 1 megabyte", platform::log::LogLevel::Error));
    EXPECT_EQ(ReceivedNumbers(), (Posts{{4}}));
    // The dropped message has to leave the store too, or each later run would meet it and log the
    // same error again.
    EXPECT_TRUE(client->MessageStorage()->ReadOutput().empty());
}

TEST_F(OstrelUploadTest, AForcedEventIsSentAtOnceOrStoredWhenItCannotBe) {
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "fails" : "succeeds");
        std::filesystem::remove_all(StoreDirectory());
        auto client = StartClient();
        if (fails) {
            collector_.ReplyNext({500}, 3);
        }
        // The collector is shared by both passes, so the posts of the first must be subtracted in
        // the second.
        const std::size_t before = collector_.Batches().size();
        client->ForcePush(Event("forced", 5));
        RunUntilIdle(*client);
        EXPECT_EQ(collector_.Batches().size() - before, fails ? 3U : 1U);
        // After three failed posts the forced event lands in the write stream like a normal one,
        // for a later upload to take. When it succeeds it leaves nothing behind.
        EXPECT_EQ(client->MessageStorage()->ReadInput().size(), fails ? 1U : 0U);
    }
}

TEST_F(OstrelUploadTest, ATickWhileARunWaitsForARetryStartsNothing) {
    auto client = StartClient();
    const auto event = Event("e", 1);
    client->PushEvent("e", &event);
    collector_.ReplyNext({500});
    client->StartUpload();
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (collector_.Batches().empty() && std::chrono::steady_clock::now() < giveUp) {
        // The frames are short so that little frame time goes by before the first post arrives,
        // and the run is still waiting for its retry when the loop ends.
        RunFrame(0.01);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(client->IsUploading());
    platform::log::ScopedLogCapture logs;
    client->Upload();
    EXPECT_TRUE(logs.Contains("OstrelAnalytics> Event upload already in progress, try again later."));
    RunUntilIdle(*client);
    // The two posts are the failed attempt and its retry. An upload started by the extra call
    // would have added another.
    EXPECT_EQ(ReceivedNumbers(), (Posts{{1}, {1}}));
}

}  // namespace
}  // namespace tobrins::analytics
