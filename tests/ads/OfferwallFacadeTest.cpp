/*
 * Checks which of two offerwall providers the facade chooses, when it publishes new data, and how
 * the Tapjoy service maps the offer type to a placement. The fixture holds everything the facade
 * reads, and a test changes those values and then raises a signal or sets the type. The choice
 * rests on the newest score, the remote switch and a flag in the player's record that keeps the
 * survey wall once it was chosen. Later checks on one facade therefore depend on what earlier
 * steps left in that record.
 */
#include "ads/OfferwallFacade.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ads/OfferwallPlayerService.h"
#include "ads/TapJoyOfferwallService.h"
#include "ads/support/OfferwallFakes.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Subject.h"
#include "userdata/DetachedUserDataProxy.h"

namespace tobrins::ads {
namespace {

using platform::reactive::Unit;
using test_support::FakeOfferwallProvider;

// The facade over two providers a test controls, the player's misc record and the remote switch.
class OfferwallFacadeFixture : public ::testing::Test {
protected:
    // Creates the facade on the first call, so a test can set score and switch before Initialize
    // reads them. Later calls return the same object, which learns of changes through the type
    // property and the two update signals.
    OfferwallFacade& Facade() {
        if (facade_ == nullptr) {
            facade_ = std::make_unique<OfferwallFacade>(OfferwallFacade::Sources{
                type, [this] { return endTime; }, misc, mechanics, tapJoy, tapJoyUpdated.AsObservable(),
                bitLabs, [this] { return bitLabsEnabled; }, configsUpdated.AsObservable()});
            facade_->Initialize();
            // The subscription delivers the current data at once, so published starts with one
            // entry before anything changes.
            facade_->Data().Subscribe([this](const OfferwallData& data) { published.push_back(data); });
        }
        return *facade_;
    }
    ~OfferwallFacadeFixture() override {
        if (facade_ != nullptr) {
            facade_->Dispose();
        }
    }
    // The last element is the newest score: {0, 2} counts as 2, and {2, 0} counts as 0.
    void Score(std::vector<std::int32_t> history) {
        misc.ReadWrite().OfferwallPointsHistory.Values = std::move(history);
    }
    const char* Chosen() {
        // Builds the facade if the test has not done so yet, then tells the providers apart by
        // address.
        const IOfferwallService* chosen = Facade().CurrentOfferwallService();
        return chosen == &tapJoy ? "TapJoy" : chosen == &bitLabs ? "BitLabs" : "none";
    }

    platform::reactive::ReactiveProperty<OfferwallType> type{OfferwallType::NoOfferwall};
    std::int64_t endTime = 0;
    userdata::DetachedUserDataProxy<userdata::MiscData> misc;
    userdata::DetachedUserDataProxy<userdata::MechanicsData> mechanics;
    FakeOfferwallProvider tapJoy;
    FakeOfferwallProvider bitLabs;
    platform::reactive::Subject<Unit> tapJoyUpdated;
    platform::reactive::Subject<Unit> configsUpdated;
    bool bitLabsEnabled = true;
    std::vector<OfferwallData> published;

private:
    // Declared last because the facade works on the members above and has to be destroyed before
    // them.
    std::unique_ptr<OfferwallFacade> facade_;
};

struct ProviderCase {
    const char* name;
    std::vector<std::int32_t> history;
    bool bitLabsActive;
    bool bitLabsEnabled;
    const char* chosen;
    // The expected flag in the record, which is separate from the choice: in the fifth row the
    // switch is off and Tapjoy is chosen, yet the flag stays true.
    bool bitLabsActiveAfter;
};

TEST_F(OfferwallFacadeFixture, TheProviderIsChosenByTheFirstMatchingRow) {
    const std::vector<ProviderCase> cases = {
        {"a positive newest score gets Tapjoy even with the survey wall on",
         {0, 2},
         false,
         true,
         "TapJoy",
         false},
        {"a newest score of 0 gets the survey wall and keeps it", {2, 0}, false, true, "BitLabs", true},
        {"no score yet gets the survey wall", {}, false, true, "BitLabs", true},
        {"the survey wall once chosen stays over a positive score", {3}, true, true, "BitLabs", true},
        {"switched off, a kept survey wall gives way to Tapjoy", {3}, true, false, "TapJoy", true},
        {"switched off and no positive score falls back to Tapjoy", {-1}, false, false, "TapJoy", false},
    };
    for (const ProviderCase& c : cases) {
        SCOPED_TRACE(c.name);
        misc.SetReadWrite(userdata::MiscData{});
        Score(c.history);
        misc.ReadWrite().IsBitLabsActive = c.bitLabsActive;
        bitLabsEnabled = c.bitLabsEnabled;
        // In the first row no facade exists yet, so Chosen builds it from the values just set.
        // From the second row on, this signal makes the existing facade choose again from the
        // rewritten record.
        configsUpdated.OnNext(Unit{});
        EXPECT_STREQ(Chosen(), c.chosen);
        EXPECT_EQ(misc.ReadOnly().IsBitLabsActive(), c.bitLabsActiveAfter);
    }
}

TEST_F(OfferwallFacadeFixture, TheSurveyWallStaysChosenUntilItsSwitchGoesOff) {
    Score({0});
    EXPECT_STREQ(Chosen(), "BitLabs");
    Score({0, 2});
    // The type change comes after the positive score of 2, and even so the kept survey wall is not
    // displaced.
    type.SetValue(OfferwallType::Bonus50Percent);
    EXPECT_STREQ(Chosen(), "BitLabs");
    bitLabsEnabled = false;
    configsUpdated.OnNext(Unit{});
    EXPECT_STREQ(Chosen(), "TapJoy");
    Facade().Show();
    EXPECT_EQ(tapJoy.shows, 1);
    EXPECT_EQ(bitLabs.shows, 0);
}

TEST_F(OfferwallFacadeFixture, TheDataFollowsTheTypeTheEndAndReadinessAndIsRepublishedOnlyWhenItChanges) {
    // With the switch off Tapjoy is the provider, so the readiness in the data is that of tapJoy.
    bitLabsEnabled = false;
    Score({1});
    Facade();
    ASSERT_EQ(published.size(), 1u);
    EXPECT_EQ(published.back(), (OfferwallData{OfferwallType::NoOfferwall, false, 0}));

    tapJoyUpdated.OnNext(Unit{});
    configsUpdated.OnNext(Unit{});
    EXPECT_EQ(published.size(), 1u) << "nothing changed";

    tapJoy.ready = true;
    tapJoyUpdated.OnNext(Unit{});
    // A plain field raises no signal, so the new end is picked up with the type change below. It
    // has to be set first; in the other order the entry for Basic would be published with an end
    // of 0.
    endTime = 500;
    type.SetValue(OfferwallType::Basic);
    EXPECT_EQ(published, (std::vector<OfferwallData>{{OfferwallType::NoOfferwall, false, 0},
                                                     {OfferwallType::NoOfferwall, true, 0},
                                                     {OfferwallType::Basic, true, 500}}));
}

TEST(OfferwallFacadeTest, WithoutAProviderShowingOnlyLogs) {
    test_support::OfferwallLogCapture logs;
    // Built without sources, so there is neither a provider to show nor a type to follow, and each
    // call still has to work.
    OfferwallFacade facade;
    facade.Initialize();
    facade.Show();
    EXPECT_EQ(logs.Count("OfferwallFacade> Trying to show offerwall, but no offerwall active"), 1);
    EXPECT_FALSE(facade.Data().Value().IsReady);
    facade.Dispose();
}

TEST(TapJoyOfferwallServiceTest, ThePlacementFollowsTheLevelAndNoOfferwallKeepsTheLastOne) {
    test_support::FakeOfferwallTapJoy sdk;
    userdata::DetachedUserDataProxy<userdata::StatisticsData> statistics;
    OfferwallPlayerService player(OfferwallPlayerService::Sources{
        sdk, statistics, [] { return true; }, [] {}, [](const std::string&, const std::string&) {},
        [](std::int32_t) {}, [](std::int32_t) { return platform::task::Task<>::FromResult(); }});
    platform::reactive::ReactiveProperty<OfferwallType> type{OfferwallType::BonusX3};
    TapJoyOfferwallService service(sdk, player, type);
    int updates = 0;
    service.OnUpdated().Subscribe([&updates](const Unit&) { ++updates; });
    service.Initialize();
    type.SetValue(OfferwallType::Bonus50Percent);
    type.SetValue(OfferwallType::NoOfferwall);
    type.SetValue(OfferwallType::Basic);
    // Initialize requests the placement for the starting type, and NoOfferwall adds none, so four
    // types leave three entries.
    EXPECT_EQ(sdk.placements,
              (std::vector<std::string>{"tobrins_content_x3", "tobrins_content_x1.5", "tobrins_content_x1"}));

    // The type changes may have raised updates of their own, so only the difference counts: one
    // for becoming ready and one for ceasing to be.
    const int before = updates;
    sdk.ready.SetValue(true);
    EXPECT_TRUE(service.IsReady());
    sdk.ready.SetValue(false);
    EXPECT_EQ(updates, before + 2);
    service.Dispose();
}

}  // namespace
}  // namespace tobrins::ads
