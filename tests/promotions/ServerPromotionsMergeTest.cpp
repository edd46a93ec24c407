/*
 * Feeds small JSON documents to the parameters, content and segmentation tables as if a server had
 * sent them, and checks what is read, dropped, merged and logged. Entries fail one at a time,
 * while a document that is no map throws. The tables are then combined either by merging, which
 * keeps keys the server does not name, or by updating, which does not. The last tests push the
 * parameters through `PromotionModeConfigs`, where a table has to be set before it is distributed
 * to the split tables by promotion type.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/IServerRemoteConfig.h"
#include "platform/json/Json.h"
#include "platform/log/LogLevel.h"
#include "platform/log/ScopedLogCapture.h"
#include "promotions/PromotionModeConfigs.h"
#include "promotions/PromotionsContentConfig.h"
#include "promotions/PromotionsParametersConfig.h"
#include "promotions/PromotionsSegmentationConfig.h"

namespace tobrins::promotions {
namespace {

using platform::log::LogLevel;
using platform::log::ScopedLogCapture;

// Keys come out in the table's own iteration order, and the expectations compare that order too.
// It is not alphabetical: one test below expects "standard" ahead of "special", the order in which
// the document names them.
template <typename T>
std::vector<std::string> KeysOf(const T& config) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : config) {
        keys.push_back(key);
    }
    return keys;
}

// Starts from a default-constructed table, so whatever the result holds came from the document. A
// `JsonError` is not caught here and reaches the calling test.
template <typename T>
T FromServer(const std::string& document) {
    T config;
    config.PopulateFromJson(platform::json::Parse(document));
    return config;
}

// Each bad entry is dropped with a line naming it and why; the good ones around it are read.
struct DroppedEntry {
    std::string key;
    std::string why;
};

// Checks both sides of a partly bad document: the surviving keys with their order, and one error
// per dropped entry. `dropped` must name each bad entry, because the final count compares its size
// with the number of logged errors.
template <typename T>
void ExpectDropped(const std::string& document, const std::vector<std::string>& kept,
                   const std::vector<DroppedEntry>& dropped) {
    // The capture has to exist before the document is read, since the errors are logged during
    // parsing.
    ScopedLogCapture log;
    const T config = FromServer<T>(document);
    EXPECT_EQ(KeysOf(config), kept);
    for (const DroppedEntry& entry : dropped) {
        EXPECT_TRUE(log.Contains(
            "Entry \"" + entry.key + "\" of the server's " + std::string(T::ConfigName) + " is dropped",
            LogLevel::Error))
            << entry.key;
        EXPECT_TRUE(log.Contains(entry.why, LogLevel::Error)) << entry.key << ": " << entry.why;
    }
    // Equality catches two things the loop cannot: an error logged for a good entry, and a second
    // error for an entry already reported.
    EXPECT_EQ(log.Count(LogLevel::Error), dropped.size());
}

// One fault per entry, so each logged reason belongs to a single field. "p1" and "p9" show the two
// accepted spellings of a type, a name and a number; a name that is not known, such as "Mega",
// costs the whole entry.
TEST(ServerPromotionsMergeTest, BadParametersEntriesAreDroppedAndTheirNeighboursRead) {
    ExpectDropped<PromotionsParametersConfig>(R"({
        "p1": {"id": "p1", "type": "VIP", "triggerType": "Level", "platform": "Android"},
        "p2": {"id": "p2", "triggerType": "Sometimes"},
        "p3": {"id": "p3", "platform": "Mars"},
        "p4": {"id": "p4", "variantBehaviourOnBuy": "Whatever"},
        "p5": {"id": "p5", "type": "Mega"},
        "p6": {"id": "p6", "requiredCardRarity": "Shiny"},
        "p7": {"id": "p7", "timer": "soon"},
        "p8": 5,
        "p9": {"id": "p9", "type": 1}})",
                                              {"p1", "p9"},
                                              {{"p2", "Sometimes"},
                                               {"p3", "Mars"},
                                               {"p4", "Whatever"},
                                               {"p5", "Mega"},
                                               {"p6", "Shiny"},
                                               {"p7", "timer"},
                                               {"p8", "no object"}});
    // These entries carry no "id" and are read all the same. Type names ignore case ("VIP" above,
    // "vip" here), and the number 1 stands for the special type.
    const auto config =
        FromServer<PromotionsParametersConfig>(R"({"p1": {"type": "vip"}, "p9": {"type": 1}})");
    EXPECT_TRUE(config.at("p1").IsSubscription());
    EXPECT_TRUE(config.at("p9").IsSpecial());
}

TEST(ServerPromotionsMergeTest, BadContentEntriesAreDroppedAndTheirNeighboursRead) {
    ExpectDropped<PromotionsContentConfig>(R"({
        "a": {"id": "a", "priceType": "Gems", "priceInGems": 50, "androidId": "com.tobrins.offer_a",
              "content": [{"rewardType": "Gem", "rewardAmount": "100"}, {"rewardType": "NoAds"}]},
        "b": {"id": "b", "priceType": "Gold"},
        "c": {"id": "c", "price": -1},
        "d": {"id": "d", "priceInGems": -3},
        "e": {"id": "e", "pricee": 4.99},
        "f": {"id": "f", "content": [{"rewardType": "Gem"}, {"rewardType": "Diamond"}]},
        "g": {"id": "g", "content": [{"rewardAmount": "5"}]},
        "h": {"id": "h", "viewType": 9},
        "i": {"id": "i", "price": "cheap"},
        "j": {"id": "j", "content": [{"rewardType": "Gem", "amount": "5"}]},
        "k": {"id": "k", "price": 0.99, "viewType": 1}})",
                                           {"a", "k"},
                                           {{"b", "Gold"},
                                            {"c", "\"price\" is negative"},
                                            {"d", "\"priceInGems\" is negative"},
                                            {"e", "unknown key \"pricee\""},
                                            {"f", "line 1"},
                                            {"g", "rewardType"},
                                            {"h", "9"},
                                            {"i", "\"price\" is no number"},
                                            {"j", "unknown key \"amount\""}});
    // Pins the defaults as well: an entry without "viewType" becomes Configurable, and a NoAds
    // reward is permanent without needing an amount.
    const auto config = FromServer<PromotionsContentConfig>(
        R"({"a": {"id": "a", "priceType": "Gems", "priceInGems": 50, "content": [{"rewardType": "NoAds"}]}})");
    EXPECT_EQ(config.at("a").PriceType, PriceType::Gems);
    EXPECT_EQ(config.at("a").PriceInGems, 50);
    EXPECT_TRUE(config.at("a").IsPermanentNoAds());
    EXPECT_EQ(config.at("a").ViewType2, PromotionViewType::Configurable);
    std::vector<std::string> dailyIds;
    EXPECT_FALSE(config.at("a").TryGetDailyId(dailyIds));

    // Daily ids are gathered over all the reward lines in their order. The TemporaryNoAds line
    // between "week" and "month" is passed over and does not end the search.
    const auto vip = FromServer<PromotionsContentConfig>(R"({"vip": {"id": "vip", "viewType": 4, "content": [
        {"rewardType": "DailyRewards", "rewardId": "week"}, {"rewardType": "TemporaryNoAds", "rewardAmount": "7"},
        {"rewardType": "DailyRewards", "rewardId": "month"}]}})");
    EXPECT_TRUE(vip.at("vip").TryGetDailyId(dailyIds));
    EXPECT_EQ(dailyIds, (std::vector<std::string>{"week", "month"}));
    EXPECT_TRUE(vip.at("vip").IsTemporaryNoAds());
    EXPECT_FALSE(vip.at("vip").IsPermanentNoAds());
    EXPECT_EQ(vip.at("vip").ViewType2, PromotionViewType::Vip);
}

// Each key holds a list of segments, and a single bad segment drops the key. "s1" shows that
// "paymentsCriteria" may be absent, as for "poor", whereas "s5" shows that when present it has to
// be a list. Criteria are counted from zero, so the unknown 42 in "s2" is reported as "criterion
// 0".
TEST(ServerPromotionsMergeTest, BadSegmentationEntriesAreDroppedAndTheirNeighboursRead) {
    ExpectDropped<PromotionsSegmentationConfig>(R"({
        "s1": [{"contentId": "rich", "paymentsCriteria": [{"criteria": 5, "x": 30, "range": "[1+"}]},
               {"contentId": "poor"}],
        "s2": [{"contentId": "rich", "paymentsCriteria": [{"criteria": 42, "x": 30, "range": "[1+"}]}],
        "s3": {"contentId": "rich"},
        "s4": [{"paymentsCriteria": []}],
        "s5": [{"contentId": "rich", "paymentsCriteria": {"criteria": 1}}]})",
                                                {"s1"},
                                                {{"s2", "criterion 0"},
                                                 {"s3", "no list of segments"},
                                                 {"s4", "names no content"},
                                                 {"s5", "paymentsCriteria: it is no list"}});
    const auto config = FromServer<PromotionsSegmentationConfig>(
        R"({"s1": [{"contentId": "rich", "paymentsCriteria": [{"criteria": 5, "x": 30, "range": "[1+"}]}]})");
    // An assertion, because the lines below index element 0 and must not run on an empty list.
    ASSERT_EQ(config.at("s1").size(), 1U);
    EXPECT_EQ(config.at("s1")[0].PromotionContentId, "rich");
    // Criteria number 5 maps to PaymentsCountByDays, while the range is kept as the text "[1+".
    EXPECT_EQ(config.at("s1")[0].Criteria.at(0),
              (config::PaymentCriteria{config::Criteria::PaymentsCountByDays, 30, "[1+"}));
}

// With a list at the top there are no keys to drop one by one, so the call throws where a bad
// entry would only be logged.
TEST(ServerPromotionsMergeTest, ADocumentThatIsNoMapIsRefusedWhole) {
    PromotionsContentConfig config;
    EXPECT_THROW(config.PopulateFromJson(platform::json::Parse("[1]")), platform::json::JsonError);
}

// "a" is in both tables, "b" only in the assets and "c" only on the server, so each way of
// combining two tables can be told apart by its keys.
TEST(ServerPromotionsMergeTest, AServerEntryReplacesItsKeyWholeAndTheAssetsStayAsTheyWere) {
    const auto assets = FromServer<PromotionsContentConfig>(
        R"({"a": {"id": "a", "price": 1.99, "bonusText": "x2"}, "b": {"id": "b", "price": 4.99}})");
    const auto server =
        FromServer<PromotionsContentConfig>(R"({"a": {"id": "a", "price": 0.99}, "c": {"id": "c"}})");

    std::shared_ptr<config::IServerRemoteConfig> merged;
    // The next line dereferences `merged`, so the test stops here if no table was made.
    ASSERT_TRUE(assets.MergeAsNew(server, merged));
    const auto& result = dynamic_cast<const PromotionsContentConfig&>(*merged);
    EXPECT_EQ(KeysOf(result), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_FLOAT_EQ(result.at("a").Price, 0.99F);
    EXPECT_EQ(result.at("a").BonusText, "");  // nothing of the replaced entry stays
    EXPECT_FLOAT_EQ(assets.at("a").Price, 1.99F);

    // `Update` takes over the server's table as a whole: "b" disappears, where the merge above
    // kept it. It works on a copy because `assets` is used again below.
    PromotionsContentConfig live = assets;
    live.Update(server);
    EXPECT_EQ(KeysOf(live), (std::vector<std::string>{"a", "c"}));

    // Another kind of config does not merge.
    EXPECT_FALSE(assets.MergeAsNew(PromotionsSegmentationConfig{}, merged));
    // `merged` still held the earlier result, so a refused merge has to clear it. `result` refers
    // to that earlier object and must not be used from here on.
    EXPECT_EQ(merged, nullptr);
}

// "special" starts in the special table and is then turned into a standard promotion. It must
// leave the one table and enter the other, so distributing has to rebuild both and not just add to
// them.
TEST(ServerPromotionsMergeTest, AMergedKindChangeMovesAPromotionBetweenTheSplitTables) {
    PromotionModeConfigs configs;
    configs.SetAllPromotionsParameters(FromServer<PromotionsParametersConfig>(
        R"({"standard": {"id": "standard"}, "special": {"id": "special", "type": "Special"}})"));
    configs.DistributePromotionsParameters();
    EXPECT_EQ(KeysOf(configs.PromotionParameters()), (std::vector<std::string>{"standard"}));
    EXPECT_EQ(KeysOf(configs.SpecialPromotionParameters()), (std::vector<std::string>{"special"}));

    // A copy: merging into it changes nothing in `configs` until it is set and distributed again.
    PromotionsParametersConfig all = configs.AllPromotionsParameters();
    all.Merge(
        FromServer<PromotionsParametersConfig>(R"({"special": {"id": "special", "type": "Standard"}})"));
    configs.SetAllPromotionsParameters(all);
    configs.DistributePromotionsParameters();
    EXPECT_EQ(KeysOf(configs.PromotionParameters()), (std::vector<std::string>{"standard", "special"}));
    EXPECT_TRUE(configs.SpecialPromotionParameters().empty());
}

// Of the four promotions, three have the registration trigger, but the chain is exempt and "level"
// has another trigger, which leaves two warnings.
TEST(ServerPromotionsMergeTest, AStandardOrSpecialPromotionOfTheRegistrationTriggerIsReportedOnce) {
    PromotionModeConfigs configs;
    configs.SetAllPromotionsParameters(FromServer<PromotionsParametersConfig>(R"({
        "standard": {"id": "standard", "triggerType": "RegistrationAndLevel"},
        "special": {"id": "special", "type": "Special", "triggerType": "RegistrationAndLevel"},
        "chain": {"id": "chain", "type": "Chain", "triggerType": "RegistrationAndLevel"},
        "level": {"id": "level", "triggerType": "Level"}})"));
    // Opened after the table is read and set, so the count covers the distribution alone.
    ScopedLogCapture log;
    configs.DistributePromotionsParameters();
    EXPECT_EQ(log.Count(LogLevel::Warning), 2U);
    EXPECT_TRUE(log.Contains("Promotion with id standard is started by RegistrationAndLevel"));
    EXPECT_TRUE(log.Contains("Promotion with id special is started by RegistrationAndLevel"));

    // A server update distributes the same table again: nothing new to say.
    log.Clear();
    configs.DistributePromotionsParameters();
    EXPECT_EQ(log.Count(LogLevel::Warning), 0U);
}

}  // namespace
}  // namespace tobrins::promotions
