/*
 * Exercises the loading of configs from pack documents through ConfigUtility, from a reference to
 * a parsed model. Two policies are compared over the same table of documents: one fails the task
 * with a wrapped message, the other logs the error and gives a default config. Further tests cover
 * references supplied by a function, the wording and counting of messages about a document, and
 * AB-test groups loaded one after another. The fixture's pack provides the documents, and Await
 * runs frames until a task ends. Reference counts are checked along the way, since a load must
 * give its asset back whether it succeeds or not.
 */
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TestConfigs.h"
#include "config/ABTestConfigs.h"
#include "config/AbTestConfigsContainer.h"
#include "config/ConfigUtility.h"
#include "config/EventsConfig.h"
#include "platform/assets/AssetLoader.h"
#include "platform/assets/TestContentPack.h"
#include "platform/json/OrderedMap.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/task/FrameLoopFixture.h"

namespace tobrins::config {
namespace {

using platform::assets::AssetLoader;
using platform::assets::test_support::PngBytes;
using platform::assets::test_support::TestContentPack;
using platform::log::LogLevel;
using platform::log::ScopedLogCapture;
using platform::task::Task;
using test_support::ShopSampleConfig;
using TextReference = ConfigUtility::TextReference;

// The full type name as messages print it. The last test checks that FullTypeName yields this same
// text.
constexpr const char* ShopTypeName = "tobrins.config.test_support.ShopSampleConfig";

class ConfigUtilityTest : public platform::task::FrameLoopFixture {
protected:
    ConfigUtilityTest() {
        pack.Add("shop.json", "TextAsset", R"({"price": 12, "unknown": true})")
            .Add("shop_a.json", "TextAsset", R"({"price": 1})")
            .Add("shop_b.json", "TextAsset", R"({"price": 2})")
            .Add("shop_c.json", "TextAsset", R"({"price": 3})")
            .Add("empty.json", "TextAsset", "  \n")
            .Add("broken.json", "TextAsset", R"({"price": )")
            .Add("coin.png", "Sprite", PngBytes(4, 4))
            .Add("bad_value.json", "TextAsset", "{\n  \"title\": \"x\",\n  \"price\": [1]\n}", {},
                 "configs/shop/BadValue.json")
            .Add("blank.json", "TextAsset", "\n", {}, "configs/shop/Blank.json")
            .Add("typo.json", "TextAsset", "{\n  \"price\": 5,\n  \"titel\": \"x\",\n  \"prcie\": 6\n}", {},
                 "configs/shop/Typo.json")
            .Add("cut.json", "TextAsset", "{\n  \"price\": 1,\n  \"title\": }", {}, "configs/shop/Cut.json");
        loader = &pack.Loader();
    }

    // Runs frames until the task is over, then gives its result (or throws its failure).
    template <typename T>
    T Await(Task<T>& task) {
        // A stuck task ends the loop after 20 frames and fails the expectation below.
        for (int frame = 0; frame < 20 && !task.IsCompleted(); ++frame) {
            RunFrame();
        }
        EXPECT_TRUE(task.IsCompleted());
        return task.GetResult();
    }

    // Gives the text of the exception that awaiting the task throws. A task that succeeds is
    // itself a test failure here, and the empty text returned then lets the caller carry on.
    template <typename T>
    std::string FailureOf(Task<T>& task) {
        try {
            Await(task);
        } catch (const std::exception& error) {
            return error.what();
        }
        ADD_FAILURE() << "the task did not fail";
        return {};
    }

    TestContentPack pack;
    AssetLoader* loader = nullptr;
};

// NoConfig means a null result without a failure, as for a blank document. What Failure leads to
// depends on the policy: an exception, or a default config.
enum class Outcome { Config, NoConfig, Failure };

struct LoadCase {
    const char* name;
    const char* key;  // "" for a reference without key
    Outcome outcome;
    int price;            // of the config, when there is one
    // Holds a fragment, not the full text, because the part that follows the first line depends on
    // what went wrong.
    const char* failure;  // part of the failure text after the loading-error line
};

// Both policy tests walk this table, so a new row must hold for each of them. The rows cover
// reading, parsing, lookup, asset type and a reference that has no key.
const LoadCase loadCases[] = {
    {"a document with unknown keys", "shop.json", Outcome::Config, 12, ""},
    {"an empty document", "empty.json", Outcome::NoConfig, 0, ""},
    {"malformed text", "broken.json", Outcome::Failure, 0,
     "Error when deserializing asset <color=red>broken</color> to type "
     "tobrins.config.test_support.ShopSampleConfig\n"},
    {"an asset the catalogue lacks", "missing.json", Outcome::Failure, 0, "missing.json"},
    {"an asset of another type", "coin.png", Outcome::Failure, 0, "coin.png"},
    {"a reference without key", "", Outcome::Failure, 0, "without a key"},
};

TEST_F(ConfigUtilityTest, TheFailingPolicyWrapsEveryFailureAndReleasesTheAsset) {
    for (const LoadCase& c : loadCases) {
        SCOPED_TRACE(c.name);
        ScopedLogCapture log;
        auto task = ConfigUtility::CreateConfigOfType<ShopSampleConfig>(TextReference(c.key));
        if (c.outcome == Outcome::Failure) {
            const std::string failure = FailureOf(task);
            // Searching with rfind from position 0 can match just at the start, so this demands
            // that the loading-error line comes first.
            EXPECT_EQ(
                failure.rfind(std::string("Addressable loading error. Type: ") + ShopTypeName + "\n", 0), 0u)
                << failure;
            EXPECT_NE(failure.find(c.failure), std::string::npos) << failure;
        } else {
            const std::shared_ptr<ShopSampleConfig> config = Await(task);
            // Stated as an equality so that one line covers both directions: a config where one is
            // due, and null for the blank document.
            ASSERT_EQ(config != nullptr, c.outcome == Outcome::Config);
            if (config != nullptr) {
                EXPECT_EQ(config->Price, c.price);
                EXPECT_EQ(config->Title, "default");  // absent from the document
            }
        }
        // The config is a separate object, so the asset can be released as soon as it is parsed.
        // This holds after failures as well, where a forgotten release would be easiest to miss.
        EXPECT_EQ(loader->ReferenceCount(c.key), 0u);
        EXPECT_FALSE(loader->IsLoaded(c.key));
        // This policy reports through the exception alone. Logging as well would report the same
        // failure twice once a caller logs it.
        EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    }
}

TEST_F(ConfigUtilityTest, TheNoExceptionPolicyGivesDefaultsOnFailureAndSaysSo) {
    for (const LoadCase& c : loadCases) {
        SCOPED_TRACE(c.name);
        ScopedLogCapture log;
        auto task = ConfigUtility::CreateConfigOfTypeNoException<ShopSampleConfig>(TextReference(c.key));
        const std::shared_ptr<ShopSampleConfig> config = Await(task);
        // Defaults stand in for a failure, not for a blank document, which still gives null under
        // this policy.
        ASSERT_EQ(config == nullptr, c.outcome == Outcome::NoConfig);
        if (config != nullptr) {
            // 7 is the price the model starts with. The loaded document holds 12, so the two
            // cannot be confused.
            EXPECT_EQ(config->Price, c.outcome == Outcome::Config ? c.price : 7);
        }
        // A swallowed failure must leave exactly one error behind, as the returned config does not
        // show that it holds defaults.
        EXPECT_EQ(log.Count(LogLevel::Error), c.outcome == Outcome::Failure ? 1u : 0u);
        if (c.outcome == Outcome::Failure) {
            EXPECT_TRUE(log.Contains(std::string("Configs> ") + ShopTypeName, LogLevel::Error));
        }
        EXPECT_EQ(loader->ReferenceCount(c.key), 0u);
    }
}

// No reference at all is an absent config; a reference to a document the pack lacks is a broken
// pack and says so, naming the reference.
TEST_F(ConfigUtilityTest, AReferenceFunctionWithoutAUsableReferenceGivesNoConfigAndLoadsNothing) {
    // The same unusable keys fail a task when given as a plain reference. Through a function they
    // give a null config, with an error in the log.
    struct Case {
        const char* name;
        ConfigUtility::ReferenceFunction function;
        const char* missingKey;  // named by the one error, or nullptr for silence
    };
    const Case cases[] = {
        {"no function", {}, nullptr},
        {"no reference", [] { return TextReference(); }, nullptr},
        {"a key the catalogue lacks", [] { return TextReference("missing.json"); }, "missing.json"},
        {"a key of another type", [] { return TextReference("coin.png"); }, "coin.png"},
    };
    for (const Case& c : cases) {
        // The policy makes no difference here, because the reference is rejected before there is a
        // load that could fail.
        for (const bool noException : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (noException ? ", no exception" : ", failing"));
            ScopedLogCapture log;
            auto task = ConfigUtility::CreateConfigOfType<ShopSampleConfig>(c.function, noException);
            ASSERT_TRUE(task.IsCompleted());  // nothing was started
            EXPECT_EQ(task.GetResult(), nullptr);
            if (c.missingKey == nullptr) {
                EXPECT_TRUE(log.Messages().empty());
            } else {
                // Counts messages of every level, so an additional warning would fail the test
                // too.
                EXPECT_EQ(log.Messages().size(), 1u);
                EXPECT_TRUE(log.Contains(std::string("Configs> The reference \"") + c.missingKey + "\" for " +
                                             ShopTypeName + " names no document",
                                         LogLevel::Error));
            }
        }
    }
    // The sprite does exist in the pack, so this shows that its type was checked without a
    // reference being kept.
    EXPECT_EQ(loader->ReferenceCount("coin.png"), 0u);
}

// Every message about a document of the pack names its file, the line and column of the value,
// the path of the member and the asset key.
TEST_F(ConfigUtilityTest, MessagesAboutADocumentNameItsFileThePlaceAndTheKey) {
    {
        ScopedLogCapture log;
        auto task = ConfigUtility::CreateConfigOfType<ShopSampleConfig>(TextReference("bad_value.json"));
        // An array where a number belongs is a warning, not a failure: the load succeeds and the
        // price keeps its default of 7.
        EXPECT_EQ(Await(task)->Price, 7);
        EXPECT_TRUE(log.Contains("Json> configs/shop/BadValue.json:3:12 $.price (bad_value.json): expected ",
                                 LogLevel::Warning))
            << (log.Messages().empty() ? "" : log.Messages().front().text);
    }
    {
        ScopedLogCapture log;
        auto task = ConfigUtility::CreateConfigOfType<ShopSampleConfig>(TextReference("blank.json"));
        // A blank document also loads without failing, but gives null, and the warning tells it
        // apart from a config that was never referenced.
        EXPECT_EQ(Await(task), nullptr);
        EXPECT_TRUE(log.Contains("Configs> configs/shop/Blank.json (blank.json) is empty; no " +
                                     std::string(ShopTypeName) + " is read from it",
                                 LogLevel::Warning));
    }
    // Malformed text has no usable value, so the position is reported in the failure and not in a
    // warning.
    auto cut = ConfigUtility::CreateConfigOfType<ShopSampleConfig>(TextReference("cut.json"));
    const std::string failure = FailureOf(cut);
    EXPECT_NE(failure.find("\nconfigs/shop/Cut.json:3:"), std::string::npos) << failure;
    EXPECT_NE(failure.find(" $.title (cut.json): malformed JSON: "), std::string::npos) << failure;
}

// A member nothing reads is a warning of its own, and each read tells how many warnings it had.
TEST_F(ConfigUtilityTest, AConfigWithUnreadMembersLoadsAndItsWarningsAreCounted) {
    // Must come before the load below, which sets the count for this key.
    EXPECT_EQ(ConfigUtility::WarningCount("typo.json"), 0u) << "never read";
    ScopedLogCapture log;
    auto typo = ConfigUtility::CreateConfigOfType<ShopSampleConfig>(TextReference("typo.json"));
    const std::shared_ptr<ShopSampleConfig> config = Await(typo);
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->Price, 5);
    EXPECT_EQ(config->Title, "default");
    EXPECT_TRUE(
        log.Contains("Json> configs/shop/Typo.json:3:12 $.titel (typo.json): no member of "
                     "ShopSampleConfig reads this; the value is ignored",
                     LogLevel::Warning));
    EXPECT_TRUE(log.Contains("Json> configs/shop/Typo.json:4:12 $.prcie (typo.json): ", LogLevel::Warning));
    // The two misspelt members, titel and prcie, give one warning each, while the correct price
    // gives none.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
    EXPECT_EQ(ConfigUtility::WarningCount("typo.json"), 2u);
    EXPECT_TRUE(log.Contains("Configs> configs/shop/Typo.json (typo.json): " + std::string(ShopTypeName) +
                             " read with 2 warnings"));

    struct Case {
        const char* key;
        std::size_t warnings;
    };
    // One document without faults, one with a value of the wrong shape and one that is blank. The
    // last shows that the warning about emptiness is counted like those about members.
    for (const Case& c : {Case{"shop_a.json", 0}, Case{"bad_value.json", 1}, Case{"blank.json", 1}}) {
        SCOPED_TRACE(c.key);
        auto task = ConfigUtility::CreateConfigOfTypeNoException<ShopSampleConfig>(TextReference(c.key));
        Await(task);
        EXPECT_EQ(ConfigUtility::WarningCount(c.key), c.warnings);
    }
    EXPECT_EQ(ConfigUtility::WarningCount("typo.json"), 2u) << "each document keeps its own count";
}

// The final argument selects the policy: false lets a failure reach the task, true replaces it
// with defaults and a logged error. The same broken document is loaded both ways.
TEST_F(ConfigUtilityTest, AReferenceFunctionLoadsUnderThePolicyItNames) {
    auto loaded =
        ConfigUtility::CreateConfigOfType<ShopSampleConfig>([] { return TextReference("shop.json"); }, false);
    EXPECT_EQ(Await(loaded)->Price, 12);

    auto failing = ConfigUtility::CreateConfigOfType<ShopSampleConfig>(
        [] { return TextReference("broken.json"); }, false);
    EXPECT_NE(FailureOf(failing).find("Addressable loading error"), std::string::npos);

    // Starts after the failing load, so the one error counted below comes from the tolerant load.
    ScopedLogCapture log;
    auto tolerant = ConfigUtility::CreateConfigOfType<ShopSampleConfig>(
        [] { return TextReference("broken.json"); }, true);
    EXPECT_EQ(Await(tolerant)->Price, 7);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

using GroupReferences = platform::json::OrderedMap<AbTestGroup, TextReference>;
using ShopVariants = AbTestConfigsContainer<ShopSampleConfig>;

TEST_F(ConfigUtilityTest, PerGroupConfigsLoadOneAfterAnotherInTheMapsOrder) {
    // The groups are listed as C, A, B so that the map's own order can be told from the order of
    // the enumeration.
    const GroupReferences references{{AbTestGroup::C, TextReference("shop_c.json")},
                                     {AbTestGroup::A, TextReference("shop_a.json")},
                                     {AbTestGroup::B, TextReference("shop_b.json")}};
    // The function hands out a pointer to the local map, which therefore has to outlive the task.
    auto task = ConfigUtility::CreateABTestConfigOfType<ShopVariants>([&references] { return &references; });
    // Only the first group has started.
    EXPECT_EQ(loader->ReferenceCount("shop_c.json"), 1u);
    // Checked before a frame has run: creating the task already takes the first reference, and the
    // other two groups must still be waiting.
    EXPECT_EQ(loader->ReferenceCount("shop_a.json") + loader->ReferenceCount("shop_b.json"), 0u);
    for (int frame = 0; frame < 20 && !task.IsCompleted(); ++frame) {
        RunFrame();
        // A sum of at most one means that each document is released before the next is requested,
        // so the groups never overlap in memory.
        EXPECT_LE(loader->ReferenceCount("shop_a.json") + loader->ReferenceCount("shop_b.json") +
                      loader->ReferenceCount("shop_c.json"),
                  1u);
    }
    const std::shared_ptr<ShopVariants> variants = Await(task);
    ASSERT_NE(variants, nullptr);
    std::vector<std::pair<AbTestGroup, int>> loaded;
    for (const auto& [group, config] : *variants) {
        ASSERT_NE(config, nullptr);
        loaded.emplace_back(group, config->Price);
    }
    const std::vector<std::pair<AbTestGroup, int>> expected{
        {AbTestGroup::C, 3}, {AbTestGroup::A, 1}, {AbTestGroup::B, 2}};
    // Comparing sequences rather than lookups checks the order as well as the prices: C with 3,
    // then A with 1, then B with 2.
    EXPECT_EQ(loaded, expected);
}

TEST_F(ConfigUtilityTest, AGroupWithoutUsableReferenceHoldsNoConfigAndABrokenGroupFailsTheWhole) {
    // A has a document, B has no reference and C names a key that the pack lacks. None of these
    // fails the whole.
    const GroupReferences usable{{AbTestGroup::A, TextReference("shop_a.json")},
                                 {AbTestGroup::B, TextReference()},
                                 {AbTestGroup::C, TextReference("missing.json")}};
    auto task = ConfigUtility::CreateABTestConfigOfType<ShopVariants>([&usable] { return &usable; });
    const std::shared_ptr<ShopVariants> variants = Await(task);
    ASSERT_NE(variants, nullptr);
    // Groups without a config keep their entry with a null value, so code that reads the variants
    // must check the pointer and not just the key.
    ASSERT_EQ(variants->size(), 3u);
    EXPECT_EQ(variants->at(AbTestGroup::A)->Price, 1);
    EXPECT_EQ(variants->at(AbTestGroup::B), nullptr);
    EXPECT_EQ(variants->at(AbTestGroup::C), nullptr);

    // The broken document sits between two good ones, to show what happens to the groups on either
    // side of it.
    const GroupReferences broken{{AbTestGroup::A, TextReference("shop_a.json")},
                                 {AbTestGroup::B, TextReference("broken.json")},
                                 {AbTestGroup::C, TextReference("shop_c.json")}};
    auto failing = ConfigUtility::CreateABTestConfigOfType<ShopVariants>([&broken] { return &broken; });
    EXPECT_NE(FailureOf(failing).find("<color=red>broken</color>"), std::string::npos);
    // Loading stops at B, so C is never requested, and the price already read for A is not
    // delivered, since the task fails as a whole.
    EXPECT_EQ(loader->ReferenceCount("shop_c.json"), 0u);  // never started

    // A function that returns no map gives a null container at once, unlike a map with unusable
    // entries, which gives a container with null values.
    auto none = ConfigUtility::CreateABTestConfigOfType<ShopVariants>(
        [] { return static_cast<const GroupReferences*>(nullptr); });
    ASSERT_TRUE(none.IsCompleted());
    EXPECT_EQ(none.GetResult(), nullptr);
}

// Uses no fixture, because the names come from the types alone. A class derived from a map keeps
// its own name, whereas EventsConfig is spelled out as the map it stands for, with its key and
// value types.
TEST(ConfigTypeNameTest, NamesJoinTheNamespacePathAndTheClassName) {
    EXPECT_EQ(ConfigUtility::FullTypeName<ShopSampleConfig>(), ShopTypeName);
    EXPECT_EQ(ConfigUtility::FullTypeName<ABTestConfig>(), "tobrins.config.ABTestConfig");
    // A class of its own that is a map underneath.
    EXPECT_EQ(ConfigUtility::FullTypeName<ABTestConfigs>(), "tobrins.config.ABTestConfigs");
    // A plain map type.
    EXPECT_EQ(ConfigUtility::FullTypeName<EventsConfig>(), "tobrins.platform.json.Map<string,EventConfig>");
}

}  // namespace
}  // namespace tobrins::config
