/*
 * Checks the service that opens game features as the player advances, and the record that stores
 * their locks. Proxies in memory hold the records and count write accesses and saves. A test sets
 * the event id and the player's level, calls OnLevelLoaded, and then reads the locks and the magic
 * level that the service changed through the proxies. The tests at the end leave the service out
 * and check the record's JSON form in both directions.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "events/EventsService.h"
#include "platform/json/Json.h"
#include "platform/log/ScopedLogCapture.h"
#include "state/GlobalConfigContainer.h"
#include "state/MechanicsService.h"
#include "userdata/IMagicLevelResourceProvider.h"
#include "userdata/IMechanicsDataProvider.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/MechanicsData.h"
#include "userdata/PersistentData.h"

namespace tobrins::userdata {
namespace {

namespace json = platform::json;

// A proxy over a record in memory, counting the read-write accesses (each marks it dirty).
template <typename TData>
class MemoryProxy final : public IUserDataProxy<TData> {
public:
    using View = ReadOnlyViewOf<TData>;

    // Merely asking for write access marks the record dirty, as nothing here can tell whether the
    // caller changes it. The count therefore exposes accesses that weren't needed.
    TData& ReadWrite() override {
        ++readWrites;
        record_->SetIsDirty(true);
        return *record_;
    }
    // The view belongs to one record, so it is rebuilt for the new one. A reference taken from
    // ReadOnly before this call is no longer valid afterwards.
    void SetReadWrite(TData record) override {
        record_ = std::make_shared<TData>(std::move(record));
        view_ = std::make_unique<View>(record_);
        record_->SetIsDirty(true);
    }
    const View& ReadOnly() const override { return *view_; }
    // Both kinds of save share one counter, which is enough for a test that expects none.
    void RequestSave() override { ++saves; }
    void ForceSave() override { ++saves; }
    void ForceIsDirty() override { record_->SetIsDirty(true); }

    int readWrites = 0;
    int saves = 0;

private:
    // Has to stay above view_, whose initializer uses it.
    std::shared_ptr<TData> record_ = std::make_shared<TData>();
    std::unique_ptr<View> view_ = std::make_unique<View>(record_);
};

// One object implements both interfaces, which is why the service is given the same object twice.
class Mechanics final : public IMechanicsDataProvider, public IMagicLevelResourceProvider {
public:
    // The type needs its namespace because the method of the same name hides it inside this class.
    IUserDataProxy<userdata::MechanicsData>& MechanicsData() override { return mechanics; }
    userdata::MagicLevelResource& MagicLevelResource() override { return magicLevel; }
    const userdata::MagicLevelResource& MagicLevelReadOnly() const override { return magicLevel; }

    MemoryProxy<userdata::MechanicsData> mechanics;
    userdata::MagicLevelResource magicLevel;
};

class MechanicsServiceTest : public ::testing::Test {
protected:
    MechanicsServiceTest() {
        state::GlobalConfigSet set;
        // The default set is used except for this value, which puts the unlock at level 10, or
        // level index 9.
        set.ItemsAndMagicConfig->MagicLevelUnlockLevel = 10;
        configs_.ReplaceConfigs(std::move(set));
    }
    // The current event id is shared by the whole process, so it goes back to the main game for
    // the tests that follow.
    ~MechanicsServiceTest() override { events::EventsService::SetCurrentEventId("Main"); }

    // The stored level counts from zero: index 9 is level 10.
    void PlayLevelIndex(int index) { persistent_.ReadWrite().Level = index; }
    bool MagicLevelLocked() const { return data_.mechanics.ReadOnly().IsMagicLevelLocked().Value(); }
    bool OfferwallLocked() const { return data_.mechanics.ReadOnly().IsOfferwallLocked().Value(); }

    // service_ is built on the three members above it and so comes last. configs_ receives its set
    // only in the constructor body, after the service has been built.
    state::GlobalConfigContainer configs_;
    Mechanics data_;
    MemoryProxy<PersistentData> persistent_;
    state::MechanicsService service_{data_, configs_, persistent_, data_};
};

TEST_F(MechanicsServiceTest, TheMainGameLevelOpensTheMagicLevelAndTheOfferwall) {
    // Index 8 is level 9 and keeps the magic level locked; index 9 reaches the configured 10 and
    // opens it. The offerwall opens between indexes 5 and 6. In an event, even index 40 opens
    // neither, because only levels of the main game count.
    const struct {
        const char* mode;
        int levelIndex;
        bool magicLevelLocked;
        bool offerwallLocked;
    } cases[] = {
        {"Main", 5, true, true},   {"Main", 6, true, false},    {"Main", 8, true, false},
        {"Main", 9, false, false}, {"event_1", 40, true, true},
    };
    for (const auto& testCase : cases) {
        // Each case gets new records, since a lock opened by one case would still be open in the
        // next.
        Mechanics data;
        state::MechanicsService service(data, configs_, persistent_, data);
        events::EventsService::SetCurrentEventId(testCase.mode);
        PlayLevelIndex(testCase.levelIndex);

        service.OnLevelLoaded();

        const auto& view = data.mechanics.ReadOnly();
        EXPECT_EQ(view.IsMagicLevelLocked().Value(), testCase.magicLevelLocked) << testCase.levelIndex;
        EXPECT_EQ(view.IsOfferwallLocked().Value(), testCase.offerwallLocked) << testCase.levelIndex;
        // Opening the magic level also lifts it from 0 to 1.
        EXPECT_EQ(data.magicLevel.Level, testCase.magicLevelLocked ? 0 : 1) << testCase.levelIndex;
        // The service changes the record but leaves saving to others.
        EXPECT_EQ(data.mechanics.saves, 0);
    }
}

TEST_F(MechanicsServiceTest, ASecondRunChangesNothingAndLogsTheOfferwallOnce) {
    // Far enough to open both features in the first run.
    PlayLevelIndex(12);
    std::vector<bool> magicLevelLocks;
    // Subscribing delivers the current value at once, so the list starts with true, and a single
    // false follows for the one change.
    auto subscription = data_.mechanics.ReadOnly().IsMagicLevelLocked().Subscribe(
        [&](bool locked) { magicLevelLocks.push_back(locked); });
    platform::log::ScopedLogCapture log;

    service_.OnLevelLoaded();
    // Taken after the first run. If the second run asked for write access again, the record would
    // be marked dirty for nothing.
    const int readWrites = data_.mechanics.readWrites;
    // A level reached after the unlock; a second run that repeated the unlock would put it back to
    // 1.
    data_.magicLevel.Level = 2;
    service_.OnLevelLoaded();

    EXPECT_EQ(magicLevelLocks, (std::vector<bool>{true, false}));
    EXPECT_FALSE(OfferwallLocked());
    EXPECT_EQ(data_.mechanics.readWrites, readWrites);
    EXPECT_EQ(data_.magicLevel.Level, 2);
    std::size_t offerwallLines = 0;
    for (const auto& message : log.Messages()) {
        // Compared as the whole text, so rewording the log line changes this count to zero.
        offerwallLines += message.text == "MechanicsService> Offer wall unlocked." ? 1 : 0;
    }
    EXPECT_EQ(offerwallLines, 1u);
    // The callback writes to a local list, while the record belongs to the fixture and outlives
    // it.
    subscription.Dispose();
}

TEST(MechanicsDataTest, IsWrittenWithBothLocksAsValueObjectsBeforeTheAutomationSwitch) {
    MechanicsData record;
    // The comparison is with the exact text, so the order of the keys counts as well as their
    // values. A new record starts with both locks closed.
    EXPECT_EQ(json::ToJson(record, record.SerializerSettings()),
              R"({"IsMagicLevelLocked":{"Value":true,"HasValue":true},)"
              R"("IsOfferwallLocked":{"Value":true,"HasValue":true},"IsAutomationMechanicUnlocked":false})");
    EXPECT_EQ(record.FileName(), "mechanics.json");
    EXPECT_EQ(record.DirectoryPath(), UserDataSaver::GlobalDirectoryPath());
}

TEST(MechanicsDataTest, LoadingSetsTheLocksInPlaceAndAMissingLockStaysLocked) {
    // A lock opens on "Value" alone, with or without "HasValue". In the third case "HasValue"
    // comes without "Value" and the lock keeps its default, as it does when the whole key is
    // absent.
    const struct {
        const char* text;
        bool magicLevelLocked;
        bool offerwallLocked;
        bool automation;
    } cases[] = {
        {R"({"IsMagicLevelLocked":{"Value":false}})", false, true, false},
        {R"({"IsOfferwallLocked":{"Value":false,"HasValue":true},"IsAutomationMechanicUnlocked":true})", true,
         false, true},
        {R"({"IsMagicLevelLocked":{"HasValue":true}})", true, true, false},
        {R"({})", true, true, false},
    };
    for (const auto& testCase : cases) {
        MechanicsData record;
        std::vector<bool> seen;
        // Subscribed before loading, so seen starts with the default. If loading replaced the lock
        // object instead of setting its value, this subscriber would miss the change to false in
        // the first case.
        auto subscription = record.IsMagicLevelLocked.Subscribe([&](bool locked) { seen.push_back(locked); });

        json::PopulateObject(testCase.text, record, record.SerializerSettings());

        EXPECT_EQ(record.IsMagicLevelLocked.Value(), testCase.magicLevelLocked) << testCase.text;
        EXPECT_EQ(record.IsOfferwallLocked.Value(), testCase.offerwallLocked) << testCase.text;
        EXPECT_EQ(record.IsAutomationMechanicUnlocked, testCase.automation) << testCase.text;
        EXPECT_EQ(seen.back(), testCase.magicLevelLocked) << testCase.text;
        subscription.Dispose();
    }
}

}  // namespace
}  // namespace tobrins::userdata
