/*
 * Checks that the cache of server remote configs survives a restart, merges partial payloads and
 * copes with bad files. A test saves a parsed payload through one container, or writes the cache
 * file by hand, then calls Start() for a new container over the same directory and looks configs
 * up by type. The file holds the payload's hash beside a compressed pack of the configs; the hash
 * has to be dropped when the pack is unusable and kept when only single members are. Errors are
 * checked through the fixture's captured log.
 */
#include "userdata/ServerCacheDataContainer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "SaverTestSupport.h"
#include "common/GZipCompressor.h"
#include "config/JsonServerRemoteConfigsConverter.h"
#include "config/ServerRemoteConfigs.h"
#include "platform/json/Json.h"
#include "promotions/PromotionsContentConfig.h"
#include "promotions/PromotionsParametersConfig.h"
#include "promotions/PromotionsSegmentationConfig.h"

namespace tobrins::userdata {
namespace {

using platform::log::LogLevel;
using promotions::PromotionsContentConfig;
using promotions::PromotionsParametersConfig;
using promotions::PromotionsSegmentationConfig;

// Ties each config name of a payload to a factory and a C++ type. Names lead from the JSON to a
// type, and the type index lets a lookup ask without knowing the name.
class PromotionKeys final : public config::IServerRemoteConfigKeysProvider {
public:
    PromotionKeys() {
        Add<PromotionsParametersConfig>("promotionsParams");
        Add<PromotionsContentConfig>("promotionsContent");
        Add<PromotionsSegmentationConfig>("promotionsSegmentation");
    }

    const std::map<std::string, RegisteredKey>& RegisteredKeys() const override { return keys_; }

private:
    template <typename T>
    void Add(const std::string& name) {
        // The factory makes a new, empty T at each call, so configs read at different times do not
        // share an object.
        keys_.emplace(name, RegisteredKey{[] { return std::make_shared<T>(); }, std::type_index(typeid(T))});
    }

    std::map<std::string, RegisteredKey> keys_;
};

class ServerCacheDataContainerTest : public test_support::SaverFixture {
protected:
    std::filesystem::path CacheFile() const { return Root() / "cacheData" / "serverConfigsCache.json"; }

    // A container as a new start makes it: over the files of the save directory.
    std::unique_ptr<ServerCacheDataContainer> Start() {
        // Only the container is new; each one made in a test works through the fixture's single
        // saver_.
        auto container = std::make_unique<ServerCacheDataContainer>(saver_);
        container->Initialize().GetResult();
        return container;
    }

    static config::ServerRemoteConfigs Payload(const std::string& dynamicPromo) {
        return config::JsonServerRemoteConfigsConverter::ReadJson(platform::json::Parse(dynamicPromo));
    }

    template <typename T>
    std::shared_ptr<T> Cached(ServerCacheDataContainer& cache) {
        std::shared_ptr<config::IServerRemoteConfig> config;
        // Null comes back both when the lookup fails and when it succeeds without an object, as
        // the cast of a null pointer is null. A test that must tell the two apart calls
        // TryGetConfig itself.
        if (!cache.TryGetConfig(std::type_index(typeid(T)), keys_, config)) {
            return nullptr;
        }
        return std::dynamic_pointer_cast<T>(config);
    }

    // Bypasses Save, so the hash is any text the test chooses and need not match the pack, which
    // may be damaged.
    void WriteCache(const std::string& hash, const std::string& typed) {
        Write(CacheFile(), platform::json::Dump(platform::json::Value(platform::json::Value::Object{
                               {"_hash", hash}, {"_typed", typed}, {"Version", 0}})));
    }

    std::vector<std::filesystem::path> KeptAside() const {
        std::vector<std::filesystem::path> aside;
        // The iterator throws if the cache directory does not exist, so call this after something
        // was written there.
        for (const auto& entry : std::filesystem::directory_iterator(CacheFile().parent_path())) {
            if (entry.path().filename().string().find(".broken") != std::string::npos) {
                aside.push_back(entry.path());
            }
        }
        return aside;
    }

    const PromotionKeys keys_;
};

TEST_F(ServerCacheDataContainerTest, TheAcceptedConfigsSurviveARestart) {
    // The content config is sent as a string that itself holds JSON, in single quotes, while the
    // parameters are a plain object; both forms must be accepted.
    const config::ServerRemoteConfigs payload =
        Payload(R"({"promotionsParams":{"p1":{"type":1}},"promotionsContent":"{'c1':{'price':2}}"})");
    {
        auto first = Start();
        EXPECT_EQ(first->Hash(), "");
        EXPECT_EQ(Cached<PromotionsParametersConfig>(*first), nullptr);
        ASSERT_TRUE(first->Save(payload, keys_));
        EXPECT_TRUE(log_.Contains("ServerRemoteConfigs> Server Configs saved!"));
    }
    // A missing file becomes a JSON null, which fails the IsObject check below instead of breaking
    // the parser.
    const platform::json::Value file = platform::json::Parse(Read(CacheFile()).value_or("null"));
    ASSERT_TRUE(file.IsObject());
    EXPECT_EQ(file.Find("_hash")->AsString(), payload.GetHash());
    // The configs are packed: gzip and Base64 of one member per config name, each in its typed form.
    const platform::json::Value packed =
        platform::json::Parse(common::GZipCompressor::DecompressFromBase64(file.Find("_typed")->AsString()));
    // Finding c1 as a member shows that the string form was parsed before packing: the file holds
    // an object here, not the quoted text that was sent.
    const platform::json::Value* c1 = packed.Find("promotionsContent")->Find("c1");
    ASSERT_NE(c1, nullptr);
    EXPECT_EQ(c1->Find("price")->AsDouble(), 2.0);

    auto restarted = Start();
    EXPECT_EQ(restarted->Hash(), payload.GetHash());
    const auto parameters = Cached<PromotionsParametersConfig>(*restarted);
    ASSERT_NE(parameters, nullptr);
    EXPECT_TRUE(parameters->find("p1")->second.IsSpecial());
    const auto content = Cached<PromotionsContentConfig>(*restarted);
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->size(), 1u);
    // Not sent, so cached empty: the asset version applies.
    const auto segmentation = Cached<PromotionsSegmentationConfig>(*restarted);
    // Unlike the lookup before the first save, which gave null, this one must give an object,
    // though an empty one.
    ASSERT_NE(segmentation, nullptr);
    EXPECT_TRUE(segmentation->empty());
}

TEST_F(ServerCacheDataContainerTest, ASaveBeforeTheFirstLookupKeepsTheCachedConfigsItDoesNotReplace) {
    Start()->Save(Payload(R"({"promotionsParams":{"p1":{"type":1}},"promotionsContent":{"c1":{"price":1}}})"),
                  keys_);

    // The next start saves a payload whose content cannot be read before anything was looked up.
    {
        auto restarted = Start();
        // The number 7 is no readable content config, yet the save succeeds. With no lookup before
        // it, the save itself must take the old pack into account or c1 would be lost.
        ASSERT_TRUE(restarted->Save(
            Payload(R"({"promotionsParams":{"p2":{"type":0}},"promotionsContent":7})"), keys_));
        const auto content = Cached<PromotionsContentConfig>(*restarted);
        ASSERT_NE(content, nullptr);
        EXPECT_EQ(content->count("c1"), 1u);
        const auto parameters = Cached<PromotionsParametersConfig>(*restarted);
        ASSERT_NE(parameters, nullptr);
        // A config that can be read replaces the cached one as a whole, without merging: p2 is in,
        // p1 is gone.
        EXPECT_EQ(parameters->count("p2"), 1u);
        EXPECT_EQ(parameters->count("p1"), 0u);
    }
    // And so does the file it wrote.
    auto third = Start();
    const auto content = Cached<PromotionsContentConfig>(*third);
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->count("c1"), 1u);
}

TEST_F(ServerCacheDataContainerTest, ADamagedPackIsKeptAsideAndTheCacheStartsEmpty) {
    // Each case gets one stage further through unpacking than the one before: Base64, gzip, JSON,
    // then the check that the result is an object.
    const std::vector<std::pair<const char*, std::string>> damaged = {
        {"not Base64", "not base64!!"},
        {"not gzip", "bm90IGd6aXA="},
        {"not JSON", common::GZipCompressor::CompressToBase64("{not json")},
        {"not an object", common::GZipCompressor::CompressToBase64("[1,2]")},
    };
    for (const auto& [name, typed] : damaged) {
        SCOPED_TRACE(name);
        // Clears the file kept aside by the previous case, and the log below it, since both are
        // counted and must come to exactly one per case.
        std::filesystem::remove_all(Root() / "cacheData");
        log_.Clear();
        WriteCache("hash-of-the-damaged-pack", typed);
        // Taken before the container starts, because the copy kept aside must equal the file as it
        // was, wrapper and hash included.
        const std::string damagedFile = Read(CacheFile()).value_or("");

        auto cache = Start();
        EXPECT_EQ(Cached<PromotionsParametersConfig>(*cache), nullptr);
        EXPECT_TRUE(
            log_.Contains("ServerRemoteConfigs> Decompress failed with exception: ", LogLevel::Error));
        const auto aside = KeptAside();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(Read(aside.front()).value_or(""), damagedFile);
        // The same payload as before must be taken again.
        EXPECT_EQ(cache->Hash(), "");
        // Never retried within the run: one error only.
        EXPECT_EQ(Cached<PromotionsContentConfig>(*cache), nullptr);
        EXPECT_EQ(log_.Count(LogLevel::Error), 1u);

        // The damage does not block later use: a save works in the same run, and a new container
        // finds the config it wrote.
        ASSERT_TRUE(cache->Save(Payload(R"({"promotionsParams":{"p1":{"type":1}}})"), keys_));
        EXPECT_NE(Cached<PromotionsParametersConfig>(*Start()), nullptr);
    }
}

TEST_F(ServerCacheDataContainerTest, PackedNamesResolveOnlyAgainstTheRegisteredTypes) {
    // One pack mixes an unregistered name, a good config, an array where an object belongs and a
    // null. Each member is judged alone, so the good one must load despite its neighbours.
    const std::string packed = common::GZipCompressor::CompressToBase64(
        R"({"System.Diagnostics.Process":{"StartInfo":"x"},"promotionsContent":{"c1":{"price":1}},)"
        R"("promotionsParams":[1],"promotionsSegmentation":null})");
    WriteCache("h", packed);

    auto cache = Start();
    const auto content = Cached<PromotionsContentConfig>(*cache);
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->count("c1"), 1u);
    EXPECT_TRUE(log_.Contains("ServerRemoteConfigs> Could not resolve type: System.Diagnostics.Process",
                              LogLevel::Error));
    EXPECT_TRUE(log_.Contains("ServerRemoteConfigs> Failed to deserialize value for type promotionsParams: ",
                              LogLevel::Error));
    EXPECT_EQ(Cached<PromotionsParametersConfig>(*cache), nullptr);
    // A null member is there without an object.
    std::shared_ptr<config::IServerRemoteConfig> segmentation;
    // Called directly because Cached would return null whether the member was found or not; here
    // the lookup must succeed and hand back no object.
    EXPECT_TRUE(
        cache->TryGetConfig(std::type_index(typeid(PromotionsSegmentationConfig)), keys_, segmentation));
    EXPECT_EQ(segmentation, nullptr);
    // Bad members do not make the pack damaged: nothing is moved aside and the hash stays.
    EXPECT_TRUE(KeptAside().empty());
    EXPECT_EQ(cache->Hash(), "h");
}

TEST_F(ServerCacheDataContainerTest, AnEmptyPackIsAnEmptyCache) {
    WriteCache("h", "");
    auto cache = Start();
    EXPECT_EQ(Cached<PromotionsParametersConfig>(*cache), nullptr);
    // An empty pack is no damage: nothing is logged as an error and the stored hash is kept.
    EXPECT_EQ(log_.Count(LogLevel::Error), 0u);
    EXPECT_EQ(cache->Hash(), "h");
}

}  // namespace
}  // namespace tobrins::userdata
