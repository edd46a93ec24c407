/*
 * Checks how the application config is read from JSON and written back. A complete document is the
 * starting point: tests erase, rename or add a key in their own copy, convert it and look at the
 * members or at the text of the error. The listed keys are required and an error names those that
 * are missing, while the three addresses tested at the end may be left out and then stay empty.
 * Some tests also read the documents that ship with the application.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "PackDocumentSupport.h"
#include "config/AppConfig.h"
#include "platform/json/Json.h"
#include "platform/json/JsonError.h"

namespace tobrins::config {
namespace {

namespace json = platform::json;

// The keys a document must have. The list drives the test per key and the test of several missing
// keys, so a new required key has to be added here and in FullDocument.
constexpr const char* Keys[] = {
    "targetFps",
    "remoteConfigsFetchTimeoutInMilliseconds",
    "remoteConfigsMinimumFetchInternalInMilliseconds",
    "remoteConfigsCacheExpirationTimeInMinutes",
    "remoteConfigsDefaultParams",
    "remoteConfigsForceUpdateCheckInMinutes",
    "addressablesRemoteUpdateVersion",
    "eventIdToStartNewSegmentationLogic",
    "serverRemoteConfigsRequestIntervalInMinutes",
    "adQualityAppKeyIOS",
};

// Holds every key of the list plus somethingElse, which shows that an unknown key is ignored. Each
// call parses anew, so a test may change its document freely.
json::Value FullDocument() {
    return json::Parse(R"({
        "targetFps": 60,
        "remoteConfigsFetchTimeoutInMilliseconds": 18446744073709551615,
        "remoteConfigsMinimumFetchInternalInMilliseconds": 3600000,
        "remoteConfigsCacheExpirationTimeInMinutes": 720,
        "remoteConfigsDefaultParams": {"banner": "{}", "limit": 3, "nested": {"on": true}},
        "remoteConfigsForceUpdateCheckInMinutes": 60,
        "addressablesRemoteUpdateVersion": "1.2",
        "eventIdToStartNewSegmentationLogic": 7,
        "serverRemoteConfigsRequestIntervalInMinutes": 30,
        "adQualityAppKeyIOS": "0a1b2c3d4",
        "somethingElse": 1
    })");
}

// Returns the message of the JsonError, or an empty string when the conversion succeeds. Other
// exceptions are not caught and make the test fail.
std::string ErrorOf(const json::Value& document) {
    try {
        json::FromDom<AppConfig>(document);
    } catch (const json::JsonError& error) {
        return error.what();
    }
    return {};
}

TEST(AppConfigTest, AFullDocumentSetsEveryMember) {
    const std::optional<AppConfig> config = json::FromDom<AppConfig>(FullDocument());
    ASSERT_TRUE(config.has_value());
    EXPECT_EQ(config->TargetFps, 60);
    // This largest 64-bit value fits neither a signed 64-bit integer nor, exactly, a double, so a
    // reader that went through either would not give it back.
    EXPECT_EQ(config->RemoteConfigsFetchTimeoutInMilliseconds, std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(config->RemoteConfigsMinimumFetchInternalInMilliseconds, 3'600'000u);
    EXPECT_EQ(config->RemoteConfigsCacheExpirationTimeInMinutes, 720);
    ASSERT_EQ(config->RemoteConfigsDefaultParams.size(), 3u);
    // The parameters keep their JSON kinds: "{}" stays a text although it looks like an object, 3
    // stays a number and nested stays an object.
    EXPECT_EQ(config->RemoteConfigsDefaultParams.at("banner").AsString(), "{}");
    EXPECT_EQ(config->RemoteConfigsDefaultParams.at("limit").AsInt64(), 3);
    EXPECT_TRUE(config->RemoteConfigsDefaultParams.at("nested").IsObject());
    EXPECT_EQ(config->RemoteConfigsForceUpdateCheckInMinutes, 60);
    EXPECT_EQ(config->AddressablesRemoteUpdateVersion, "1.2");
    EXPECT_EQ(config->EventIdToStartNewSegmentationLogic, 7);
    EXPECT_EQ(config->ServerRemoteConfigsRequestIntervalInMinutes, 30);
}

class AppConfigRequiredKeyTest : public ::testing::TestWithParam<const char*> {};

TEST_P(AppConfigRequiredKeyTest, ADocumentWithoutTheKeyFailsNamingIt) {
    json::Value document = FullDocument();
    // Erase reports whether the key was there, so this also catches a listed key that FullDocument
    // lacks.
    ASSERT_TRUE(document.Erase(GetParam()));
    const std::string error = ErrorOf(document);
    // The quotes are part of the search, so a key is not found inside a longer word of the
    // message.
    EXPECT_NE(error.find(std::string("\"") + GetParam() + "\""), std::string::npos) << error;
    for (const char* other : Keys) {
        // One side is made a std::string because comparing two char pointers would compare
        // addresses, not text.
        if (std::string(other) != GetParam()) {
            EXPECT_EQ(error.find(std::string("\"") + other + "\""), std::string::npos) << error;
        }
    }
}

// Makes a separate test for each entry of the list, so one failing key does not hide the others.
INSTANTIATE_TEST_SUITE_P(EveryKey, AppConfigRequiredKeyTest, ::testing::ValuesIn(Keys));

TEST(AppConfigTest, AllMissingKeysAreNamedAtOnce) {
    // Only one of the required keys is present; reading must collect the others and not stop at
    // the first one missing.
    const std::string error = ErrorOf(json::Parse(R"({"targetFps": 60})"));
    for (const char* key : Keys) {
        if (std::string(key) != "targetFps") {
            EXPECT_NE(error.find(key), std::string::npos) << key;
        }
    }
    // An array has no keys at all and must give an error, not a config of default values.
    EXPECT_FALSE(ErrorOf(json::Parse("[]")).empty());
}

TEST(AppConfigTest, KeysMatchAsInEveryConfigAndAWrittenConfigReadsBack) {
    json::Value document = FullDocument();
    // Copies the value before the erase, because Find gives a pointer into the document.
    json::Value fps = *document.Find("targetFps");
    document.Erase("targetFps");
    // Only the case of the letters differs from the usual key. The old key is gone by now, so the
    // 60 can come from this one alone.
    document.Set("TargetFPS", fps);
    const std::optional<AppConfig> config = json::FromDom<AppConfig>(document);
    ASSERT_TRUE(config.has_value());
    EXPECT_EQ(config->TargetFps, 60);

    const std::optional<AppConfig> again = json::FromJson<AppConfig>(json::ToJson(*config));
    ASSERT_TRUE(again.has_value());
    // Comparing the two written texts covers the written members without listing them one by one.
    EXPECT_EQ(json::ToJson(*again), json::ToJson(*config));
    EXPECT_EQ(again->RemoteConfigsFetchTimeoutInMilliseconds, std::numeric_limits<std::uint64_t>::max());
}

TEST(AppConfigTest, TheDefaultPackHasAConfigThatReads) {
    // FullDocument is made up for the tests; this reads the pack's own document, so a key that
    // becomes required but is not added to the pack fails here.
    const AppConfig config = test_support::ReadPackDocument<AppConfig>("app/AppConfig.json");
    EXPECT_EQ(config.TargetFps, 60);
    EXPECT_GT(config.RemoteConfigsFetchTimeoutInMilliseconds, 0u);
    EXPECT_GT(config.ServerRemoteConfigsRequestIntervalInMinutes, 0);
    EXPECT_EQ(config.AdQualityAppKeyIOS, "5f3e9a1c7");
}

}  // namespace
}  // namespace tobrins::config

namespace tobrins::config {
namespace {

// The game server's address is the one member a document may leave out: the game then runs offline.
TEST(AppConfigTest, TheGameServerIsOptionalAndAbsentFromTheDefaultPack) {
    // FullDocument has no gameServerUri, so this is the case of an absent key: reading succeeds
    // and the member is empty.
    const std::optional<AppConfig> without = json::FromDom<AppConfig>(FullDocument());
    ASSERT_TRUE(without.has_value());
    EXPECT_TRUE(without->GameServerUri.empty());

    json::Value document = FullDocument();
    document.Set("gameServerUri", "http://127.0.0.1:8080/api/");
    const std::optional<AppConfig> with = json::FromDom<AppConfig>(document);
    ASSERT_TRUE(with.has_value());
    EXPECT_EQ(with->GameServerUri, "http://127.0.0.1:8080/api/");
    // The round trip matters more for an optional member: if writing dropped it, reading back
    // would raise no error and just leave it empty.
    EXPECT_EQ(json::FromJson<AppConfig>(json::ToJson(*with))->GameServerUri, with->GameServerUri);

    EXPECT_TRUE(test_support::ReadPackDocument<AppConfig>("app/AppConfig.json").GameServerUri.empty());
}

// Without a collector the own analytics client keeps its events on the device.
TEST(AppConfigTest, TheAnalyticsCollectorIsOptionalAndAbsentFromTheDefaultPack) {
    // As with the game server, the address is empty when absent, read when given and kept when
    // written out again.
    EXPECT_TRUE(json::FromDom<AppConfig>(FullDocument())->AnalyticsCollectorUri.empty());

    json::Value document = FullDocument();
    document.Set("analyticsCollectorUri", "http://127.0.0.1:8081/collect");
    const std::optional<AppConfig> with = json::FromDom<AppConfig>(document);
    ASSERT_TRUE(with.has_value());
    EXPECT_EQ(with->AnalyticsCollectorUri, "http://127.0.0.1:8081/collect");
    EXPECT_EQ(json::FromJson<AppConfig>(json::ToJson(*with))->AnalyticsCollectorUri,
              with->AnalyticsCollectorUri);

    EXPECT_TRUE(
        test_support::ReadPackDocument<AppConfig>("app/AppConfig.json").AnalyticsCollectorUri.empty());
}

// Without a store page a yes to the rate-us question opens nothing; both copies of the pack (the
// content's and the one built into the application) leave it empty, so they agree.
TEST(AppConfigTest, TheStorePageIsOptionalAndEmptyInBothCopiesOfThePack) {
    EXPECT_TRUE(json::FromDom<AppConfig>(FullDocument())->StorePageUri.empty());

    json::Value document = FullDocument();
    document.Set("storePageUri", "https://store.example/app/tobrins");
    const std::optional<AppConfig> with = json::FromDom<AppConfig>(document);
    ASSERT_TRUE(with.has_value());
    EXPECT_EQ(with->StorePageUri, "https://store.example/app/tobrins");
    EXPECT_EQ(json::FromJson<AppConfig>(json::ToJson(*with))->StorePageUri, with->StorePageUri);

    // The second path leaves the pack's folder to reach the copy built into the application; the
    // trace tells which of the two failed.
    for (const char* copy : {"app/AppConfig.json", "../build/app.json"}) {
        SCOPED_TRACE(copy);
        EXPECT_TRUE(test_support::ReadPackDocument<AppConfig>(copy).StorePageUri.empty());
    }
}

}  // namespace
}  // namespace tobrins::config
