/*
 * Checks how a config container picks the variant of the player's AB-test group and what happens
 * when the choice or the load fails. The fixture fills a content pack with small JSON documents,
 * installs a provider read from that pack, and registers AB tests in an in-memory world. A test
 * assigns the player a group, asks the container for a config and compares one number from the
 * result. The choice of variant happens inside the call, so its failures are thrown there, whereas
 * a failed load surfaces through the returned task once frames have run. The handling entry point
 * turns both into default configs with a logged error.
 */
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "ConfigTestSupport.h"
#include "TestConfigs.h"
#include "config/ConfigContainerBase.h"
#include "platform/assets/AssetLoader.h"
#include "platform/assets/TestContentPack.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/task/FrameLoopFixture.h"

namespace tobrins::config {
namespace {

using platform::assets::AssetLoader;
using platform::assets::test_support::TestContentPack;
using platform::log::LogLevel;
using platform::log::ScopedLogCapture;
using platform::task::Task;
using test_support::NamelessSampleConfig;
using test_support::SampleConfigProvider;
using test_support::ShopSampleConfig;
using test_support::WheelSampleConfig;
using test_support::ZoneSampleConfig;

// Redeclares SetConfigProvider as public, so that the tests can install and replace a provider
// directly.
class SampleContainer final : public ConfigContainerBase<SampleConfigProvider> {
public:
    using ConfigContainerBase::ConfigContainerBase;
    using ConfigContainerBase::SetConfigProvider;
};

class ConfigContainerBaseTest : public platform::task::FrameLoopFixture {
protected:
    // The gaps in the provider's maps drive the fallback cases: shops have no variant for C, and
    // the zones of C have hard but no default. Each document holds a different number, so a result
    // tells which document was read.
    ConfigContainerBaseTest() {
        pack.Add("shop_a.json", "TextAsset", R"({"price": 1})")
            .Add("shop_b.json", "TextAsset", R"({"price": 2})")
            .Add("zones_a.json", "TextAsset", R"({"gates": 10})")
            .Add("zones_a_hard.json", "TextAsset", R"({"gates": 11})")
            .Add("zones_c_hard.json", "TextAsset", R"({"gates": 31})")
            .Add("nameless.json", "TextAsset", R"({"value": 5})")
            .Add("SampleProvider.asset", "SampleConfigProvider", R"({
                "ShopTextAssets": {"A": "shop_a.json", "B": "shop_b.json"},
                "ZoneTextAssets": {"A": {"default": "zones_a.json", "hard": "zones_a_hard.json"},
                                   "C": {"hard": "zones_c_hard.json"}},
                "NamelessTextAssets": {"A": "nameless.json"}})",
                 {}, "SampleProvider.json");
        loader = &pack.Loader();
        // The first argument is the id under which a player's group is recorded, the second names
        // the configs under test. Assign must use the same ids, or the choice would not see the
        // group.
        world.AddTest(test_support::MakeTest("shop_test", "shop"));
        world.AddTest(test_support::MakeTest("zones_test", "gatesOnLevels"));
        container.SetConfigProvider(loader->ReadAsset<SampleConfigProvider>("SampleProvider.asset"));
    }

    // Frames have to be run by hand for a load to progress. GetResult rethrows a failed task's
    // exception, which is how the tests observe load failures.
    template <typename T>
    T Await(Task<T>& task) {
        // The limit of 20 frames turns a task that never completes into a failed expectation
        // instead of an endless loop.
        for (int frame = 0; frame < 20 && !task.IsCompleted(); ++frame) {
            RunFrame();
        }
        EXPECT_TRUE(task.IsCompleted());
        return task.GetResult();
    }

    // The loaded number of the config: a shop's price or a zone config's gates.
    int Choose(bool zone, const std::string& id, bool handleException) {
        // The config type is a template argument, so the runtime flag needs a branch for each
        // type.
        if (zone) {
            auto task = handleException ? container.CreateConfigOfTypeAndHandleException<ZoneSampleConfig>(id)
                                        : container.CreateConfigOfType<ZoneSampleConfig>(id);
            const auto config = Await(task);
            // No document holds -1, so a missing config cannot be mistaken for a loaded one.
            return config == nullptr ? -1 : config->Gates;
        }
        auto task = handleException ? container.CreateConfigOfTypeAndHandleException<ShopSampleConfig>(id)
                                    : container.CreateConfigOfType<ShopSampleConfig>(id);
        const auto config = Await(task);
        return config == nullptr ? -1 : config->Price;
    }

    TestContentPack pack;
    AssetLoader* loader = nullptr;
    // The world must stay declared before the container, whose initialiser uses its group lookup.
    // Destruction runs the other way, so the container goes first and the pack last.
    test_support::AbTestWorld world;
    SampleContainer container{world.Groups()};
};

// A missing variant is no failure here: the container logs one error and reads group A's document
// under the same id.
TEST_F(ConfigContainerBaseTest, TheVariantOfThePlayersGroupIsLoadedElseGroupAsWithOneError) {
    struct Case {
        const char* name;
        AbTestGroup group;  // the player's group in the config's test
        bool zone;
        const char* id;
        int expected;
        const char* fallbackLog;  // nullptr: no fallback
    };
    // For group C with id default, the zones of C hold just hard, so the choice moves to A's
    // default, zones_a.json, and gives 10. For H with id hard there is no entry for the group at
    // all, and A's hard variant gives 11. C with hard gives 31, which differs from A's 11 and so
    // proves that no fallback took place.
    const Case cases[] = {
        {"own group", AbTestGroup::B, false, "", 2, nullptr},
        {"own group and id", AbTestGroup::C, true, "hard", 31, nullptr},
        {"group A itself", AbTestGroup::A, false, "", 1, nullptr},
        {"no variant for the group", AbTestGroup::C, false, "", 1,
         "Has no target group: C id:  -  for config: ShopSampleConfig in SampleProvider. Try get default "
         "group A"},
        {"no variant for the group and id", AbTestGroup::C, true, "default", 10,
         "Has no target group: C id: default -  for config: ZoneSampleConfig in SampleProvider. Try get "
         "default "
         "group A"},
        {"a group outside the id's map", AbTestGroup::H, true, "hard", 11,
         "Has no target group: H id: hard -  for config: ZoneSampleConfig in SampleProvider. Try get default "
         "group A"},
    };
    for (const Case& c : cases) {
        // Both entry points must agree, since a fallback that finds a document throws nothing for
        // the second one to handle.
        for (const bool handleException : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (handleException ? " (handling exceptions)" : ""));
            world.Player().Assign(c.zone ? "zones_test" : "shop_test", c.group);
            // A new capture for each pass keeps the error count to this one choice.
            ScopedLogCapture log;
            EXPECT_EQ(Choose(c.zone, c.id, handleException), c.expected);
            if (c.fallbackLog == nullptr) {
                EXPECT_EQ(log.Count(LogLevel::Error), 0u);
            } else {
                // This has to be an ASSERT, because front() on an empty list would be undefined.
                ASSERT_EQ(log.Count(LogLevel::Error), 1u);
                EXPECT_EQ(log.Messages().front().text, c.fallbackLog);
            }
        }
    }
}

// The three cases fail at different stages: no variant under the id, no assets for the type, and
// no name for the type.
TEST_F(ConfigContainerBaseTest, AFailedChoiceThrowsAtOnceOrGivesDefaultsWhenHandled) {
    struct Case {
        const char* name;
        // The task is stored but never awaited, so the exception has to leave the call itself for
        // the case to pass.
        std::function<void()> choose;
        std::function<int()> chooseHandled;  // the defaults' number
        const char* message;
    };
    const Case cases[] = {
        {"no variant for the group nor for A",
         [this] { auto task = container.CreateConfigOfType<ZoneSampleConfig>("missing"); },
         [this] {
             return container.CreateConfigOfTypeAndHandleException<ZoneSampleConfig>("missing")
                 .GetResult()
                 ->Gates;
         },
         "Has no default group: A id: missing -  for config: ZoneSampleConfig in SampleProvider."},
        {"a type with a name but without assets",
         [this] { auto task = container.CreateConfigOfType<WheelSampleConfig>(); },
         [this] {
             return container.CreateConfigOfTypeAndHandleException<WheelSampleConfig>().GetResult()->Sectors;
         },
         "Has no configs with type: WheelSampleConfig in SampleProvider"},
        {"a type without a name",
         [this] { auto task = container.CreateConfigOfType<NamelessSampleConfig>(); },
         [this] {
             return container.CreateConfigOfTypeAndHandleException<NamelessSampleConfig>().GetResult()->Value;
         },
         "Has no name for config with type: NamelessSampleConfig in SampleProvider"},
    };
    // Runs parallel to the cases by index: Gates 0, Sectors 8 and Value 0 are what the models hold
    // when no document is read. A new case needs its number at the same position.
    const int defaults[] = {0, 8, 0};
    // With the player in C, the id missing is absent from C and then from A, so the final message
    // names group A.
    world.Player().Assign("zones_test", AbTestGroup::C);
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            // The inner scope ends this capture before the next one starts, so the error found
            // below comes from the handled call alone.
            ScopedLogCapture log;
            try {
                c.choose();
                ADD_FAILURE() << "the choice did not throw";
            } catch (const std::out_of_range& error) {
                EXPECT_EQ(std::string(error.what()), c.message);
            }
        }
        ScopedLogCapture log;
        // No frame is run between the call and GetResult, so the handled task must already be
        // complete when it is returned.
        EXPECT_EQ(c.chooseHandled(), defaults[index++]);  // completed at once
        EXPECT_TRUE(log.Contains(c.message, LogLevel::Error));
    }
    // A choice that fails must not leave a reference to a document behind, not even to
    // nameless.json, which the provider does list.
    for (const char* key : {"zones_a.json", "zones_a_hard.json", "zones_c_hard.json", "nameless.json"}) {
        EXPECT_EQ(loader->ReferenceCount(key), 0u) << key;
    }
}

// This container gets the same group lookup but no provider, which fails like any other choice: at
// once, or with defaults when handled. The 7 is the model's own price.
TEST_F(ConfigContainerBaseTest, WithoutProviderTheChoiceFails) {
    SampleContainer empty(world.Groups());
    EXPECT_THROW({ auto task = empty.CreateConfigOfType<ShopSampleConfig>(); }, std::out_of_range);
    ScopedLogCapture log;
    auto task = empty.CreateConfigOfTypeAndHandleException<ShopSampleConfig>();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.GetResult()->Price, 7);
}

// Here the choice succeeds and the document itself is malformed, so the call returns a task and
// the exception appears on awaiting it.
TEST_F(ConfigContainerBaseTest, AFailedLoadFailsTheTaskUnlessHandled) {
    pack.Add("broken.json", "TextAsset", "{");
    pack.Add("Broken.asset", "SampleConfigProvider", R"({"ShopTextAssets": {"A": "broken.json"}})");
    // The broken provider replaces the one from the constructor, and its shops have a single
    // variant, for group A.
    loader = &pack.Loader();
    container.SetConfigProvider(loader->ReadAsset<SampleConfigProvider>("Broken.asset"));

    auto failing = container.CreateConfigOfType<ShopSampleConfig>();
    EXPECT_THROW(Await(failing), std::runtime_error);

    // Capturing starts after the failing load, so the single error belongs to the handled one.
    ScopedLogCapture log;
    auto handled = container.CreateConfigOfTypeAndHandleException<ShopSampleConfig>();
    EXPECT_EQ(Await(handled)->Price, 7);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

}  // namespace
}  // namespace tobrins::config
