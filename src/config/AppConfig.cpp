/*
 * Reads and writes the application config as a JSON object, guided by the member list that
 * Describe registers. Describe also attaches Write and ReadRequired as the type's converter, so
 * that reading an AppConfig goes through the check for missing keys. Both walk the registered
 * members, which means a new field needs a Field entry in Describe, and its key in IsOptional too
 * if documents may lack it.
 */
#include "config/AppConfig.h"

#include "platform/reflect/InstantiateType.h"

#include <cstddef>
#include <utility>
#include <vector>

#include "platform/json/Json.h"
#include "platform/json/JsonAttributes.h"
#include "platform/json/JsonError.h"
#include "platform/reflect/Registry.h"
#include "platform/reflect/TextCase.h"

namespace tobrins::config {

namespace {

namespace json = platform::json;
namespace reflect = platform::reflect;

// The document's value for a key: the exact key first, else one that differs in letter case only.
const json::Value* FindKey(const json::Value& document, const std::string& key) {
    // Tried first so that an exact key wins wherever it stands: with both "TargetFps" and
    // "targetFps" in the document, the key "targetFps" gets the second.
    if (const json::Value* exact = document.Find(key)) {
        return exact;
    }
    // Among several keys that differ in case, the first in the document's order is taken.
    for (const auto& [name, value] : document.Members()) {
        if (reflect::EqualsIgnoreCase(name, key)) {
            return &value;
        }
    }
    return nullptr;
}

// The members a document may leave out, and the default they keep then.
bool IsOptional(const reflect::MemberInfo& member) {
    // Compares the key registered in Describe, not the document's spelling, so the case must match
    // exactly here. A key renamed in Describe has to be renamed here as well, or the member
    // becomes required.
    return member.Key() == "gameServerUri" || member.Key() == "gameServerAuthKeySalt" ||
           member.Key() == "gameServerSignCrownsFactor" || member.Key() == "gameServerSignUserIdFactor" ||
           member.Key() == "analyticsCollectorUri" || member.Key() == "remoteConfigsUri" ||
           member.Key() == "deepLinkWebDomain" || member.Key() == "deepLinkFacebookTestHost" ||
           member.Key() == "storePageUri";
}

// Reads every member through its own type, after making sure none but the optional ones is missing, so the
// ordinary reading rules (numbers as text, unknown keys ignored, bad values warned about) still hold.
void ReadRequired(const json::Value& document, AppConfig& config) {
    // Checked before the key search, which makes sense for an object alone; the message names the
    // kind that was found.
    if (!document.IsObject()) {
        throw json::JsonError("an application config must be an object, not " +
                              std::string(json::ToString(document.GetKind())));
    }
    const reflect::TypeInfo& info = reflect::Registry::Get<AppConfig>();
    std::string missing;
    std::size_t missingCount = 0;
    // Matches are gathered before anything is written, so a document that lacks a required key
    // throws with config untouched. The pointers refer into the document, which outlives this
    // call.
    std::vector<std::pair<const reflect::MemberInfo*, const json::Value*>> present;
    for (const reflect::MemberInfo* member : info.Members()) {
        if (const json::Value* value = FindKey(document, member->Key())) {
            present.emplace_back(member, value);
        } else if (!IsOptional(*member)) {
            // The walk goes on after a missing key, so that one error lists them all. With two
            // absent, the text grows from "targetFps" to "targetFps", "adQualityAppKeyIOS", each
            // name in its own quotes, and the message says "keys".
            missing += (missing.empty() ? "\"" : ", \"") + member->Key() + "\"";
            ++missingCount;
        }
    }
    if (!missing.empty()) {
        throw json::JsonError(std::string("the application config lacks the required ") +
                              (missingCount == 1 ? "key " : "keys ") + missing);
    }
    // Each value is read by the type of its member. Reading the whole AppConfig here would come
    // back to this function through its converter. An optional member without a value is not in
    // the list and keeps what config held on entry.
    for (const auto& [member, value] : present) {
        json::PopulateErased(*value, member->Address(&config), member->Type());
    }
}

// Writes every registered member in the order of Describe, the optional ones included even when
// they hold their defaults. The result therefore has all the keys that ReadRequired asks for.
json::Value Write(const AppConfig& config) {
    json::Value document = json::Value::MakeObject();
    for (const reflect::MemberInfo* member : reflect::Registry::Get<AppConfig>().Members()) {
        document.Append(member->Key(), json::ToDomErased(member->Address(&config), member->Type()));
    }
    return document;
}

}  // namespace

// Keys are matched apart from letter case, so any other change of spelling here makes existing
// documents lack a required key, or lose the value of an optional one without an error. The order
// of the entries is the order in which Write puts them out and in which missing keys are listed.
void AppConfig::Describe(platform::reflect::TypeBuilder<AppConfig>& type) {
    type.Name("AppConfig")
        .Field("TargetFps", &AppConfig::TargetFps, "targetFps")
        .Field("RemoteConfigsFetchTimeoutInMilliseconds", &AppConfig::RemoteConfigsFetchTimeoutInMilliseconds,
               "remoteConfigsFetchTimeoutInMilliseconds")
        .Field("RemoteConfigsMinimumFetchInternalInMilliseconds",
               &AppConfig::RemoteConfigsMinimumFetchInternalInMilliseconds,
               "remoteConfigsMinimumFetchInternalInMilliseconds")
        .Field("RemoteConfigsCacheExpirationTimeInMinutes",
               &AppConfig::RemoteConfigsCacheExpirationTimeInMinutes,
               "remoteConfigsCacheExpirationTimeInMinutes")
        .Field("RemoteConfigsDefaultParams", &AppConfig::RemoteConfigsDefaultParams,
               "remoteConfigsDefaultParams")
        .Field("RemoteConfigsForceUpdateCheckInMinutes", &AppConfig::RemoteConfigsForceUpdateCheckInMinutes,
               "remoteConfigsForceUpdateCheckInMinutes")
        .Field("AddressablesRemoteUpdateVersion", &AppConfig::AddressablesRemoteUpdateVersion,
               "addressablesRemoteUpdateVersion")
        .Field("EventIdToStartNewSegmentationLogic", &AppConfig::EventIdToStartNewSegmentationLogic,
               "eventIdToStartNewSegmentationLogic")
        .Field("ServerRemoteConfigsRequestIntervalInMinutes",
               &AppConfig::ServerRemoteConfigsRequestIntervalInMinutes,
               "serverRemoteConfigsRequestIntervalInMinutes")
        .Field("AdQualityAppKeyIOS", &AppConfig::AdQualityAppKeyIOS, "adQualityAppKeyIOS")
        .Field("GameServerUri", &AppConfig::GameServerUri, "gameServerUri")
        .Field("GameServerAuthKeySalt", &AppConfig::GameServerAuthKeySalt, "gameServerAuthKeySalt")
        .Field("GameServerSignCrownsFactor", &AppConfig::GameServerSignCrownsFactor,
               "gameServerSignCrownsFactor")
        .Field("GameServerSignUserIdFactor", &AppConfig::GameServerSignUserIdFactor,
               "gameServerSignUserIdFactor")
        .Field("AnalyticsCollectorUri", &AppConfig::AnalyticsCollectorUri, "analyticsCollectorUri")
        .Field("RemoteConfigsUri", &AppConfig::RemoteConfigsUri, "remoteConfigsUri")
        .Field("DeepLinkWebDomain", &AppConfig::DeepLinkWebDomain, "deepLinkWebDomain")
        .Field("DeepLinkFacebookTestHost", &AppConfig::DeepLinkFacebookTestHost, "deepLinkFacebookTestHost")
        .Field("StorePageUri", &AppConfig::StorePageUri, "storePageUri")
        .TypeAttribute(json::MakeConverter<AppConfig>(Write, ReadRequired));
}

}  // namespace tobrins::config

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::config::AppConfig)
