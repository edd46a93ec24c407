/*
 * Brings the saved promotion record into line with the configs in use. UpdateFromConfig runs the
 * steps in a fixed order: rename old ids, drop active entries that lost their config or content,
 * fill in absent versions and start times, then settle the no-ads offers against the
 * subscriptions. Later steps rely on earlier ones, as config lookups need the new ids and the
 * no-ads step reads the versions just stamped. The steps share the record behind data_, and
 * content is asked of the segmentation controller.
 */
#include "promotions/PromotionsRuntimeMigrateService.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "common/ServerTime.h"
#include "platform/log/Logger.h"

namespace tobrins::promotions {
namespace {

struct Rename {
    std::string_view oldId;
    std::string_view newId;
};

// Old ids as they stand in saved records, with the ids that replace them. Two old ids may share
// one new id, as both NoAds_with_sale_998 forms do, so a rename can meet an entry that already has
// the new id. The spelling must match the config keys exactly.
constexpr std::array<Rename, 6> Renames{{
    {"2", "Permanent_NoAds_1"},
    {"NoAds_with_sale_998", "NoAds_with_sale_2"},
    {"NoAds_with_sale_998_IOS", "NoAds_with_sale_2"},
    {"950", "Temprorary_NoAds_3"},
    {"NoAdsMegaSale_1", "NoAdsMegaSale_4"},
    {"NoAdsMegaSale_2", "NoAdsMegaSale_5"},
}};

// Null means the id keeps its name. The pointer refers into the constant table, so it stays valid
// after the call.
const std::string_view* NewIdOf(const std::string& id) {
    const auto found =
        std::find_if(Renames.begin(), Renames.end(), [&](const Rename& r) { return r.oldId == id; });
    return found == Renames.end() ? nullptr : &found->newId;
}

// Copies the keys, so that a caller can erase and insert entries while it walks them.
template <typename TMap>
std::vector<std::string> KeysOf(const TMap& map) {
    std::vector<std::string> keys;
    keys.reserve(map.size());
    for (const auto& [key, value] : map) {
        keys.push_back(key);
    }
    return keys;
}

// Moves each entry with an old id to its new key and changes its Id to match. If the new key is
// taken, the existing entry stays and the old one is dropped: with both NoAds_with_sale_998 and
// NoAds_with_sale_998_IOS saved, the first in map order becomes NoAds_with_sale_2 and the second
// is lost. A renamed entry is inserted anew, behind the ones already there.
template <typename TMap>
void RenameEntries(TMap& map) {
    for (const std::string& id : KeysOf(map)) {
        const std::string_view* newId = NewIdOf(id);
        if (newId == nullptr) {
            continue;
        }
        auto entry = map.at(id);
        map.erase(id);
        const std::string renamed(*newId);
        if (!map.contains(renamed)) {
            entry.Id = renamed;
            map.insert_or_assign(renamed, std::move(entry));
        }
    }
}

// Fills only empty versions; an entry that has one keeps it, which lets later steps tell old
// entries from new.
template <typename TMap>
void StampVersions(TMap& map, const std::string& version) {
    for (auto& [id, entry] : map) {
        if (entry.Version.empty()) {
            entry.Version = version;
        }
    }
}

// Zero and negative timestamps count as unset: 0 becomes now, while 1 or more is kept.
template <typename TMap>
void StampStarts(TMap& map, std::int64_t now) {
    for (auto& [id, entry] : map) {
        if (entry.StartPromotionTimestamp < 1) {
            entry.StartPromotionTimestamp = now;
        }
    }
}

void AddOnce(std::vector<std::string>& ids, const std::string& id) {
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) {
        ids.push_back(id);
    }
}

}  // namespace

PromotionsRuntimeMigrateService::PromotionsRuntimeMigrateService(
    userdata::IUserDataProxy<PromotionsData>& data, const PromotionModeConfigs& configs,
    PromotionSegmentationController& segmentation, CampaignCheck isCampaignActive, Sources sources)
    : BasePromotionController(std::move(isCampaignActive), configs),
      data_(data),
      segmentation_(segmentation),
      sources_(std::move(sources)) {}

// Empty when the text cannot be parsed, which includes a source function that is not set. The flag
// limits the warning to one for the life of the service, however often the update runs.
std::optional<common::Version> PromotionsRuntimeMigrateService::CurrentVersion() const {
    const std::string text =
        sources_.CurrentBalanceVersion ? sources_.CurrentBalanceVersion() : std::string();
    std::optional<common::Version> version = common::Version::TryParse(text);
    if (!version && !unreadableVersionLogged_) {
        unreadableVersionLogged_ = true;
        platform::log::Logger::Warning(
            "Promotions> The balance version \"{}\" is no dotted version; the saved promotions keep their "
            "ids",
            text);
    }
    return version;
}

std::optional<PromotionContentConfigList> PromotionsRuntimeMigrateService::CurrentContent(
    const std::string& promotionId) const {
    SegmentationQueryResult result;
    segmentation_.QueryContent(promotionId, result);
    if (result.Content() == nullptr) {
        return std::nullopt;
    }
    return *result.Content();
}

// Type is tested first, so segmentation is not queried for other kinds. A promotion with no
// current content is not counted as a no-ads offer.
bool PromotionsRuntimeMigrateService::IsPermanentNoAdsOffer(const std::string& id,
                                                            const PromotionParametersConfig& config) const {
    if (config.Type != PromotionType::Standard && config.Type != PromotionType::Special) {
        return false;
    }
    const std::optional<PromotionContentConfigList> content = CurrentContent(id);
    return content && content->IsPermanentNoAds();
}

void PromotionsRuntimeMigrateService::UpdateFromConfig() {
    const std::string version =
        sources_.CurrentBalanceVersion ? sources_.CurrentBalanceVersion() : std::string();
    const std::optional<common::Version> current = CurrentVersion();
    // Without a readable version, or below NamingVersion, the ids stay as saved, because the
    // configs are then looked up by the old names.
    if (current && *current >= NamingVersion) {
        RenameOldIds(data_.ReadWrite());
    }
    SyncConfigs();
    PromotionsData& record = data_.ReadWrite();
    // Must come before the no-ads step: an entry without a version takes the current one here, and
    // is then judged by it as old or new.
    StampVersionsAndStarts(record, version);
    UnlockOldNoAdsOffers(record);
    KeepNoAdsAndSubscriptionApart(record);
    data_.RequestSave();
}

void PromotionsRuntimeMigrateService::RenameOldIds(PromotionsData& record) const {
    RenameEntries(record.AllActiveStandardPromotions);
    RenameEntries(record.AllClosedStandardPromotions);
    // Walks a copy, since erasing from and inserting into the set would disturb a loop over it. If
    // the new id is already in the set, the two merge.
    for (const std::string& id : std::vector<std::string>(record.PromotionsViwedByPlayer.begin(),
                                                          record.PromotionsViwedByPlayer.end())) {
        if (const std::string_view* newId = NewIdOf(id)) {
            record.PromotionsViwedByPlayer.erase(id);
            record.PromotionsViwedByPlayer.insert(std::string(*newId));
        }
    }
}

void PromotionsRuntimeMigrateService::SyncConfigs() {
    // The id passed in comes from a copied key list, not from the map, so it can still be
    // announced after its entry is erased. The save is requested before subscribers hear of the
    // removal.
    const auto remove = [this](auto& map, const std::string& id) {
        map.erase(id);
        data_.RequestSave();
        anyPromotionClosed_.OnNext(id);
    };
    // Each map is walked over the ids it had when its step began.
    const auto dropWithoutConfig = [&](auto& (*map)(PromotionsData&), std::string_view kind,
                                       const std::function<bool(const std::string&)>& hasConfig) {
        for (const std::string& id : KeysOf(map(data_.ReadWrite()))) {
            if (!hasConfig(id)) {
                platform::log::Logger::Warning(
                    "Promotions> {}Promotions with id {} will be deleted from active promotions, cause has "
                    "no config",
                    kind, id);
                remove(map(data_.ReadWrite()), id);
            }
        }
    };
    // The leading plus turns each lambda into a plain function pointer, which lets the helper
    // deduce the map type from it. Only active maps are cleaned; closed entries stay even when
    // their config is gone.
    dropWithoutConfig(
        +[](PromotionsData& record) -> PromotionsData::ActiveMap& {
            return record.AllActiveStandardPromotions;
        },
        "", [this](const std::string& id) { return Configs().PromotionParameters().contains(id); });
    dropWithoutConfig(
        +[](PromotionsData& record) -> PromotionsData::ActiveSpecialMap& {
            return record.ActiveSpecialPromotions;
        },
        "Special ",
        [this](const std::string& id) { return Configs().SpecialPromotionParameters().contains(id); });
    dropWithoutConfig(
        +[](PromotionsData& record) -> PromotionsData::ActiveMap& { return record.ActiveMegaPromotions; },
        "Mega ",
        [this](const std::string& id) {
            // With no HasMegaPromotionConfig function set, no mega promotion counts as configured
            // and each active one is removed.
            return sources_.HasMegaPromotionConfig && sources_.HasMegaPromotionConfig(id);
        });
    // Takes the keys again, after the entries without a config have gone. Only ids whose assigned
    // content is no longer in the configs are handled; the entry survives if new content can be
    // issued and is removed otherwise.
    for (const std::string& id : KeysOf(data_.ReadOnly().AllActiveStandardPromotions())) {
        SegmentationQueryResult result;
        segmentation_.QueryContent(id, result);
        if (result.ResultType != SegmentationQueryResultType::SegmentedNotInConfigs) {
            continue;
        }
        platform::log::Logger::Warning(
            "Promotions> Promotions with id {} has wrong content id. Reissue content", id);
        std::optional<PromotionContentConfigList> content;
        if (!segmentation_.TryGetContentOrIssue(id, content)) {
            platform::log::Logger::Warning(
                "Promotions> Promotions with id {} will be deleted from active promotions, cause has no "
                "suitable "
                "content config",
                id);
            remove(data_.ReadWrite().AllActiveStandardPromotions, id);
        }
    }
}

void PromotionsRuntimeMigrateService::StampVersionsAndStarts(PromotionsData& record,
                                                             const std::string& version) const {
    StampVersions(record.AllActiveStandardPromotions, version);
    StampVersions(record.AllClosedStandardPromotions, version);
    StampVersions(record.ActiveSpecialPromotions, version);
    StampVersions(record.ClosedSpecialPromotions, version);
    StampVersions(record.ActiveMegaPromotions, version);
    StampVersions(record.ClosedMegaPromotions, version);
    // One reading of the clock serves the three maps, so entries stamped in the same run share a
    // start time. Closed entries get no start time.
    const std::int64_t now = common::ServerTime::CurrentUtc();
    StampStarts(record.AllActiveStandardPromotions, now);
    StampStarts(record.ActiveMegaPromotions, now);
    StampStarts(record.ActiveSpecialPromotions, now);
}

// Once the flag is set it stays set, and the search is not run again. A single match among the
// active or closed entries is enough.
void PromotionsRuntimeMigrateService::UnlockOldNoAdsOffers(PromotionsData& record) const {
    if (record.NoNeedToCheckCampaignsConditionForNoAds) {
        return;
    }
    const auto isOldNoAdsOffer = [this](const std::string& id, const BasePromotionData& entry) {
        const auto config = Configs().PromotionParameters().find(id);
        if (config == Configs().PromotionParameters().end() || config->second.IsSubscription()) {
            return false;
        }
        // An entry counts as old only if its version can be read and lies below NamingVersion; one
        // stamped with a newer version in this run does not.
        const std::optional<common::Version> version = entry.VersionObject();
        if (!version || *version >= NamingVersion) {
            return false;
        }
        const std::optional<PromotionContentConfigList> content = CurrentContent(id);
        return content && (content->IsTemporaryNoAds() || content->IsPermanentNoAds());
    };
    bool found = false;
    for (const auto& [id, entry] : record.AllActiveStandardPromotions) {
        found = found || isOldNoAdsOffer(id, entry);
    }
    for (const auto& [id, entry] : record.AllClosedStandardPromotions) {
        found = found || isOldNoAdsOffer(id, entry);
    }
    record.NoNeedToCheckCampaignsConditionForNoAds = found;
}

// Works on what the player holds: active promotions, and closed ones only if they were bought.
void PromotionsRuntimeMigrateService::KeepNoAdsAndSubscriptionApart(PromotionsData& record) const {
    std::vector<std::string> ids = KeysOf(record.AllActiveStandardPromotions);
    for (const auto& [id, entry] : record.AllClosedStandardPromotions) {
        if (entry.CloseReason == CloseReasonType::Bought) {
            AddOnce(ids, id);
        }
    }
    const PromotionsParametersConfig& parameters = Configs().PromotionParameters();
    std::vector<std::string> vipIds;
    std::vector<std::string> noAdsIds;
    for (const std::string& id : ids) {
        // Ids without a config are left out here, so the parameters.at calls below find each id
        // they ask for.
        const auto config = parameters.find(id);
        if (config == parameters.end()) {
            continue;
        }
        if (config->second.IsSubscription()) {
            vipIds.push_back(id);
        } else if (IsPermanentNoAdsOffer(id, config->second)) {
            noAdsIds.push_back(id);
        }
    }

    if (!vipIds.empty() && !noAdsIds.empty()) {
        platform::log::Logger::Warning(
            "Promotions> User have both: PermanentNoAds promo and Vip subscription.");
        // Subscriptions come first, so one that fits its campaign is kept ahead of a no-ads offer.
        // With subscription A and no-ads offer B, A stays if it fits, B stays if only B fits, and
        // both leave the active map if neither does. Closed entries are untouched.
        std::vector<std::string> joined = vipIds;
        for (const std::string& id : noAdsIds) {
            AddOnce(joined, id);
        }
        const auto kept = std::find_if(joined.begin(), joined.end(), [&](const std::string& id) {
            return IsFitByCampaignBase(parameters.at(id));
        });
        for (const std::string& id : joined) {
            if (kept == joined.end() || id != *kept) {
                record.AllActiveStandardPromotions.erase(id);
            }
        }
    }

    // Counts over the lists gathered above, so an id just erased from the active map still counts,
    // as does a bought one that is closed.
    const auto failsCampaigns = [&](const std::vector<std::string>& list) {
        return std::count_if(list.begin(), list.end(),
                             [&](const std::string& id) { return !IsFitByCampaignBase(parameters.at(id)); });
    };
    // One held offer that fails its campaign is enough to block the whole kind, including
    // configured promotions the player has never had.
    for (std::ptrdiff_t n = failsCampaigns(noAdsIds); n > 0; --n) {
        BlockEvery(record, [this](const std::string& id, const PromotionParametersConfig& config) {
            return IsPermanentNoAdsOffer(id, config);
        });
    }
    for (std::ptrdiff_t n = failsCampaigns(vipIds); n > 0; --n) {
        BlockEvery(record, [](const std::string&, const PromotionParametersConfig& config) {
            return config.IsSubscription();
        });
    }
}

// Goes through the standard configs, not the player's entries. Blocking adds the id to a set and
// leaves active and closed entries as they are; an id already there is not added twice.
void PromotionsRuntimeMigrateService::BlockEvery(
    PromotionsData& record,
    const std::function<bool(const std::string&, const PromotionParametersConfig&)>& test) const {
    for (const auto& [id, config] : Configs().PromotionParameters()) {
        if (test(id, config)) {
            platform::log::Logger::Warning("Promotions> {} is blocked.", id);
            record.BlockedPromotions.insert(id);
        }
    }
}

}  // namespace tobrins::promotions
