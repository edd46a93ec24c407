/*
 * One hub receives entity changes, merges and dynamite uses, and the listeners write to a single
 * list, so the order across streams is checked along with the content. A dispatched change is
 * expected on the plain stream and then on the timed one before the next dispatch begins.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/ServerTime.h"
#include "field/EntityStateChanged.h"
#include "field/Worker.h"
#include "platform/reactive/CompositeDisposable.h"

namespace tobrins::field {
namespace {

TEST(EntityStateChangedTest, ChangesReachThePlainStreamFirstWithTheGivenOrCurrentTime) {
    // The first dispatch gives no time and must be stamped 1000 from this clock; the second gives
    // 40 and must keep it.
    common::ServerTime::SetCurrentUtcSource([] { return std::int64_t{1000}; });
    EntityStateChanged hub;
    std::vector<std::string> seen;
    platform::reactive::CompositeDisposable subscriptions;
    hub.EntityChangeStream()
        .Subscribe([&](const std::shared_ptr<Entity>&) { seen.push_back("change"); })
        .AddTo(subscriptions);
    hub.EntityChangeWithTimeStream()
        .Subscribe([&](const EntityStateChanged::TimedChange& change) {
            seen.push_back("timed " + std::to_string(change.second));
        })
        .AddTo(subscriptions);
    hub.WorkerMergedStream().Subscribe([&] { seen.push_back("merged"); }).AddTo(subscriptions);
    hub.DynamiteUsedStream().Subscribe([&] { seen.push_back("dynamite"); }).AddTo(subscriptions);

    const auto tobrin = std::make_shared<Worker>();
    hub.Dispatch(tobrin);
    hub.Dispatch(tobrin, 40);
    hub.OnWorkerMerged(tobrin);
    hub.OnDynamiteUsed();
    // The clock source is static, so it is cleared before the check and can't reach later tests.
    common::ServerTime::SetCurrentUtcSource({});
    EXPECT_EQ(seen,
              (std::vector<std::string>{"change", "timed 1000", "change", "timed 40", "merged", "dynamite"}));
}

}  // namespace
}  // namespace tobrins::field
