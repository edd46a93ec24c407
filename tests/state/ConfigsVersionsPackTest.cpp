/*
 * Checks how the version pack finds its newest version and how it is read together with the
 * providers it refers to. The first test fills the keys by hand, calls UpdateLatest and compares
 * the result and the log. The second describes a tree of assets that name each other by file and
 * reads the pack through the loader, which has to leave the latest version already set.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/assets/AssetLoader.h"
#include "platform/assets/TestContentPack.h"
#include "platform/log/ScopedLogCapture.h"
#include "state/ConfigsVersionsPack.h"

namespace tobrins::config {
namespace {

using platform::assets::test_support::TestContentPack;
using platform::log::LogLevel;
using platform::log::ScopedLogCapture;

// Parts compare as numbers: 1.10 beats 1.9 because 10 is more than 9, where a comparison of text
// would choose 1.9. Keys of two to four parts are accepted. One part, five parts, an empty part, a
// leading blank or a minus sign get the key refused, and the search goes on with the others.
TEST(ConfigsVersionsPackTest, TheNewestVersionKeyIsLatest) {
    struct Case {
        std::vector<std::string> keys;
        std::string latest;
        std::vector<std::string> refused;
    };
    const Case cases[] = {
        {{"1.10", "1.9", "abc"}, "1.10", {"abc"}},
        {{"1.9", "1.10"}, "1.10", {}},
        {{"2.0", "2.0.0"}, "2.0.0", {}},  // a part left out counts lower
        {{"2.0.0", "2.0"}, "2.0.0", {}},
        {{"1.2.3.4", "1.2.3"}, "1.2.3.4", {}},
        {{"1.2", "01.2"}, "1.2", {}},  // equal versions keep the first key
        {{"01.2", "1.2"}, "01.2", {}},
        {{"3", "1.2.3.4.5", "1..2", " 1.2", "-1.0", "0.1"},
         "0.1",
         {"3", "1.2.3.4.5", "1..2", " 1.2", "-1.0"}},
        {{"abc"}, "", {"abc"}},
        {{}, "", {}},
    };
    for (const Case& c : cases) {
        state::ConfigsVersionsPack pack;
        std::string trace;
        for (const std::string& key : c.keys) {
            // Indexing alone inserts the key with an empty provider, which is enough because the
            // newest version is found from the keys.
            pack.VersionConfigs[key];
            trace += "[" + key + "]";
        }
        SCOPED_TRACE(trace);
        // A value from before must not survive: with "abc" as the only key, or with no keys, the
        // latest version ends up empty.
        pack.Latest = "stale";
        ScopedLogCapture log;
        pack.UpdateLatest();
        EXPECT_EQ(pack.Latest, c.latest);
        ASSERT_EQ(log.Count(LogLevel::Error), c.refused.size());
        std::size_t index = 0;
        // Each refused key logs one error, in the order of the keys, ahead of the closing line.
        for (const std::string& key : c.refused) {
            EXPECT_EQ(log.Messages()[index++].text,
                      "Not correct format for balance version \"" + key + "\".");
        }
        // The one extra message is the closing line, which is written even when no key was valid.
        ASSERT_EQ(log.Messages().size(), c.refused.size() + 1);
        EXPECT_EQ(log.Messages().back().level, LogLevel::Log);
        EXPECT_EQ(log.Messages().back().text, "Latest Version of Balance is " + c.latest + ".");
    }
}

TEST(ConfigsVersionsPackTest, ThePackKnowsItsLatestVersionOnceLoadedAndReadsTheWholeProviderTree) {
    TestContentPack content;
    content.Add("Specific.Main.asset", "SpecificConfigProvider", "{}")
        .Add("Specific.Desert.asset", "SpecificConfigProvider", "{}")
        .Add("Event.Desert.asset", "EventConfigProvider", "{}")
        .Add("Rotations.Desert.asset", "EventRotationProvider",
             R"({"RotationConfigs": {"desert_b": {"SpecificConfigProvider": "Specific.Desert.asset",
                                                  "EventConfigProvider": "Event.Desert.asset"},
                                     "desert_a": {"SpecificConfigProvider": "Specific.Main.asset"}}})")
        .Add("Full_1.9.asset", "FullVersionConfigProvider", R"({"MainGameConfigs": "Specific.Main.asset"})")
        .Add(
            "Full_1.10.asset", "FullVersionConfigProvider",
            R"({"MainGameConfigs": "Specific.Main.asset", "EventsConfigs": {"Desert": "Rotations.Desert.asset"}})")
        .Add("ConfigsVersionsPack.asset", "ConfigsVersionsPack",
             R"({"VersionConfigs": {"1.9": "Full_1.9.asset", "1.10": "Full_1.10.asset"}})");
    ScopedLogCapture log;
    const auto pack = content.Loader().ReadAsset<state::ConfigsVersionsPack>("ConfigsVersionsPack.asset");
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    EXPECT_EQ(pack->Latest, "1.10");
    EXPECT_TRUE(log.Contains("Latest Version of Balance is 1.10."));

    const auto& newest = pack->VersionConfigs.at("1.10");
    ASSERT_TRUE(newest);
    ASSERT_TRUE(newest->MainGameConfigs);
    // An asset's name is its file name without the ".asset" ending.
    EXPECT_EQ(newest->MainGameConfigs->Name, "Specific.Main");
    const auto& desert = newest->EventsConfigs.at(common::EventType::Desert);
    ASSERT_TRUE(desert);
    std::vector<std::string> rotations;
    for (const auto& [id, rotation] : desert->RotationConfigs) {
        rotations.push_back(id);
    }
    // desert_b stands first in the JSON on purpose: a container sorted by key would return
    // desert_a first and fail here.
    EXPECT_EQ(rotations, (std::vector<std::string>{"desert_b", "desert_a"}));  // the document's order
    const state::RotationConfigs& second = desert->RotationConfigs.at("desert_b");
    ASSERT_TRUE(second.SpecificConfigProvider);
    EXPECT_EQ(second.SpecificConfigProvider->Name, "Specific.Desert");
    ASSERT_TRUE(second.EventConfigProvider);
    EXPECT_EQ(second.EventConfigProvider->Name, "Event.Desert");
    // A provider the document leaves out stays null, and a version without "EventsConfigs" gets an
    // empty map, so users of the tree must check before following either.
    EXPECT_FALSE(desert->RotationConfigs.at("desert_a").EventConfigProvider);
    EXPECT_TRUE(pack->VersionConfigs.at("1.9")->EventsConfigs.empty());
}

}  // namespace
}  // namespace tobrins::config
