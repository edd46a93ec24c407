/*
 * Checks how event configs become the event list the game reads, and how text keys are swapped
 * during events. Events are added to the app configs under a key and turned into infos by
 * Initialize, which shifts each end date by an offset taken from the device id and picks the
 * availability level from the player's A/B group. Lookups go by key, while the list is ordered by
 * start date.
 */
#include "balance/EventInfoProvider.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FormulaTestSupport.h"
#include "balance/EventLocaleInfo.h"
#include "balance/MainLocaleInfo.h"
#include "common/DeviceUniqueIdentifierManager.h"
#include "platform/device/DeviceInfo.h"
#include "platform/log/LogLevel.h"
#include "state/AddressablesConfigsService.h"
#include "state/AddressablesService.h"
#include "state/GlobalAddressablesPack.h"
#include "state/GlobalAppConfigsContainer.h"

namespace tobrins::balance {
namespace {

using common::EventType;

class EventInfoProviderTest : public test_support::EngineFixture {
protected:
    EventInfoProviderTest() {
        device_.SetDeviceUniqueIdentifier(DeviceId);
        platform::device::DeviceInfo::SetCurrent(&device_);
        // Resetting before and after each test keeps a device id seen by one test from reaching
        // the next.
        common::DeviceUniqueIdentifierManager::ResetForTests();
        // AddEvent writes straight into this map, so an empty one has to be there first.
        appConfigs_.SetEvents(std::make_shared<config::EventsConfig>());
    }
    ~EventInfoProviderTest() override {
        common::DeviceUniqueIdentifierManager::ResetForTests();
        // device_ is destroyed with the fixture, so the global pointer to it is cleared first.
        platform::device::DeviceInfo::SetCurrent(nullptr);
    }

    void AddEvent(const std::string& key, EventType type, std::int32_t level, std::int64_t start,
                  std::int64_t end) {
        // The id differs from the key on purpose, which shows whether a result was found by key or
        // merely carries the id. Events must be added before Initialize to be part of the list.
        appConfigs_.Events()->insert_or_assign(key,
                                               config::EventConfig{key + "_id", type, level, start, end});
    }
    void SetUnlockGroup(config::AbTestGroup group) {
        GlobalUserData().AbTestData().ReadWrite().Tests.insert_or_assign(
            EventInfoProvider::UnlockLevelsAbTest, group);
    }
    std::vector<std::string> EventIds() const {
        std::vector<std::string> ids;
        for (const EventInfo& info : provider_.Events()) {
            ids.push_back(info.Id);
        }
        return ids;
    }

    static constexpr const char* DeviceId = "device-1";
    platform::device::DeviceInfo device_;
    // The order of these members matters: versions_ goes into addressables_, that into
    // appConfigs_, and that into provider_, so each must be constructed before the next and
    // outlive it.
    state::AddressablesConfigsService versions_;
    state::AddressablesService addressables_{std::make_shared<state::GlobalAddressablesPack>(), versions_};
    state::GlobalAppConfigsContainer appConfigs_{addressables_};
    EventInfoProvider provider_{appConfigs_, GlobalUserData()};
};

TEST_F(EventInfoProviderTest, EndOffsetFollowsTheDeviceIdHash) {
    const std::int32_t offset = EventInfoProvider::EndOffsetSecondsFor(DeviceId);
    EXPECT_EQ(EventInfoProvider::EndOffsetSecondsFor(DeviceId), offset);

    std::set<std::int32_t> seen;
    for (int i = 0; i < 200; ++i) {
        const std::int32_t other = EventInfoProvider::EndOffsetSecondsFor("device-" + std::to_string(i));
        EXPECT_EQ(other % 10, 0);
        EXPECT_GE(other, 10);
        EXPECT_LE(other, 90);
        seen.insert(other);
    }
    // The multiples of ten from 10 to 90 are nine values, so 200 ids reaching nine means that
    // every allowed offset occurs.
    EXPECT_EQ(seen.size(), 9U);

    AddEvent("Event1", EventType::Candy, 3, 500'000, 1'000'000);
    provider_.Initialize();
    EXPECT_EQ(provider_.EventEndOffsetSeconds, offset);
    EventInfo info;
    ASSERT_TRUE(provider_.TryGetEventInfo("Event1", info));
    // Only the end moves; the start stays as configured. With an offset of 40 the event would end
    // at 1'000'040.
    EXPECT_EQ(info, (EventInfo{"Event1_id", EventType::Candy, 3, 500'000, 1'000'000 + offset}));
    EXPECT_EQ(info.ToString(),
              "EventInfo { Id = Event1_id, ResourceId = Candy, AvailabilityLevel = 3, StartDate = "
              "500000, EndDate = " +
                  std::to_string(1'000'000 + offset) + " }");

    // A second start on the same device ends the event at the same moment.
    EventInfoProvider again{appConfigs_, GlobalUserData()};
    again.Initialize();
    ASSERT_TRUE(again.TryGetEventInfo("Event1", info));
    EXPECT_EQ(info.EndDate, 1'000'000 + offset);
}

TEST_F(EventInfoProviderTest, UnlockLevelsTestChoosesTheAvailabilityLevel) {
    struct Case {
        const char* name;
        bool inTest;
        config::AbTestGroup group;
        std::int32_t expected;
    };
    // The configured level is 9. Groups B and C get 6 and 5, while A, D and players outside the
    // test keep the configured value.
    const Case cases[] = {
        {"not in the test", false, config::AbTestGroup::A, 9}, {"group A", true, config::AbTestGroup::A, 9},
        {"group B", true, config::AbTestGroup::B, 6},          {"group C", true, config::AbTestGroup::C, 5},
        {"group D", true, config::AbTestGroup::D, 9},
    };
    AddEvent("Event1", EventType::Desert, 9, 0, 10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The groups are emptied for each case so that none is carried over from the previous one.
        // Clear and Initialize then build the events again under the new group.
        GlobalUserData().AbTestData().ReadWrite().Tests.clear();
        if (c.inTest) {
            SetUnlockGroup(c.group);
        }
        provider_.Clear();
        provider_.Initialize();
        EventInfo info;
        ASSERT_TRUE(provider_.TryGetEventInfo("Event1", info));
        EXPECT_EQ(info.AvailabilityLevel, c.expected);
    }
}

TEST_F(EventInfoProviderTest, EventsAreOrderedByStartDate) {
    AddEvent("Late", EventType::Space, 1, 300, 400);
    AddEvent("Early", EventType::Zombie, 1, 100, 200);
    AddEvent("AlsoEarly", EventType::Easter, 1, 100, 250);
    provider_.Initialize();
    // Early and AlsoEarly start together. Early was added first and also ends first, and it comes
    // first although its key sorts later in the alphabet.
    EXPECT_EQ(EventIds(), (std::vector<std::string>{"Early_id", "AlsoEarly_id", "Late_id"}));

    provider_.Set("First", EventInfo{"First_id", EventType::Candy, 1, 50, 60});
    // An event set after Initialize is placed by its start date too, not appended at the end.
    EXPECT_EQ(EventIds(), (std::vector<std::string>{"First_id", "Early_id", "AlsoEarly_id", "Late_id"}));

    provider_.Clear();
    EXPECT_TRUE(provider_.Events().empty());
}

TEST_F(EventInfoProviderTest, UnknownEventIsLoggedAndGivesNothing) {
    AddEvent("Event1", EventType::Candy, 1, 0, 10);
    AddEvent("Event2", EventType::Candy, 1, 20, 30);
    provider_.Initialize();

    // A missing key gives an empty optional and an error that lists the ids of the known events,
    // not their keys.
    EXPECT_FALSE(provider_["Missing"].has_value());
    EXPECT_TRUE(log_.Contains("Event not found. Id: Missing EventsList: [Event1_id, Event2_id]",
                              platform::log::LogLevel::Error));
    EventInfo info;
    EXPECT_FALSE(provider_.TryGetEventInfo("Missing", info));
    ASSERT_TRUE(provider_["Event2"].has_value());
    EXPECT_EQ(provider_["Event2"]->StartDate, 20);
}

TEST(LocaleInfoTest, EventTextsSwapOnlyTheEventKeys) {
    const EventLocaleInfo event;
    const MainLocaleInfo main;
    struct Case {
        const char* key;
        const char* eventKey;
    };
    // Six texts have an event variant, formed by putting Event before the key. Other keys come
    // back unchanged, including ones that differ from a known key only in case or by a trailing
    // space. The main variant returns every key here as it was given.
    const Case cases[] = {
        {"CoinsFormat", "EventCoinsFormat"},
        {"ElixirFormat", "EventElixirFormat"},
        {"JettonsFormat", "EventJettonsFormat"},
        {"UpgradeCardButtonText", "EventUpgradeCardButtonText"},
        {"UpgradeCardButtonText_NotEnough_All", "EventUpgradeCardButtonText_NotEnough_All"},
        {"MiniGameWindow_JettonsCounter_NotEnough", "EventMiniGameWindow_JettonsCounter_NotEnough"},
        {"CardProvider_NotFoundText", "CardProvider_NotFoundText"},
        // Exact comparison only.
        {"coinsformat", "coinsformat"},
        {"CoinsFormat ", "CoinsFormat "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(event.GetKey(c.key), c.eventKey);
        EXPECT_EQ(main.GetKey(c.key), c.key);
    }
}

}  // namespace
}  // namespace tobrins::balance
