/*
 * Checks how a saved promotion record is brought into line with the current configs and balance
 * version. Old ids are renamed, offers without a config or content are dropped, missing versions
 * and start times are stamped, and conflicts between no-ads offers and subscriptions are settled.
 * Most tests fill the record and configs, call UpdateFromConfig and read the result through
 * View(); one calls SyncConfigs directly. Ids announced as closed reach closedIds_ through a
 * subscription, so a test can tell a silent removal from an announced one.
 */
#include "promotions/PromotionsRuntimeMigrateService.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/ServerTime.h"
#include "platform/json/Json.h"
#include "platform/log/LogLevel.h"
#include "platform/log/ScopedLogCapture.h"
#include "userdata/DetachedUserDataProxy.h"

namespace tobrins::promotions {
namespace {

using config::UniversalRewardType;
using platform::log::LogLevel;
using Ids = std::vector<std::string>;

// Differs from the start times the tests save, 100 and 55, so a stamped entry can be told from one
// left alone.
constexpr std::int64_t MigrationNow = 1'700'000'000;

// One content line is enough, because its reward type decides whether an offer counts as a no-ads
// offer. The Gem default makes an ordinary one.
PromotionContentConfigList Content(const std::string& id,
                                   UniversalRewardType line = UniversalRewardType::Gem) {
    PromotionContentConfigList content;
    content.ContentId = id;
    content.Content.emplace_back();
    content.Content.back().RewardType = line;
    return content;
}

PromotionParametersConfig Config(const std::string& id, PromotionType type = PromotionType::Standard,
                                 std::vector<std::string> includedCampaigns = {}) {
    PromotionParametersConfig config;
    config.Id = id;
    config.Type = type;
    config.IncludedCampaigns = std::move(includedCampaigns);
    return config;
}

// The defaults are a filled version and a nonzero start time, so the stamping step has nothing to
// do unless a test passes "" or 0.
ActivePromotionData SavedActive(const std::string& id, std::string version = "2.30.0",
                                std::int64_t start = 100) {
    ActivePromotionData entry;
    entry.Id = id;
    entry.Version = std::move(version);
    entry.StartPromotionTimestamp = start;
    return entry;
}

// Lists the ids in the map's own order, so expected lists must be written in that order too.
template <typename TMap>
Ids Keys(const TMap& map) {
    Ids ids;
    for (const auto& [id, entry] : map) {
        ids.push_back(id);
    }
    return ids;
}

// A player who came from the campaign "tv", on balance version 2.38.0.
class PromotionsRuntimeMigrateServiceTest : public ::testing::Test {
protected:
    // The service is already built when this body runs, since members are initialised first.
    // Subscribing here, before a test calls the service, means that no announced id is missed.
    PromotionsRuntimeMigrateServiceTest() {
        common::ServerTime::SetCurrentUtcSource([] { return MigrationNow; });
        closed_ = service_.AnyPromotionClosed().Subscribe(
            [this](const std::string& id) { closedIds_.push_back(id); });
    }
    // The subscription writes into closedIds_ through this, so it is ended while the fixture is
    // still whole. The clock is process-wide and goes back to its own source.
    ~PromotionsRuntimeMigrateServiceTest() override {
        closed_.Dispose();
        common::ServerTime::SetCurrentUtcSource({});
    }

    // Hands over the whole collected map, so configs added earlier stay. After a test empties
    // standard_, the old parameters remain in configs_ until the next call here replaces them.
    // PromotionContent is only added to, so content from an earlier round outlives such a reset.
    void AddStandard(const PromotionParametersConfig& config,
                     UniversalRewardType line = UniversalRewardType::Gem) {
        standard_.insert_or_assign(config.Id, config);
        configs_.SetPromotionParameters(standard_);
        configs_.PromotionContent.insert_or_assign(config.Id, Content(config.Id, line));
    }
    PromotionsData& Record() { return data_.ReadWrite(); }
    const PromotionsData::ReadOnly& View() const { return data_.ReadOnly(); }
    // The whole record as text, so that two runs can be compared without naming fields.
    std::string Saved() const { return platform::json::ToJson(View().Data()); }

    // Read by a callback on each request, so a test may change it after the service has been
    // built. The same holds for megaConfigs_.
    std::string version_ = "2.38.0";
    std::set<std::string> megaConfigs_;
    PromotionsParametersConfig standard_;
    PromotionModeConfigs configs_;
    // The order of these members matters: they are initialised from top to bottom, and the
    // segmentation controller and the service receive the ones declared above them.
    userdata::DetachedUserDataProxy<PromotionsData> data_;
    userdata::DetachedUserDataProxy<PromotionSegmentationData> segmentationData_;
    // The criteria check accepts everything, so which segment is picked depends on the segments
    // and their content, not on the player.
    PromotionSegmentationController segmentation_{segmentationData_, configs_,
                                                  [](const CriteriaArray&) { return true; }};
    // The campaign callback answers whether "tv" is among the given names: {"web"} gives false,
    // and so does an empty list. The last two callbacks supply the balance version and tell which
    // mega offers have a config.
    PromotionsRuntimeMigrateService service_{
        data_,
        configs_,
        segmentation_,
        [](const std::vector<std::string>& names) {
            return std::set<std::string>(names.begin(), names.end()).contains("tv");
        },
        {[this] { return version_; }, [this](const std::string& id) { return megaConfigs_.contains(id); }}};
    std::vector<std::string> closedIds_;
    platform::reactive::Disposable closed_;
};

TEST_F(PromotionsRuntimeMigrateServiceTest,
       OldIdsAreRenamedFromTheNamingVersionOnAndASecondRunChangesNothing) {
    struct Case {
        const char* version;
        Ids active;
        Ids closed;
        Ids viewed;
    };
    // From 2.38.0 on, also for the two-part "2.40", old ids turn into new ones in the active,
    // closed and viewed collections. At 2.37.9 nothing is renamed: the closed "NoAdsMegaSale_1"
    // and the viewed "2" stay as they are.
    for (const Case& c :
         std::vector<Case>{{"2.38.0",
                            {"NoAds_with_sale_2", "Temprorary_NoAds_3"},
                            {"NoAdsMegaSale_4"},
                            {"Permanent_NoAds_1", "x"}},
                           {"2.40",
                            {"NoAds_with_sale_2", "Temprorary_NoAds_3"},
                            {"NoAdsMegaSale_4"},
                            {"Permanent_NoAds_1", "x"}},
                           {"2.37.9", {"NoAds_with_sale_2"}, {"NoAdsMegaSale_1"}, {"2", "x"}}}) {
        // Starts each round from an empty record and an empty config map, so one version's result
        // cannot feed the next.
        data_.SetReadWrite(PromotionsData{});
        standard_ = {};
        // Only the new ids get a config. At 2.37.9 the active "950" and "NoAds_with_sale_998"
        // therefore keep their names, find no config and are dropped, which leaves one active
        // entry.
        for (const char* id : {"Temprorary_NoAds_3", "NoAds_with_sale_2", "NoAdsMegaSale_4"}) {
            AddStandard(Config(id));
        }
        // The renamed entry meets one of the new naming already there: the one there is kept.
        Record().AllActiveStandardPromotions.insert_or_assign("950", SavedActive("950"));
        // Saved with 2.38.0 while the old entries carry 2.30.0, so the version shows which entry
        // survived when two meet under one id.
        Record().AllActiveStandardPromotions.insert_or_assign("NoAds_with_sale_2",
                                                              SavedActive("NoAds_with_sale_2", "2.38.0"));
        Record().AllActiveStandardPromotions.insert_or_assign("NoAds_with_sale_998",
                                                              SavedActive("NoAds_with_sale_998"));
        Record().AllClosedStandardPromotions.insert_or_assign(
            "NoAdsMegaSale_1", ClosedPromotionData("NoAdsMegaSale_1", CloseReasonType::Bought, "2.30.0"));
        Record().PromotionsViwedByPlayer = {"2", "x"};
        version_ = c.version;
        platform::log::ScopedLogCapture log;

        service_.UpdateFromConfig();
        EXPECT_EQ(Keys(View().AllActiveStandardPromotions()), c.active) << c.version;
        EXPECT_EQ(Keys(View().AllClosedStandardPromotions()), c.closed) << c.version;
        EXPECT_EQ(Ids(View().PromotionsViwedByPlayer().begin(), View().PromotionsViwedByPlayer().end()),
                  c.viewed);
        // Renaming has to change both the map key and the Id inside the entry; changing just one
        // would leave them disagreeing.
        for (const auto& [id, entry] : View().AllActiveStandardPromotions()) {
            EXPECT_EQ(entry.Id, id);
        }
        EXPECT_EQ(View().AllActiveStandardPromotions().at("NoAds_with_sale_2").Version, "2.38.0")
            << c.version;

        // The second run starts from the record the first one left, so a repeated update must find
        // nothing more to rename, drop or stamp.
        const std::string once = Saved();
        service_.UpdateFromConfig();
        EXPECT_EQ(Saved(), once) << c.version;
    }
}

TEST_F(PromotionsRuntimeMigrateServiceTest, ActiveOffersWithoutConfigOrContentAreDroppedWithoutAClosedEntry) {
    AddStandard(Config("kept"));
    AddStandard(Config("segmented"));
    // Removes the content of its own id, so "segmented" can get content only through its segment,
    // which names "other_content".
    configs_.PromotionContent.erase("segmented");
    configs_.PromotionContent.insert_or_assign("gone_content", Content("gone_content"));
    configs_.PromotionContent.insert_or_assign("other_content", Content("other_content"));
    configs_.PromotionsSegmentationConfig.insert_or_assign(
        "segmented", std::vector<PromotionSegmentationConfig>{{"other_content", {}}});
    AddStandard(Config("lost_content"));
    configs_.PromotionContent.erase("lost_content");
    configs_.SetSpecialPromotionParameters(
        PromotionsParametersConfig{{"special_kept", Config("special_kept")}});
    megaConfigs_ = {"mega_kept"};
    // Both offers were issued content that no config describes any more. "segmented" can be given
    // new content; "lost_content" cannot, as its segment names "nowhere".
    segmentationData_.ReadWrite().IssuedContent = {{"segmented", "vanished"}, {"lost_content", "vanished"}};
    for (const char* id : {"kept", "no_config", "segmented", "lost_content"}) {
        Record().AllActiveStandardPromotions.insert_or_assign(id, SavedActive(id));
    }
    for (const char* id : {"special_kept", "special_gone"}) {
        ActiveSpecialPromotionData special;
        special.Id = id;
        Record().ActiveSpecialPromotions.insert_or_assign(id, special);
    }
    for (const char* id : {"mega_kept", "mega_gone"}) {
        Record().ActiveMegaPromotions.insert_or_assign(id, SavedActive(id));
    }
    // Content "lost_content" is segmented the same way but its segment names nothing either.
    configs_.PromotionsSegmentationConfig.insert_or_assign(
        "lost_content", std::vector<PromotionSegmentationConfig>{{"nowhere", {}}});
    platform::log::ScopedLogCapture log;

    service_.SyncConfigs();
    EXPECT_EQ(Keys(View().AllActiveStandardPromotions()), (Ids{"kept", "segmented"}));
    EXPECT_EQ(Keys(View().ActiveSpecialPromotions()), Ids{"special_kept"});
    EXPECT_EQ(Keys(View().ActiveMegaPromotions()), Ids{"mega_kept"});
    // Dropping an offer leaves no closed entry behind, even though its id is announced through
    // AnyPromotionClosed.
    EXPECT_TRUE(View().AllClosedStandardPromotions().empty());
    // The order shows two passes: missing configs are handled for standard, special and mega
    // offers first, and missing content after that. This is why "lost_content" comes last although
    // it sits in the standard map with "no_config".
    EXPECT_EQ(closedIds_, (Ids{"no_config", "special_gone", "mega_gone", "lost_content"}));
    // The reissued content id is stored in the segmentation record, so it replaces "vanished"
    // there and not only for this run.
    EXPECT_EQ(segmentationData_.ReadOnly().IssuedContent().at("segmented"), "other_content");
    EXPECT_TRUE(
        log.Contains("Promotions> Promotions with id no_config will be deleted from active promotions, cause "
                     "has no config"));
    EXPECT_TRUE(
        log.Contains("Promotions> Promotions with id segmented has wrong content id. Reissue content"));
    EXPECT_TRUE(
        log.Contains("Promotions> Promotions with id lost_content will be deleted from active promotions, "
                     "cause has no suitable content config"));
}

TEST_F(PromotionsRuntimeMigrateServiceTest, MissingVersionsAndStartTimesAreStamped) {
    AddStandard(Config("unstamped"));
    AddStandard(Config("stamped"));
    configs_.SetSpecialPromotionParameters(PromotionsParametersConfig{{"special", Config("special")}});
    version_ = "2.39.1";
    // An empty version and a start time of 0 count as missing. The "stamped" entry has 2.1.0 and
    // 55, and both must survive although they are older than the current values.
    Record().AllActiveStandardPromotions.insert_or_assign("unstamped", SavedActive("unstamped", "", 0));
    Record().AllActiveStandardPromotions.insert_or_assign("stamped", SavedActive("stamped", "2.1.0", 55));
    ActiveSpecialPromotionData special;
    special.Id = "special";
    Record().ActiveSpecialPromotions.insert_or_assign("special", special);
    // Has no special config of its own: closed entries are stamped as well and are kept without
    // one.
    Record().ClosedSpecialPromotions.insert_or_assign(
        "closed", ClosedPromotionData("closed", CloseReasonType::Bought, ""));

    service_.UpdateFromConfig();
    const auto& active = View().AllActiveStandardPromotions();
    EXPECT_EQ(active.at("unstamped").Version, "2.39.1");
    EXPECT_EQ(active.at("unstamped").StartPromotionTimestamp, MigrationNow);
    EXPECT_EQ(active.at("stamped").Version, "2.1.0");
    EXPECT_EQ(active.at("stamped").StartPromotionTimestamp, 55);
    EXPECT_EQ(View().ActiveSpecialPromotions().at("special").StartPromotionTimestamp, MigrationNow);
    EXPECT_EQ(View().ClosedSpecialPromotions().at("closed").Version, "2.39.1");
}

TEST_F(PromotionsRuntimeMigrateServiceTest, NoAdsOffersSavedBeforeTheNamingVersionSkipTheCampaignTest) {
    struct Case {
        UniversalRewardType line;
        PromotionType type;
        const char* savedVersion;
        bool closed;
        bool unlocked;
    };
    // Three things must hold together: the content is NoAds or TemporaryNoAds, the type is
    // Standard, and the saved version is below 2.38.0. "2.1" qualifies because 1 is less than 38,
    // while 2.38.0 itself does not. The last row fails on its Subscription type alone. An active
    // entry and a closed one count alike, even when the closed one ended by its timer.
    for (const Case& c : std::vector<Case>{
             {UniversalRewardType::NoAds, PromotionType::Standard, "2.37.0", false, true},
             {UniversalRewardType::TemporaryNoAds, PromotionType::Standard, "2.1", true, true},
             {UniversalRewardType::NoAds, PromotionType::Standard, "2.38.0", false, false},
             {UniversalRewardType::Gem, PromotionType::Standard, "2.37.0", false, false},
             {UniversalRewardType::NoAds, PromotionType::Subscription, "2.37.0", true, false}}) {
        data_.SetReadWrite(PromotionsData{});
        standard_ = {};
        // Replaces the content stored for "offer" in the previous row, so the reward type in
        // effect is the one of this row.
        AddStandard(Config("offer", c.type), c.line);
        if (c.closed) {
            Record().AllClosedStandardPromotions.insert_or_assign(
                "offer", ClosedPromotionData("offer", CloseReasonType::TimerEnded, c.savedVersion));
        } else {
            Record().AllActiveStandardPromotions.insert_or_assign("offer",
                                                                  SavedActive("offer", c.savedVersion));
        }
        service_.UpdateFromConfig();
        EXPECT_EQ(View().NoNeedToCheckCampaignsConditionForNoAds(), c.unlocked) << c.savedVersion;
    }
}

TEST_F(PromotionsRuntimeMigrateServiceTest, APlayerHoldingNoAdsAndASubscriptionKeepsTheOneHisCampaignFits) {
    // The player comes from "tv". "vip" asks for "web" and does not fit, while "no_ads" names no
    // campaign, so the subscription has to give way.
    AddStandard(Config("no_ads"), UniversalRewardType::NoAds);
    AddStandard(Config("vip", PromotionType::Subscription, {"web"}));
    AddStandard(Config("vip_other", PromotionType::Subscription));
    AddStandard(Config("no_ads_other"), UniversalRewardType::NoAds);
    // Saved with 2.38.0, so the exemption for no-ads offers from older versions does not apply and
    // the campaign counts.
    Record().AllActiveStandardPromotions.insert_or_assign("no_ads", SavedActive("no_ads", "2.38.0"));
    Record().AllActiveStandardPromotions.insert_or_assign("vip", SavedActive("vip", "2.38.0"));
    platform::log::ScopedLogCapture log;

    service_.UpdateFromConfig();
    EXPECT_EQ(Keys(View().AllActiveStandardPromotions()), Ids{"no_ads"});
    // The block covers the whole losing kind, including "vip_other", which the player does not
    // hold. The no-ads side stays open, so "no_ads_other" is missing here.
    EXPECT_EQ(View().BlockedPromotions(), (std::set<std::string>{"vip", "vip_other"}));
    EXPECT_TRUE(log.Contains("Promotions> User have both: PermanentNoAds promo and Vip subscription.",
                             LogLevel::Warning));
    EXPECT_TRUE(log.Contains("Promotions> vip_other is blocked.", LogLevel::Warning));
    // A blocked offer leaves the active map without being announced as closed, unlike one dropped
    // for a missing config.
    EXPECT_TRUE(closedIds_.empty());

    // A bought no-ads offer the campaign does not fit blocks every permanent no-ads offer.
    data_.SetReadWrite(PromotionsData{});
    // The first AddStandard below replaces the parameters, so the subscriptions of the first half
    // no longer take part.
    standard_ = {};
    AddStandard(Config("no_ads", PromotionType::Standard, {"web"}), UniversalRewardType::NoAds);
    AddStandard(Config("no_ads_other"), UniversalRewardType::NoAds);
    AddStandard(Config("gems"));
    Record().AllClosedStandardPromotions.insert_or_assign(
        "no_ads", ClosedPromotionData("no_ads", CloseReasonType::Bought, "2.38.0"));
    service_.UpdateFromConfig();
    // The bought offer is blocked along with the other permanent no-ads offer, while "gems" is
    // untouched because its content is of another kind.
    EXPECT_EQ(View().BlockedPromotions(), (std::set<std::string>{"no_ads", "no_ads_other"}));
    // Blocking does not erase history: the purchase stays among the closed entries.
    EXPECT_EQ(Keys(View().AllClosedStandardPromotions()), Ids{"no_ads"});
}

}  // namespace
}  // namespace tobrins::promotions
