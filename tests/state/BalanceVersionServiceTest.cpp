/*
 * Drives the balance version check over saved records and compares the main and event slots it
 * leaves behind. Each row of the table puts the slots, the first-start flag, the event file and
 * the version rule in place, then a new service runs Initialize and the slots are read again. A
 * first start or a forced update moves both slots at once. Otherwise the main slot only notes its
 * target, while the event slot moves at once if no event is saved. A second test covers a check
 * made before the config is loaded.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "config/BalanceVersionConfig.h"
#include "config/GlobalContainersSupport.h"
#include "platform/assets/TestContentPack.h"
#include "platform/log/LogLevel.h"
#include "state/AddressablesConfigsService.h"
#include "state/AddressablesService.h"
#include "state/BalanceVersionService.h"
#include "state/GlobalAddressablesPack.h"
#include "state/GlobalAppConfigsContainer.h"

namespace tobrins::config {
namespace {

using platform::assets::test_support::TestContentPack;
using platform::log::LogLevel;

// One slot of the record: the version in use, the version to move to and the text of its trigger.
// When the first two are equal, no move is pending. In the table the main slot's trigger is a
// number such as "5", the event slot's an event id, "Main" or empty.
struct Slot {
    std::string current;
    std::string upgrade;
    std::string trigger;
};

struct BalanceCase {
    const char* name;
    bool firstStart;
    Slot mainBefore;
    Slot eventBefore;
    const char* savedEvent;  // the text of "event.json"; nullptr for none
    BalanceVersionConfig config;
    Slot mainAfter;
    Slot eventAfter;
    const char* log;  // a line the check writes; "" for none to look for
    // Error also lifts the check that nothing was logged as an error. The broken event record
    // relies on that: it names no line to look for but still sets Error.
    LogLevel level;
};

// The default minimal version is one the pack ships, so a saved version that is gone can fall back
// on it. With it a main slot on 0.9 lands on 1.2 and notes 1.3 as its target.
BalanceVersionConfig Rule(std::string current, bool force = false, std::string minimal = "1.2") {
    BalanceVersionConfig config;
    config.CurrentVersion = std::move(current);
    config.ForceUpdate = force;
    config.MinimalAvailableVersion = std::move(minimal);
    return config;
}

// The pack ships the versions 1.2 and 1.3.
class BalanceVersionServiceTest : public test_support::GlobalRecordsFixture {
protected:
    // The entries must be in the pack before the versions are initialized, and that load is
    // awaited so the tests start with the versions known. Both versions share one provider asset
    // because only their keys matter here.
    BalanceVersionServiceTest() {
        pack_.Add("Full.asset", "FullVersionConfigProvider", "{}")
            .Add("ConfigsVersionsPack.asset", "ConfigsVersionsPack",
                 R"({"VersionConfigs": {"1.2": "Full.asset", "1.3": "Full.asset"}})");
        pack_.Loader();
        auto load = versions_.Initialize();
        Await(load);
    }

    TestContentPack pack_;
    // The declaration order counts: the addressables service is built from the versions, and the
    // app configs container from the addressables service.
    state::AddressablesConfigsService versions_;
    state::AddressablesService addressables_{std::make_shared<state::GlobalAddressablesPack>(), versions_};
    state::GlobalAppConfigsContainer appConfigs_{addressables_};
};

TEST_F(BalanceVersionServiceTest, PlacesBothSlotsOnKnownVersionsAndMovesThemAtSafeMoments) {
    // With a config version of 1.3, a main slot at 1.2/1.2 becomes 1.2/1.3 and waits. The event
    // slot goes to 1.3/1.3 if no event is saved, but with desert_1 saved it waits too and takes
    // that id as its trigger. A config version of 9.9 gives way to the latest, 1.3. A current
    // version of 0.9 is treated as not set: it becomes the minimal version, or 1.3 if the pack
    // lacks that one as well. An event file that cannot be parsed counts as no running event.
    const BalanceCase cases[] = {
        {"first start",
         true,
         {},
         {},
         nullptr,
         Rule("1.3"),
         {"1.3", "1.3", "0"},
         {"1.3", "1.3", ""},
         "Versioning> Main Balance need to be upgrade to v1.3. Current is not set before",
         LogLevel::Log},
        {"returning player waits for the next level",
         false,
         {"1.2", "1.2", "5"},
         {"1.2", "1.2", "Main"},
         nullptr,
         Rule("1.3"),
         {"1.2", "1.3", "5"},
         {"1.3", "1.3", "Main"},
         "Versioning> Event Balance need to be upgrade to v1.3Current is 1.2",
         LogLevel::Log},
        {"a running event keeps its version",
         false,
         {"1.2", "1.2", "5"},
         {"1.2", "1.2", ""},
         R"({"EventId": "desert_1"})",
         Rule("1.3"),
         {"1.2", "1.3", "5"},
         {"1.2", "1.3", "desert_1"},
         "",
         LogLevel::Log},
        {"a saved version that left the pack",
         false,
         {"0.9", "0.9", "5"},
         {"1.3", "1.3", "Main"},
         nullptr,
         Rule("1.3"),
         {"1.2", "1.3", "5"},
         {"1.3", "1.3", "Main"},
         "Current is not set before",
         LogLevel::Log},
        {"forced",
         false,
         {"1.2", "1.2", "5"},
         {"1.2", "1.2", "desert_1"},
         R"({"EventId": "desert_1"})",
         Rule("1.3", true),
         {"1.3", "1.3", "5"},
         {"1.3", "1.3", "desert_1"},
         "",
         LogLevel::Log},
        {"a config version the pack lacks",
         true,
         {},
         {},
         nullptr,
         Rule("9.9"),
         {"1.3", "1.3", "0"},
         {"1.3", "1.3", ""},
         "current version \"9.9\" of the balance-version config is not in the version pack",
         LogLevel::Error},
        {"a minimal version the pack lacks",
         false,
         {"0.9", "0.9", "5"},
         {"0.9", "0.9", "Main"},
         nullptr,
         Rule("1.3", false, "0.1"),
         {"1.3", "1.3", "5"},
         {"1.3", "1.3", "Main"},
         "minimal available version \"0.1\" of the balance-version config is not in the version pack",
         LogLevel::Error},
        {"a pending move to a version that left the pack",
         false,
         {"1.3", "0.9", "5"},
         {"1.3", "0.9", "desert_1"},
         R"({"EventId": "desert_1"})",
         Rule("1.3"),
         {"1.3", "1.3", "5"},
         {"1.3", "1.3", "desert_1"},
         "",
         LogLevel::Log},
        {"a broken event record",
         false,
         {"1.2", "1.2", "5"},
         {"1.2", "1.2", ""},
         R"({"EventId": )",
         Rule("1.3"),
         {"1.2", "1.3", "5"},
         {"1.3", "1.3", ""},
         "",
         LogLevel::Error},
    };
    for (const BalanceCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The records, the event file and the app configs are shared by all rows, so each row
        // writes everything it depends on instead of inheriting what the check before it left.
        Global().FirstEnterData().ReadWrite().IsFirstEnter = c.firstStart;
        auto& record = Global().BalanceVersionData().ReadWrite();
        record.CurrentMainBalanceVersion.CurrentVersion = c.mainBefore.current;
        record.CurrentMainBalanceVersion.VersionToUpgrade = c.mainBefore.upgrade;
        record.CurrentMainBalanceVersion.TriggerValue = c.mainBefore.trigger;
        record.CurrentEventBalanceVersion.CurrentVersion = c.eventBefore.current;
        record.CurrentEventBalanceVersion.VersionToUpgrade = c.eventBefore.upgrade;
        record.CurrentEventBalanceVersion.TriggerValue = c.eventBefore.trigger;
        // A file left by the previous row would make its event look like a running one. Removing a
        // file that does not exist is no error.
        std::filesystem::remove(Root() / "event.json");
        if (c.savedEvent != nullptr) {
            Write(Root() / "event.json", c.savedEvent);
        }
        appConfigs_.SetBalanceVersionConfig(std::make_shared<BalanceVersionConfig>(c.config));
        // Cleared after the setup, so the checks below see only what this row's service logs.
        log_.Clear();

        state::BalanceVersionService service(versions_, Global(), saver_, appConfigs_);
        auto check = service.Initialize(nullptr);
        Await(check);

        const auto& after = Global().BalanceVersionData().ReadOnly();
        EXPECT_EQ(after.CurrentMainBalanceVersion.CurrentVersion, c.mainAfter.current);
        EXPECT_EQ(after.CurrentMainBalanceVersion.VersionToUpgrade, c.mainAfter.upgrade);
        EXPECT_EQ(after.CurrentMainBalanceVersion.TriggerValue, c.mainAfter.trigger);
        EXPECT_EQ(after.CurrentEventBalanceVersion.CurrentVersion, c.eventAfter.current);
        EXPECT_EQ(after.CurrentEventBalanceVersion.VersionToUpgrade, c.eventAfter.upgrade);
        EXPECT_EQ(after.CurrentEventBalanceVersion.TriggerValue, c.eventAfter.trigger);
        if (*c.log != '\0') {
            EXPECT_TRUE(log_.Contains(c.log, c.level));
        }
        if (c.level != LogLevel::Error) {
            EXPECT_EQ(log_.Count(LogLevel::Error), 0u);
        }
        // The latest version follows the pack and not the config: it is 1.3 even in the row whose
        // config asks for 9.9.
        EXPECT_EQ(service.LatestVersion(), "1.3");
    }
}

// No row has set a config here, as the fixture is new for each test, so Reload has to end in a
// failure that names what is missing.
TEST_F(BalanceVersionServiceTest, FailsWithoutTheBalanceVersionConfig) {
    state::BalanceVersionService service(versions_, Global(), saver_, appConfigs_);
    auto check = service.Reload();
    EXPECT_NE(FailureOf(check).find("balance-version config is not loaded"), std::string::npos);
}

}  // namespace
}  // namespace tobrins::config
