/*
 * Checks the containers that map config keys to asset references, once they have been read from
 * JSON assets. Each test fills the fixture's pack, creates the loader, loads an index asset
 * through Load and then queries it with keys that hit and keys that miss. TestConfigProvider
 * stands in for a config provider whose dictionaries are found by config type. A recurring rule is
 * that a failed lookup returns false and also empties the reference passed in.
 */
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include <gtest/gtest.h>

#include "common/AssetReferenceDictionary.h"
#include "common/EventLevelDataProvider.h"
#include "common/MappedNestedAssetObject.h"
#include "common/MultiAssetReferenceDictionary.h"
#include "common/MultiAssetReferenceDictionaryValueList.h"
#include "config/AbTestGroup.h"
#include "config/LevelDataProvider.h"
#include "platform/assets/AssetLoader.h"
#include "platform/assets/TestContentPack.h"
#include "platform/assets/TextAsset.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/task/FrameLoopFixture.h"

namespace tobrins::common {
namespace {

using config::AbTestGroup;
using config::LevelDataProvider;
using platform::assets::AssetLoader;
using platform::assets::AssetReference;
using platform::assets::TextAsset;
using platform::assets::test_support::TestContentPack;
using platform::log::LogLevel;
using platform::log::ScopedLogCapture;

// Empty on purpose: these types serve only as typeid keys, and the name GateConfig turns up in the
// expected error message.
struct ShaftConfig {};
struct ZoneConfig {};
struct GateConfig {};

// A nested index as the config providers build it: two config types with a name, one without.
class TestConfigProvider final : public MappedNestedAssetObject<AbTestGroup, std::string, TextAsset> {
public:
    // The same name is used as the asset type in pack.Add and in Describe; the three have to
    // agree.
    static constexpr std::string_view AssetTypeName = "TestConfigProvider";

    AssetReferenceDictionary<AbTestGroup, TextAsset> Shafts;
    MultiAssetReferenceDictionary<AbTestGroup, std::string, TextAsset> Zones;
    AssetReferenceDictionary<AbTestGroup, TextAsset> Gates;
    // Counts the calls of PopulateMap, so that a test can check that loading runs it exactly once.
    int populated = 0;

    // Map holds the addresses of this object's own fields, so the entries are good only as long as
    // the provider lives. Gates is entered in Map but gets no name, which is the case that
    // GetConfigNameMapping has to report.
    void PopulateMap() override {
        ++populated;
        Map[typeid(ShaftConfig)] = &Shafts;
        Map[typeid(ZoneConfig)] = &Zones;
        Map[typeid(GateConfig)] = &Gates;
        NameMapping[typeid(ShaftConfig)] = "shafts";
        NameMapping[typeid(ZoneConfig)] = "zones";
    }

    // The field names given here are the JSON keys of the asset. populated is not listed, because
    // it is a test counter and not authored data.
    static void Describe(platform::reflect::TypeBuilder<TestConfigProvider>& type) {
        type.Name("TestConfigProvider")
            .Base<AbstractMappedAssetObject>()
            .Field("Shafts", &TestConfigProvider::Shafts)
            .Field("Zones", &TestConfigProvider::Zones)
            .Field("Gates", &TestConfigProvider::Gates);
    }
};

class AssetReferenceMapsTest : public platform::task::FrameLoopFixture {
protected:
    // The pack's Loader() must have been called first, since this goes through the current loader.
    // A single frame is run before the result is read, and callers check it for null. The shared
    // pointer lets the asset be used after the local handle is gone.
    template <typename T>
    std::shared_ptr<T> Load(const std::string& key) {
        auto handle = AssetLoader::Current().LoadAssetAsync<T>(key);
        RunFrame();
        return handle.Result();
    }

    TestContentPack pack;
};

TEST_F(AssetReferenceMapsTest, ListLookupsNeedBothKeysAndAnIndexInsideTheList) {
    // The first key selects an object, the second key an entry in it, and the inner "Map" is the
    // list that the index runs over.
    pack.Add("EventLevels.asset", "EventLevelDataProvider",
             R"({"Map": {"first": {"easy": {"Map": ["level_1.json", "level_2.json"]}}}})");
    pack.Loader();
    const auto levels = Load<EventLevelDataProvider>("EventLevels.asset");
    ASSERT_NE(levels, nullptr);
    struct Case {
        const char* key1;
        const char* key2;
        int index;
        const char* found;
    };
    // The list has two entries, so 0 and 1 are found while -1 and 2 lie just outside. The last two
    // rows each get one of the two keys wrong.
    const Case cases[] = {
        {"first", "easy", 0, "level_1.json"}, {"first", "easy", 1, "level_2.json"},
        {"first", "easy", -1, nullptr},       {"first", "easy", 2, nullptr},  // the length of the list
        {"first", "hard", 0, nullptr},        {"second", "easy", 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key1) + "/" + c.key2 + "/" + std::to_string(c.index));
        // Starts with a key, so that a miss which left the reference untouched would be noticed:
        // the expected key is then empty, not stale.json.
        AssetReference<TextAsset> reference("stale.json");
        EXPECT_EQ(levels->Map.TryGetAssetReference(c.key1, c.key2, c.index, reference), c.found != nullptr);
        EXPECT_EQ(reference.RuntimeKey(), c.found == nullptr ? "" : c.found);
    }
}

TEST_F(AssetReferenceMapsTest, DictionariesAnswerByOneOrTwoKeys) {
    pack.Add("Configs.asset", "TestConfigProvider", R"({
        "Shafts": {"A": "shafts_a.json", "B": "shafts_b.json"},
        "Zones": {"A": {"zone_1": "zones_a_1.json"}}})");
    pack.Loader();
    const auto provider = Load<TestConfigProvider>("Configs.asset");
    ASSERT_NE(provider, nullptr);
    EXPECT_EQ(provider->populated, 1);

    AssetReference<TextAsset> reference;
    // A dictionary with a single key takes the second one only to share the signature of the
    // two-key kind, so all three ids give shafts_b.json.
    for (const char* id : {"", "zone_1", "anything"}) {
        EXPECT_TRUE(provider->Shafts.TryGetAssetReference(AbTestGroup::B, id, reference));
        EXPECT_EQ(reference.RuntimeKey(), "shafts_b.json");
    }
    // reference still holds shafts_b.json here, so the check that follows shows that the miss
    // emptied it.
    EXPECT_FALSE(provider->Shafts.TryGetAssetReference(AbTestGroup::C, "", reference));
    EXPECT_FALSE(reference.HasKey());

    EXPECT_TRUE(provider->Zones.TryGetAssetReference(AbTestGroup::A, "zone_1", reference));
    EXPECT_EQ(reference.RuntimeKey(), "zones_a_1.json");
    // The first miss has the right group and an unknown zone, the second a known zone in a group
    // without entries.
    EXPECT_FALSE(provider->Zones.TryGetAssetReference(AbTestGroup::A, "zone_2", reference));
    EXPECT_FALSE(provider->Zones.TryGetAssetReference(AbTestGroup::B, "zone_1", reference));
    EXPECT_FALSE(reference.HasKey());

    // What the map hands out is the authored reference itself.
    ASSERT_TRUE(provider->Shafts.TryGetAssetReference(AbTestGroup::A, "", reference));
    EXPECT_TRUE(reference.SameAs(provider->Shafts.at(AbTestGroup::A)));
}

TEST_F(AssetReferenceMapsTest, TheNameMappingLeavesOutATypeWithoutNameAndSaysSo) {
    // With no data the dictionaries are empty, yet the mapping below is still filled: it depends
    // on the registered types, not on their contents.
    pack.Add("Configs.asset", "TestConfigProvider", "{}");
    pack.Loader();
    const auto provider = Load<TestConfigProvider>("Configs.asset");
    // Opened after the load, so the single error counted below comes from GetConfigNameMapping.
    ScopedLogCapture log;
    const auto names = provider->GetConfigNameMapping();
    // Three types are registered and two have names. The result is keyed by the address of the
    // dictionary, not by its type.
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names.at(&provider->Shafts), "shafts");
    EXPECT_EQ(names.at(&provider->Zones), "zones");
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(
        "TestConfigProvider> Has no name for config with type: GateConfig in NameMapping", LogLevel::Error));
}

TEST_F(AssetReferenceMapsTest, TheMainLevelIndexListsLevelsPerGroup) {
    // Group B is left out between A and C, so groups are found by key and not by position.
    pack.Add("Levels.asset", "LevelDataProvider", R"({
        "Map": {"A": {"List": ["a_1.json", "a_2.json"]}, "C": {"List": ["c_1.json"]}},
        "AdventureLevel": "adventure.json"})");
    pack.Loader();
    const auto levels = Load<LevelDataProvider>("Levels.asset");
    ASSERT_NE(levels, nullptr);
    ASSERT_EQ(levels->Map.at(AbTestGroup::A).List.size(), 2u);
    EXPECT_EQ(levels->Map.at(AbTestGroup::A).List[1].RuntimeKey(), "a_2.json");
    EXPECT_EQ(levels->Map.at(AbTestGroup::C).List[0].RuntimeKey(), "c_1.json");
    EXPECT_EQ(levels->AdventureLevel.RuntimeKey(), "adventure.json");
    // A field missing from the JSON gives a reference without a key; it does not make the load
    // fail.
    EXPECT_FALSE(levels->AdventureLevelNew.HasKey());
}

}  // namespace
}  // namespace tobrins::common
