/*
 * Loads the game's own content pack through the state containers and checks that nothing a player
 * can be given is absent. The fixture puts a player on the newest balance version; two tests then
 * reload the containers and look at what they hold, while the last compares the rotation tables
 * with the pack directly. The player's records are the shared state: a rotation is written there
 * before the event container reloads, and its variant is set on the mode container before that one
 * reloads. Reloads are tasks that advance with the fixture's frames, so each is run to its end
 * before a result is read.
 */
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "ConfigTestSupport.h"
#include "PackDocumentSupport.h"
#include "config/CoolnessConfig.h"
#include "config/EnumName.h"
#include "config/EventGlobalConfig.h"
#include "config/OldCoolnessConfig.h"
#include "platform/assets/AssetLoader.h"
#include "state/AddressablesConfigsService.h"
#include "state/AddressablesService.h"
#include "state/EventConfigContainer.h"
#include "state/FullVersionConfigProvider.h"
#include "state/GlobalAddressablesPack.h"
#include "state/GlobalConfigContainer.h"
#include "state/GlobalUserDataContainer.h"
#include "state/SpecificConfigContainer.h"
#include "userdata/SaverTestSupport.h"

namespace tobrins::config {
namespace {

using common::EventType;
using platform::log::LogLevel;

// The mode and event containers on the game's own content pack, for a player on its newest
// balance version.
class ModeConfigDefaultPackTest : public userdata::test_support::SaverFixture {
protected:
    // The loader must be current before the version service initializes, and the newest version is
    // known only once that task has ended. Main and event versions are both set to it, so both
    // containers work on the same content. The log is cleared last, so that ExpectNoWarnings
    // judges the tests' reloads and not the set-up. The checks are EXPECT because a fatal gtest
    // assertion cannot be used in a constructor.
    ModeConfigDefaultPackTest() {
        platform::assets::AssetLoader::SetCurrent(&loader);
        auto load = versions.Initialize();
        Finish(load);
        latest = versions.Latest();
        auto& record = global.BalanceVersionData().ReadWrite();
        record.CurrentMainBalanceVersion.CurrentVersion = latest;
        record.CurrentEventBalanceVersion.CurrentVersion = latest;
        EXPECT_TRUE(versions.TryGetVersionConfigs(latest, version));
        log_.Clear();
    }
    // The containers were built with a reference to the addressables service, so they go first and
    // the service after them. The loader stays current until all three are gone.
    ~ModeConfigDefaultPackTest() override {
        eventContainer.reset();
        specificContainer.reset();
        addressables.reset();
        platform::assets::AssetLoader::SetCurrent(nullptr);
    }

    // Runs frames until the task completes, 200 at most, so a stuck task fails the test instead of
    // hanging it. The task is a non-const reference, so callers keep it in a local variable.
    bool Finish(platform::task::Task<>& task) {
        for (int frame = 0; frame < 200 && !task.IsCompleted(); ++frame) {
            RunFrame();
        }
        EXPECT_TRUE(task.IsCompleted());
        // GetResult rethrows what the task failed with. The error is recorded as a test failure
        // here, and false lets the caller stop with an ASSERT.
        try {
            task.GetResult();
            return true;
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
            return false;
        }
    }

    void ExpectNoWarnings() const {
        for (const auto& message : log_.Messages()) {
            EXPECT_LT(message.level, LogLevel::Warning) << message.text;
        }
    }

    // The event-wide config of the event type in the player's version.
    std::shared_ptr<EventGlobalConfig> EventGlobal(EventType eventType) const {
        // The provider holds references by event type; the asset itself is read through the loader
        // by its runtime key. An event type without a reference gives null, which the tests assert
        // against.
        const auto& references = version->GlobalConfigProvider->EventGlobalConfigAssets;
        const auto found = references.find(eventType);
        return found == references.end() ? nullptr
                                         : loader.ReadAsset<EventGlobalConfig>(found->second.RuntimeKey());
    }

    // The order of these members matters: they are constructed from top to bottom, and the
    // services and containers below take references to the ones above.
    platform::assets::AssetLoader loader{std::filesystem::path(TOBRINS_SOURCE_DIR) / "content"};
    state::AddressablesConfigsService versions;
    std::string latest;
    // Stays null unless the constructor finds the newest version, so each test asserts it before
    // use.
    const state::FullVersionConfigProvider* version = nullptr;
    test_support::AbTestWorld abTests;
    state::GlobalUserDataContainer global{saver_, "1.0.0"};
    state::GlobalConfigContainer globalConfigs;
    std::unique_ptr<state::AddressablesService> addressables = std::make_unique<state::AddressablesService>(
        std::make_shared<state::GlobalAddressablesPack>(), versions);
    std::unique_ptr<state::SpecificConfigContainer> specificContainer =
        std::make_unique<state::SpecificConfigContainer>(*addressables, abTests.Groups(), global, global,
                                                         globalConfigs);
    std::unique_ptr<state::EventConfigContainer> eventContainer =
        std::make_unique<state::EventConfigContainer>(*addressables, abTests.Groups(), global, global);
};

TEST_F(ModeConfigDefaultPackTest, TheMainGameLoadsAllItsConfigs) {
    ASSERT_NE(version, nullptr);
    ASSERT_TRUE(version->MainGameConfigs);
    // The 42 configs every mode has, and the wheel.
    EXPECT_EQ(version->MainGameConfigs->Map.size(), 43u);
    auto reload = specificContainer->Reload(EventType::Main);
    ASSERT_TRUE(Finish(reload));
    // The event container is reloaded for the main game too: that must succeed and leave it
    // without event configs, which the null chests below show.
    auto events = eventContainer->Reload(EventType::Main);
    ASSERT_TRUE(Finish(events));
    ExpectNoWarnings();
    EXPECT_FALSE(specificContainer->Cards.Cards.empty());
    EXPECT_FALSE(specificContainer->Shafts.empty());
    EXPECT_FALSE(specificContainer->Zones.empty());
    EXPECT_FALSE(specificContainer->PortalReward.empty());
    EXPECT_FALSE(specificContainer->MiniGameCardDropChances.empty());
    EXPECT_EQ(specificContainer->Wheel.Slots.size(), 8u);
    // Compares addresses: the container must be using this version's own main-game provider, not
    // merely one with equal content.
    EXPECT_EQ(specificContainer->ConfigProvider(), version->MainGameConfigs.Get());
    EXPECT_EQ(eventContainer->Chests(), nullptr);
}

// Every rotation an event can be given, with every difficulty variant of it, loads completely.
TEST_F(ModeConfigDefaultPackTest, EveryRotationOfEveryEventLoadsWithEachOfItsVariants) {
    ASSERT_NE(version, nullptr);
    // Without this an empty map would skip the loops and the test would pass having checked
    // nothing.
    ASSERT_FALSE(version->EventsConfigs.empty());
    for (const auto& [eventType, rotations] : version->EventsConfigs) {
        ASSERT_TRUE(rotations) << EnumName::Of(eventType);
        const std::shared_ptr<EventGlobalConfig> eventGlobal = EventGlobal(eventType);
        ASSERT_NE(eventGlobal, nullptr) << EnumName::Of(eventType);
        for (const auto& [rotationId, providers] : rotations->RotationConfigs) {
            // Reload takes only the event type, so the rotation to load is handed over through the
            // player's record and has to be written first. Each pass replaces the rotation of the
            // pass before.
            global.RotationData().ReadWrite().LastIssuedVariants.insert_or_assign(eventType, rotationId);
            auto events = eventContainer->Reload(eventType);
            ASSERT_TRUE(Finish(events)) << rotationId;
            ASSERT_NE(eventContainer->VariantsConfig(), nullptr) << rotationId;
            EXPECT_NE(eventContainer->Chests(), nullptr);
            EXPECT_NE(eventContainer->DamageAndHealth(), nullptr);
            EXPECT_NE(eventContainer->CardUnlock(), nullptr);
            EXPECT_NE(eventContainer->RewardFromRockFill(), nullptr);
            ASSERT_FALSE(eventContainer->VariantsConfig()->Variants.empty()) << rotationId;
            for (const EventVariantConfig& variant : eventContainer->VariantsConfig()->Variants) {
                SCOPED_TRACE(rotationId + " / " + variant.ComplexityId);
                // The variant's config names must be in place before the mode container reloads. A
                // name the variant leaves out becomes "default": a variant naming only its gates
                // config still loads the default automation and bonus levels.
                specificContainer->Variants =
                    ComplexitySpecificConfig{variant.ShaftAutomateConfigName.value_or("default"),
                                             variant.GatesOnLevelsConfigName.value_or("default"),
                                             variant.ShaftBonusLevelsConfigName.value_or("default")};
                auto reload = specificContainer->Reload(eventType);
                ASSERT_TRUE(Finish(reload));
                // The provider of this very rotation must be in use; one left from the previous
                // pass would fail here.
                EXPECT_EQ(specificContainer->ConfigProvider(), providers.SpecificConfigProvider.Get());
                EXPECT_FALSE(specificContainer->Zones.empty());
                EXPECT_FALSE(specificContainer->Wheel.Slots.empty());
                // The rating and rewards of the variant's difficulty are in the event-wide config.
                const auto* difficulty = eventGlobal->GetEventDifficultyConfigs(
                    rotationId, variant.EventRatingConfigName.value_or(""));
                ASSERT_NE(difficulty, nullptr);
                EXPECT_NE(difficulty->EventRatingConfig(), nullptr);
                EXPECT_NE(difficulty->EventCrownRewards(), nullptr);
                std::shared_ptr<const EventKeyRewards> keyRewards;
                EXPECT_TRUE(difficulty->TryGetEventKeyRewards(AbTestGroup::A, keyRewards));
                EXPECT_NE(keyRewards, nullptr);
            }
        }
    }
    // The log is not cleared between passes, so this one check covers the reloads of all rotations
    // and variants.
    ExpectNoWarnings();
}

// Whatever the rotation tables draw for an event must be a rotation the pack has.
TEST_F(ModeConfigDefaultPackTest, EveryRotationTheTablesCanDrawExists) {
    ASSERT_NE(version, nullptr);
    const auto coolness = test_support::ReadPackDocument<CoolnessConfig>("1.0/global/CoolnessConfig.json");
    const auto oldCoolness =
        test_support::ReadPackDocument<OldCoolnessConfig>("1.0/global/OldCoolnessConfig.json");
    // A set, because the same rotation can stand in several bands, complexities or levels and
    // needs checking once per event type.
    std::set<std::pair<EventType, std::string>> drawable;
    for (const auto& [eventType, complexities] : coolness.Rotation) {
        for (const auto& [complexity, bands] : complexities) {
            for (const Rotation& band : bands) {
                // The weight is not looked at, so a rotation listed with weight zero must exist in
                // the pack as well.
                for (const auto& [rotationId, weight] : band.Weights) {
                    drawable.emplace(eventType, rotationId);
                }
            }
        }
    }
    for (const auto& [level, byEvent] : oldCoolness.Weights) {
        for (const auto& [eventType, weights] : byEvent) {
            for (const auto& [rotationId, weight] : weights) {
                drawable.emplace(eventType, rotationId);
            }
        }
    }
    ASSERT_FALSE(drawable.empty());
    for (const auto& [eventType, rotationId] : drawable) {
        SCOPED_TRACE(EnumName::Of(eventType) + " / " + rotationId);
        const auto rotations = version->EventsConfigs.find(eventType);
        // Fatal, since the iterator is dereferenced on the next line.
        ASSERT_NE(rotations, version->EventsConfigs.end());
        EXPECT_TRUE(rotations->second->RotationConfigs.contains(rotationId));
        const std::shared_ptr<EventGlobalConfig> eventGlobal = EventGlobal(eventType);
        ASSERT_NE(eventGlobal, nullptr);
        // The rotation must be known in two places: the version's rotation providers and the
        // event-wide config with its difficulties. It must also yield a complexity variant for the
        // value zero.
        EXPECT_TRUE(eventGlobal->EventRotationsDificultiesConfigs().contains(rotationId));
        EXPECT_TRUE(
            eventGlobal->GetEventComplexityVariant(rotationId, platform::numeric::BigInteger(0)).has_value());
    }
}

}  // namespace
}  // namespace tobrins::config
