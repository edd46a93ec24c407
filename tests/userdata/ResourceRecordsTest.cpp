/*
 * Pins the saved JSON of the resource, shop and wheel records character for character, the file
 * name and directory each claims, and the answers the shop's read-only view gives about its chest
 * queue. Round trips compare text: a record is written with its own serializer settings, read into
 * a fresh one and written again. Reading fills an object that already exists, which lets the tests
 * check kept defaults and unmoved members. In the queue tests the fixture and the view share one
 * record, so a change to the queue shows in the view's next answer.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ResourceTestSupport.h"
#include "balance/WheelData.h"
#include "common/RareItemType.h"
#include "common/RarityType.h"
#include "platform/json/Json.h"
#include "platform/numeric/BigInteger.h"
#include "userdata/CompassResource.h"
#include "userdata/ConeResource.h"
#include "userdata/CrownResource.h"
#include "userdata/GlobalResourcesData.h"
#include "userdata/HammerResource.h"
#include "userdata/HardResource.h"
#include "userdata/KeyResource.h"
#include "userdata/ResourceData.h"
#include "userdata/ShopData.h"

namespace tobrins::userdata {
namespace {

namespace json = platform::json;
using balance::WheelData;
using platform::numeric::BigInteger;

// The settings come from the record itself, so a change to a record's own settings shows up in the
// expected texts below.
template <typename T>
std::string Write(const T& record) {
    return json::ToJson(record, record.SerializerSettings());
}

// Populates the caller's object instead of returning a new one: a member absent from the text
// keeps what the record held before the call.
template <typename T>
void Read(const std::string& text, T& record) {
    json::PopulateObject(text, record, record.SerializerSettings());
}

// These two serve both as members nested in a larger file and as whole files: crystals in
// resources.json and all of hard.json have the same shape.
constexpr const char* FreshLeveled = R"({"Level":0,"isCardInfoShowed":false,"value":0,"prevValue":0})";
constexpr const char* FreshAmount = R"({"value":0,"prevValue":0})";

// The comparison is of plain strings, so key order, letter case and the choice between null, []
// and {} all count. For instance, mysteryPages must carry both lifetimeValue and LifetimeValue,
// and a fresh wheel has a FreeCount of 1, not 0.
TEST(ResourceRecordsTest, AFreshInstallWritesEveryRecordWithItsExactKeysAndDefaults) {
    const struct {
        // Only labels a failure; the name a record really reports is checked in the next test.
        const char* file;
        std::string written;
        std::string expected;
    } cases[] = {
        {"resources.json", Write(GlobalResourcesData{}),
         std::string(R"({"Version":0,"magicLevel":)") + FreshLeveled + R"(,"hiddenMagicPoints":)" +
             FreshAmount + R"(,"crystals":)" + FreshAmount +
             R"(,"mysteryPages":{"lifetimeValue":0,"LifetimeValue":0,"value":0,"prevValue":0},)"
             R"("rareItems":[],"legendaryItems":[],)"
             R"("scrollsHistory":{"values":[]},"eventJettons":{"EventId":null,"value":0,"prevValue":0}})"},
        {"resource.json", Write(ResourceData{}),
         R"({"OfflineRewardQueue":[],"RemovedCards":[],"eventRewardsRandomCardsDropHistory":{"values":[]},)"
         R"("IssuedElixirBonusLevelFormulasIndex":{},"soft":{"value":0,"prevValue":0},)"
         R"("elixirs":{"value":0,"prevValue":0},"elixirsCummulative":{"fromChest":0,"fromEventReward":0,)"
         R"("fromObject":0,"fromShafts":0,"fromShop":0,"fromPromotions":0,"fromCones":0,"fromSurprise":0,)"
         R"("value":0,"prevValue":0},"cards":[],"jettons":{"value":0,"prevValue":0},"Version":0})"},
        {"shop.json", Write(ShopData{}),
         R"({"FreeTimeAccelerationAmount":{},"freeChestQueue":[],)"
         R"("jettonsShop":{"extraRewardIndex":0,"jettonsSpent":0,"slotPurchaseCounters":{}},"Version":0})"},
        {"wheel.json", Write(WheelData{}),
         R"({"LastFreeRefillLocal":0,"LastAdsRefillUtc":0,"FreeCount":1,"AdsCount":0,"Version":0})"},
        {"hard.json", Write(HardResource{}), FreshAmount},
        {"crowns.json", Write(CrownResource{}), FreshAmount},
        {"compass.json", Write(CompassResource{}), FreshAmount},
        {"hammers.json", Write(HammerResource{}), FreshAmount},
        {"keys.json", Write(KeyResource{}),
         R"({"alreadyMigrate":false,"keysByLevel":{},"value":0,"prevValue":0})"},
        {"cones.json", Write(ConeResource{}), R"({"cachedValueOnNextLine":0,"value":0,"prevValue":0})"},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(testCase.written, testCase.expected) << testCase.file;
    }
}

// The directory decides whether a record belongs to the global data or to an event. Cones go with
// the event files, although they are an amount with value and prevValue like the global hard,
// crowns, compass and hammers.
TEST(ResourceRecordsTest, EveryRecordNamesItsFileAndDirectory) {
    const struct {
        std::string fileName;
        std::filesystem::path directory;
        const char* expectedName;
        std::filesystem::path expectedDirectory;
    } cases[] = {
        {GlobalResourcesData{}.FileName(), GlobalResourcesData{}.DirectoryPath(), "resources.json",
         UserDataSaver::GlobalDirectoryPath()},
        {HardResource{}.FileName(), HardResource{}.DirectoryPath(), "hard.json",
         UserDataSaver::GlobalDirectoryPath()},
        {KeyResource{}.FileName(), KeyResource{}.DirectoryPath(), "keys.json",
         UserDataSaver::GlobalDirectoryPath()},
        {CrownResource{}.FileName(), CrownResource{}.DirectoryPath(), "crowns.json",
         UserDataSaver::GlobalDirectoryPath()},
        {CompassResource{}.FileName(), CompassResource{}.DirectoryPath(), "compass.json",
         UserDataSaver::GlobalDirectoryPath()},
        {HammerResource{}.FileName(), HammerResource{}.DirectoryPath(), "hammers.json",
         UserDataSaver::GlobalDirectoryPath()},
        {ConeResource{}.FileName(), ConeResource{}.DirectoryPath(), "cones.json",
         UserDataSaver::EventDirectoryPath()},
        {ResourceData{}.FileName(), ResourceData{}.DirectoryPath(), "resource.json",
         UserDataSaver::EventDirectoryPath()},
        {ShopData{}.FileName(), ShopData{}.DirectoryPath(), "shop.json", UserDataSaver::EventDirectoryPath()},
        {WheelData{}.FileName(), WheelData{}.DirectoryPath(), "wheel.json",
         UserDataSaver::EventDirectoryPath()},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(testCase.fileName, testCase.expectedName);
        // Labelled with the file name because the event and global paths alone would not tell
        // which record failed.
        EXPECT_EQ(testCase.directory, testCase.expectedDirectory) << testCase.expectedName;
    }
}

TEST(ResourceRecordsTest, GlobalResourcesRoundTripAndAMissingMemberKeepsItsDefault) {
    GlobalResourcesData record;
    record.MagicLevel.Level = 3;
    // Thirty digits do not fit in 64 bits, which end at 19 or 20 digits, and a double would round
    // them. The text must therefore carry the number as plain digits, unquoted.
    record.MagicLevel.SetValue(BigInteger::Parse("123456789012345678901234567890"));
    record.RareItems.AddScrolls(common::RareItemType::CriticalHitChance, 2, "chest");
    // The 5 is not a repeat count: the text checked below holds the name once.
    record.ScrollsHistory.Add(common::RareItemType::CriticalHitChance, 5);
    record.EventJettons.EventId = "event_3";
    record.EventJettons.SetValue(8);
    const std::string text = Write(record);
    EXPECT_NE(text.find(R"("scrollsHistory":{"values":["CriticalHitChance"]})"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("value":123456789012345678901234567890)"), std::string::npos) << text;

    GlobalResourcesData read;
    Read(text, read);
    // Equal texts cover all written members at once, including those that the two searches above
    // do not look at.
    EXPECT_EQ(Write(read), text);

    // Only Version and crystals are present here. The event jettons must stay at 0 with no event
    // id, which is the same state as the null EventId of a fresh record.
    GlobalResourcesData old;
    Read(R"({"Version":0,"crystals":{"value":4,"prevValue":1}})", old);
    EXPECT_EQ(old.Crystals.Value(), 4);
    EXPECT_EQ(old.EventJettons.Value(), 0);
    EXPECT_FALSE(old.EventJettonsEventID().has_value());
}

// Subscriptions made on the members of the mode's resources must survive a read of the record.
TEST(ResourceRecordsTest, AModeFileIsReadIntoTheMemberObjectsTheRecordAlreadyHas) {
    ResourceData record;
    // Taken before the read, so that the comparison afterwards would catch a read that put a new
    // object in place of the member.
    const SoftResource* coins = &record.Soft;
    // Must subscribe before the read. The expected count of 1 leaves no room for an extra event on
    // subscribing, nor for separate events for value and prevValue.
    test_support::Counter coinChanges(record.Soft.ChangeStream());

    Read(R"({"OfflineRewardQueue":[{"Item1":500,"Item2":3600},{"Item1":20,"Item2":60}],"RemovedCards":["x"],)"
         R"("eventRewardsRandomCardsDropHistory":{"values":["Epic","Rare"]},)"
         R"("IssuedElixirBonusLevelFormulasIndex":{"12":1},"soft":{"value":77,"prevValue":70},)"
         R"("cards":[{"Key":"A","Value":{"Level":2,"value":3}}],"Version":0})",
         record);

    EXPECT_EQ(&record.Soft, coins);
    EXPECT_EQ(coinChanges.count, 1);
    EXPECT_EQ(record.Soft.Value(), 77);
    EXPECT_EQ(record.Soft.PreviousValue(), 70);
    EXPECT_EQ(record.OfflineRewardQueue,
              (std::vector<ResourceData::OfflineReward>{{BigInteger(500), 3600}, {BigInteger(20), 60}}));
    EXPECT_EQ(record.RemovedCards, std::vector<std::string>{"x"});
    EXPECT_EQ(record.EventRewardsRandomCardsDropHistory.Values,
              (std::vector<common::RarityType>{common::RarityType::Epic, common::RarityType::Rare}));
    // JSON object keys are strings, so "12" has to be turned into the integer key 12 on reading.
    EXPECT_EQ(record.IssuedElixirBonusLevelFormulasIndex.at(12), 1);
    // In the file the cards are an array of Key and Value pairs, yet the record finds them by key.
    EXPECT_EQ(record.Cards["A"].Level, 2);
    EXPECT_EQ(record.Cards["A"].Value(), 3);
    // Position 1 is right behind the opening brace, so this also fixes the queue as the first
    // member written.
    EXPECT_EQ(
        Write(record).find(R"("OfflineRewardQueue":[{"Item1":500,"Item2":3600},{"Item1":20,"Item2":60}])"),
        1u);
}

class ShopQueueTest : public ::testing::Test {
protected:
    // Appends at the back without sorting, so the order of calls is the order of the queue. With
    // rewards the chest gets an empty but present set; without them the optional stays unset, and
    // that difference is what the view looks at.
    void Queue(std::int64_t time, const char* id, bool withRewards) {
        FreeChestData chest;
        chest.TimeUtc = time;
        chest.ChestId = id;
        if (withRewards) {
            chest.Rewards.emplace();
        }
        record_->FreeChestQueue.push_back(std::move(chest));
    }

    // Has to be declared before view_: members are initialised in declaration order, and the view
    // is built from this pointer.
    std::shared_ptr<ShopData> record_ = std::make_shared<ShopData>();
    ShopData::ReadOnly view_{record_};
};

// A chest is due when its time is at or before the time asked about and its rewards are unset.
// Asked at 1000, a chest at 1000 is due and one at 1001 is not.
TEST_F(ShopQueueTest, RewardsAreDueForAChestWhoseTimeHasComeAndThatHasNoneYet) {
    const struct {
        const char* name;
        std::int64_t time;
        bool withRewards;
        bool required;
    } cases[] = {
        {"due", 100, false, true},
        {"due exactly now", 1000, false, true},
        {"due with rewards", 100, true, false},
        {"one second ahead", 1001, false, false},
    };
    for (const auto& testCase : cases) {
        // Leaves a single chest per row; one left over from an earlier row could decide the
        // answer.
        record_->FreeChestQueue.clear();
        Queue(testCase.time, "wooden", testCase.withRewards);
        EXPECT_EQ(view_.IsRewardsUpdateRequired(1000), testCase.required) << testCase.name;
    }
}

TEST_F(ShopQueueTest, AnyQueuedChestMissingFromTheConfigIsUnknownWhereverItStands) {
    const std::map<std::string, int> chests{{"wooden", 1}, {"iron", 2}};
    Queue(1, "wooden", false);
    Queue(2, "iron", false);
    EXPECT_FALSE(view_.ContainsUnknownChests(chests));
    // The unknown chest ends up between known ones, so looking at just the head or the tail would
    // miss it.
    Queue(3, "golden", false);
    Queue(4, "wooden", false);
    EXPECT_TRUE(view_.ContainsUnknownChests(chests));
    // Index 2 is "golden". Removing it leaves wooden, iron and wooden, so the final answer can
    // come only from the chest that loses its id next: no id counts as unknown.
    record_->FreeChestQueue.erase(record_->FreeChestQueue.begin() + 2);
    record_->FreeChestQueue.back().ChestId.reset();
    EXPECT_TRUE(view_.ContainsUnknownChests(chests));
}

TEST_F(ShopQueueTest, TheViewAnswersTheHeadTimesAndCounters) {
    Queue(5, "wooden", false);
    Queue(9, "iron", true);
    record_->JettonsShop.SlotPurchaseCounters.insert_or_assign("slot_1", 2);

    EXPECT_EQ(view_.FreeChestQueueLength(), 2);
    EXPECT_EQ(view_.FreeChestTimes(), (std::vector<std::int64_t>{5, 9}));
    EXPECT_EQ(view_.NextFreeChest().Id, "wooden");
    EXPECT_EQ(view_.GetJettonsShopSlotPurchaseCount("slot_1"), 2);
    // A slot without a counter reads as 0 purchases and does not throw.
    EXPECT_EQ(view_.GetJettonsShopSlotPurchaseCount("slot_2"), 0);

    record_->FreeChestQueue.clear();
    // An empty queue has no next chest, and asking for one throws, so callers need to know the
    // queue is not empty first.
    EXPECT_THROW(view_.NextFreeChest(), std::out_of_range);
}

TEST(ShopRecordTest, AQueuedChestKeepsItsRewardsAndStateThroughASave) {
    ShopData record;
    FreeChestData chest;
    chest.TimeUtc = 1700000000;
    chest.ChestId = "iron";
    chest.Rewards.emplace();
    chest.Rewards->Crowns = 3;
    chest.Rewards->Cards.insert_or_assign("card_1", BigInteger(2));
    chest.Rewards->Scrolls.insert_or_assign(common::RareItemType::WorkerLimit, BigInteger(4));
    record.FreeChestQueue.push_back(std::move(chest));
    // An entry with a count of 0 differs from no entry, and the round trip must keep it.
    record.FreeTimeAccelerationAmount.insert_or_assign("potion_1", 0);
    const std::string text = Write(record);
    // The state was never set and has to appear as null, not be left out.
    EXPECT_NE(text.find(R"({"timeUtc":1700000000,"chestId":"iron","state":null,"rewards":{"crowns":3,)"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(R"("scrolls":{"WorkerLimit":4},"bonusRewards":null})"), std::string::npos) << text;

    ShopData read;
    Read(text, read);
    // The searches above show that the values reached the text; this shows that reading loses none
    // of what was written.
    EXPECT_EQ(Write(read), text);
}

}  // namespace
}  // namespace tobrins::userdata
