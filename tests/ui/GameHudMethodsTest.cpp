#include "ui/window/gamehud/GameHudMethods.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/log/ScopedLogCapture.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"

namespace tobrins::ui::window::gamehud {
namespace {

using platform::reactive::Unit;

// One trigger for all the streams: the first call at once (or not), then one call per value of
// any of them, and none once the collection is cleared.
TEST(GameHudMethodsSubscribeTest, OneMethodHearsEveryStreamUntilTheCollectionIsCleared) {
    for (const bool invoke : {true, false}) {
        SCOPED_TRACE(invoke ? "Subscribe" : "SubscribeWithoutInvoke");
        platform::reactive::Subject<Unit> first;
        platform::reactive::Subject<Unit> second;
        platform::reactive::CompositeDisposable disposable;
        int calls = 0;
        const std::vector<GameHudMethods::UnitStream> streams{first, second, {}};
        if (invoke) {
            GameHudMethods::Subscribe([&calls] { ++calls; }, disposable, streams);
        } else {
            GameHudMethods::SubscribeWithoutInvoke([&calls] { ++calls; }, disposable, streams);
        }
        const int atOnce = invoke ? 1 : 0;
        EXPECT_EQ(calls, atOnce);
        first.OnNext(Unit{});
        second.OnNext(Unit{});
        second.OnNext(Unit{});
        EXPECT_EQ(calls, atOnce + 3);
        disposable.Clear();
        first.OnNext(Unit{});
        EXPECT_EQ(calls, atOnce + 3);
    }
}

// An offer's key carries its end time, so a new end time is a new button; two offers with one id
// and one end time make one button, and the repeat is logged instead of taking the others away.
TEST(GameHudMethodsOffersTest, OffersAreKeyedByIdAndEndTimeAndARepeatedKeyIsShownOnce) {
    platform::log::ScopedLogCapture log;
    const std::vector<GameHudMethods::HudOffer> offers{{"mega", 1700000000, "mega_icon"},
                                                       {"gift7", 0, "gift_icon"},
                                                       {"mega", 1700000000, "other_icon"},
                                                       {"mega", 1700000060, "mega_icon"}};
    const auto keyed = GameHudMethods::KeyedOffers(offers);
    ASSERT_EQ(keyed.size(), 3u);
    EXPECT_EQ(keyed[0].first, "mega_1700000000");
    EXPECT_EQ(keyed[0].second.iconName, "mega_icon") << "the first of two equal keys stays";
    EXPECT_EQ(keyed[1].first, "gift7_0");
    EXPECT_EQ(keyed[2].first, "mega_1700000060");
    EXPECT_TRUE(log.Contains("mega_1700000000", platform::log::LogLevel::Error));
}

}  // namespace
}  // namespace tobrins::ui::window::gamehud
