/*
 * Publishes level completions and page amounts to a progress history service and checks the stored
 * history, the saved JSON and the number of changes announced. Completions come through a subject
 * of the fixture; page amounts come from the global records. Times are the game clock's seconds
 * turned into milliseconds, so tests move gameClock_ when they need a second moment.
 */
#include "state/ProgressHistoryService.h"

#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "common/GlobalSerializerSettings.h"
#include "events/EventsService.h"
#include "platform/json/Json.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reactive/Disposable.h"
#include "platform/reactive/Subject.h"
#include "userdata/ContainerTestSupport.h"
#include "userdata/ProgressHistoryData.h"

namespace tobrins::userdata {
namespace {

using platform::numeric::BigInteger;

class ProgressHistoryServiceTest : public test_support::ContainerFixture {
protected:
    // StartUp comes first because the service takes the global records. The counter subscribes
    // after Initialize, so only changes made by the test itself are counted.
    ProgressHistoryServiceTest() {
        StartUp();
        service_ = std::make_unique<state::ProgressHistoryService>(*global_, completions_);
        service_->Initialize();
        changes_ = service_->ChangeStream().Subscribe([this] { ++changeCount_; });
    }
    // The subscription goes before the service whose stream it listens to. The current event id is
    // static, so it is set back for the tests that follow.
    ~ProgressHistoryServiceTest() override {
        changes_.Dispose();
        service_.reset();
        events::EventsService::SetCurrentEventId("Main");
    }

    const ProgressHistoryData::ReadOnly& History() { return global_->ProgressHistory().ReadOnly(); }
    void SetPages(const BigInteger& amount) { global_->MysteryPageResource().ResetWithRedraw(amount); }
    std::string SavedText() const { return Read(Root() / "progressHistory.json").value_or(""); }

    platform::reactive::Subject<std::int32_t> completions_;
    std::unique_ptr<state::ProgressHistoryService> service_;
    platform::reactive::Disposable changes_;
    int changeCount_ = 0;
};

TEST_F(ProgressHistoryServiceTest, AFreshRecordHoldsTwoEmptyHistories) {
    EXPECT_EQ(platform::json::ToJson(ProgressHistoryData{}, common::GlobalSerializerSettings::Default()),
              R"({"MainLevelProgressHistory":{},"MysteryPagesAmountHistory":{},"Version":0})");
    EXPECT_EQ(ProgressHistoryData{}.FileName(), "progressHistory.json");
    EXPECT_EQ(ProgressHistoryData{}.DirectoryPath(), Root());
}

// Announcing 4 stores an entry under 5, so the key is one above the published number. The time
// kept is that of the first completion, though the clock has moved on by 3600 seconds before the
// second.
TEST_F(ProgressHistoryServiceTest, AMainLevelIsRecordedAtItsFirstCompletionOnly) {
    completions_.OnNext(4);
    EXPECT_EQ(changeCount_, 1);
    gameClock_ += 3600;
    completions_.OnNext(4);
    EXPECT_EQ(changeCount_, 1) << "a second completion is no news";

    ASSERT_EQ(History().MainLevelProgressHistory().size(), 1U);
    EXPECT_EQ(History().MainLevelProgressHistory().at(5), test_support::Now * 1000);
    global_->ForceSave();
    EXPECT_EQ(SavedText(),
              "{\"MainLevelProgressHistory\":{\"5\":" + std::to_string(test_support::Now * 1000) +
                  "},\"MysteryPagesAmountHistory\":{},\"Version\":0}");
}

TEST_F(ProgressHistoryServiceTest, ALevelCompletedInALiveEventIsNotRecordedButStillAnnounced) {
    events::EventsService::SetCurrentEventId("Event7");
    completions_.OnNext(2);
    EXPECT_EQ(changeCount_, 1);
    EXPECT_TRUE(History().MainLevelProgressHistory().empty());
}

// The time is the key, so the 8 replaces the 3 set in the same second, and the 5 a second later
// gets its own entry. Each of the three changes is announced, though two entries remain.
TEST_F(ProgressHistoryServiceTest, MysteryPageChangesInOneSecondLeaveOneEntryWithTheLaterAmount) {
    SetPages(BigInteger(3));
    SetPages(BigInteger(8));
    gameClock_ += 1;
    SetPages(BigInteger(5));

    EXPECT_EQ(changeCount_, 3);
    const ProgressHistoryData::History& pages = History().MysteryPagesAmountHistory();
    ASSERT_EQ(pages.size(), 2U);
    EXPECT_EQ(pages.at(test_support::Now * 1000), 8);
    EXPECT_EQ(pages.at((test_support::Now + 1) * 1000), 5);
    global_->ForceSave();
    EXPECT_NE(SavedText().find("\"MysteryPagesAmountHistory\":{\"" +
                               std::to_string(test_support::Now * 1000) + "\":8,"),
              std::string::npos);
}

// The amount has 30 digits and the history holds 64-bit numbers, so it is capped and not wrapped
// round; the change is still announced.
TEST_F(ProgressHistoryServiceTest, AnAmountBeyondSixtyFourBitsIsSavedAsTheLargestWithALogLine) {
    platform::log::ScopedLogCapture log;
    SetPages(BigInteger::Parse("123456789012345678901234567890"));
    EXPECT_EQ(History().MysteryPagesAmountHistory().at(test_support::Now * 1000),
              std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(changeCount_, 1);
    EXPECT_TRUE(log.Contains("does not fit 64 bits", platform::log::LogLevel::Warning));
}

// The test's own subscription is still in place here, so a count of 0 means that the service
// published nothing.
TEST_F(ProgressHistoryServiceTest, NothingIsRecordedAfterDispose) {
    service_->Dispose();
    completions_.OnNext(1);
    SetPages(BigInteger(2));
    EXPECT_EQ(changeCount_, 0);
    EXPECT_TRUE(History().MainLevelProgressHistory().empty());
    EXPECT_TRUE(History().MysteryPagesAmountHistory().empty());
}

}  // namespace
}  // namespace tobrins::userdata
