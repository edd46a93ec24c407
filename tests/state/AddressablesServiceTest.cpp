/*
 * Runs the asset service against a small content pack on disk, frame by frame, to check which
 * variant its getters give in each game mode. Loading has two stages: initialisation loads the
 * pack's own assets and starts a first bundle run, and later bundle runs switch the variants to
 * the current mode. Tests set the mode, start a load, run frames until its task ends and then look
 * at names, object identity and the loader's reference counts. The counts show that replaced
 * variants are really released. Failures are followed through the tasks, the getters and the log.
 */
#include "state/AddressablesService.h"

#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "common/AddressablesTestPack.h"
#include "platform/assets/AssetLoader.h"
#include "platform/assets/TestContentPack.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/task/FrameLoopFixture.h"

namespace tobrins::common {
namespace {

using common::EventType;
using platform::assets::AssetLoader;
using platform::assets::test_support::TestContentPack;
using platform::log::LogLevel;
using platform::log::ScopedLogCapture;

// The pack is filled in the constructor, before a service exists. A test can still overwrite a
// file to break it, as long as it does so before that asset is loaded.
class AddressablesServiceTest : public platform::task::FrameLoopFixture {
protected:
    AddressablesServiceTest() { testsupport::AddAddressablesAssets(pack); }

    // Creates the service without starting a load, for tests that look at the state before or
    // during initialisation. The configs service is built first, because the asset service is
    // given a reference to it.
    state::AddressablesService& Build() {
        AssetLoader& loader = pack.Loader();
        configs = std::make_unique<state::AddressablesConfigsService>();
        service = std::make_unique<state::AddressablesService>(
            loader.ReadAsset<state::GlobalAddressablesPack>(state::GlobalAddressablesPack::Key), *configs);
        return *service;
    }

    // Runs frames until the task is over; the loads of a small pack take a few frames.
    template <typename T>
    void Finish(platform::task::Task<T>& task) {
        // The limit of 50 frames turns a load that hangs into a failed check instead of an endless
        // loop. A task that failed also counts as completed, so a caller who cares about the error
        // has to ask for the result.
        for (int frame = 0; frame < 50 && !task.IsCompleted(); ++frame) {
            RunFrame();
        }
        ASSERT_TRUE(task.IsCompleted());
    }

    // Brings the service to the state after a normal start in the main game. The bundles' result
    // is fetched so that a failed load throws here rather than surfacing later as a missing
    // variant.
    state::AddressablesService& Started() {
        Build();
        auto initialize = service->Initialize();
        Finish(initialize);
        auto bundles = service->LoadBundles();
        Finish(bundles);
        bundles.GetResult();
        return *service;
    }

    // Used for the reference counts: 0 means the service has let go of an asset, 1 that it holds
    // it once.
    AssetLoader& Loader() { return AssetLoader::Current(); }

    TestContentPack pack;
    std::unique_ptr<state::AddressablesConfigsService> configs;
    std::unique_ptr<state::AddressablesService> service;
};

// A normal start must give the main variants and also the assets that have no variants, without
// logging a single error.
TEST_F(AddressablesServiceTest, AfterStartTheGettersGiveTheMainVariantsAndThePlainAssets) {
    ScopedLogCapture log;
    state::AddressablesService& addressables = Started();
    EXPECT_EQ(state::AddressablesService::Instance(), &addressables);
    EXPECT_EQ(addressables.CurrentEventType(), EventType::Main);
    ASSERT_NE(addressables.PopupProvider(), nullptr);
    EXPECT_EQ(addressables.PopupProvider()->Name, "PopupProvider.Main");
    EXPECT_EQ(addressables.WindowProvider()->Name, "WindowProvider.Main");
    EXPECT_EQ(addressables.EntityUIView()->Name, "EntityUIViewProvider.Main");
    EXPECT_EQ(addressables.EmitterSettings()->Name, "EmitterSettings.Main");
    EXPECT_EQ(addressables.EntityWorldView()->Name, "World.Main");
    // Checked before the sprite lookup, since the next line dereferences the provider.
    ASSERT_NE(addressables.SpriteProvider(), nullptr);
    EXPECT_EQ(addressables.SpriteProvider()->GetSpriteByKey("resource_coin")->key, "coin.png");
    EXPECT_NE(addressables.UIViewTemplates(), nullptr);
    EXPECT_NE(addressables.PromotionViews(), nullptr);
    EXPECT_NE(addressables.AudioSettings(), nullptr);
    ASSERT_NE(addressables.GlobalAppConfigs(), nullptr);
    EXPECT_EQ(addressables.GlobalAppConfigs()->AppConfigTextAsset.RuntimeKey(), "app.json");
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(AddressablesServiceTest, TheMiniGamePackIsTheMainOneOnlyInTheMainGame) {
    state::AddressablesService& addressables = Started();
    EXPECT_EQ(addressables.MiniGamePack()->Name, "MiniGames.Main");
    for (const EventType eventType : {EventType::Candy, EventType::Dinoage}) {
        // No bundle run follows the change of mode: this getter picks the pack by the current mode
        // when it is called. Both event modes share one pack.
        addressables.SetCurrentEventType(eventType);
        EXPECT_EQ(addressables.MiniGamePack()->Name, "MiniGames.Event");
    }
}

// A getter called too early returns null and logs an error instead of blocking. The two messages
// differ, one for a service that was not initialised and one for a load that is still running.
TEST_F(AddressablesServiceTest, GettersDoNotWaitForALoadUnderWay) {
    state::AddressablesService& addressables = Build();
    {
        ScopedLogCapture log;
        EXPECT_EQ(addressables.AudioSettings(), nullptr);
        EXPECT_TRUE(
            log.Contains("AudioSettings is not loaded: the service is not initialised", LogLevel::Error));
    }
    // No frame is run after this call, so the load is still under way when the getters below are
    // asked.
    auto initialize = addressables.Initialize();
    ScopedLogCapture log;
    EXPECT_EQ(addressables.AudioSettings(), nullptr);
    EXPECT_TRUE(log.Contains("Addressables> AudioSettings was asked for before it finished loading",
                             LogLevel::Error));
    EXPECT_EQ(addressables.PopupProvider(), nullptr);
    Finish(initialize);
    EXPECT_NE(addressables.AudioSettings(), nullptr);
}

// A scene start calls LoadBundles while the start-up's own run for the main game is still busy; it
// must go on only once the bundles hold the mode it asked for.
TEST_F(AddressablesServiceTest, ALoadDuringALoadWaitsAndThenSwitchesToItsMode) {
    state::AddressablesService& addressables = Build();
    auto initialize = addressables.Initialize();
    // Initialisation has already begun a bundle run for the main game. The mode is changed after
    // that, so the second call asks for something the running load does not bring.
    EXPECT_TRUE(addressables.IsLoadingBundles());
    addressables.SetCurrentEventType(EventType::Desert);
    auto sceneStart = addressables.LoadBundles();
    // One frame is too short for both loads. Had the second call merely returned because a load
    // was running, its task would be complete here.
    RunFrame();
    EXPECT_FALSE(sceneStart.IsCompleted());
    Finish(sceneStart);
    sceneStart.GetResult();
    EXPECT_FALSE(addressables.IsLoadingBundles());
    EXPECT_EQ(addressables.PopupProvider()->Name, "PopupProvider.Event");
    EXPECT_EQ(addressables.EntityWorldView()->Name, "World.Desert");
    EXPECT_EQ(addressables.SpriteProvider()->GetSpriteByKey("resource_coin")->key, "coin_event.png");
    // The start-up's variants were released on the way.
    EXPECT_EQ(Loader().ReferenceCount("PopupProvider.Main.asset"), 0u);
    EXPECT_EQ(Loader().ReferenceCount("Sprites.Main.asset"), 0u);
}

TEST_F(AddressablesServiceTest, SwitchingModesReleasesOldVariantsAndKeepsWhatHasNoVariant) {
    state::AddressablesService& addressables = Started();
    // Kept to compare identity, not just the name: a reload could give an equal name on a new
    // object.
    const auto mainPopups = addressables.PopupProvider();

    // The same mode again loads and releases nothing.
    auto again = addressables.LoadBundles();
    Finish(again);
    EXPECT_EQ(addressables.PopupProvider(), mainPopups);

    addressables.SetCurrentEventType(EventType::Desert);
    auto desert = addressables.LoadBundles();
    Finish(desert);
    const auto desertPopups = addressables.PopupProvider();
    const auto desertSprites = addressables.SpriteProvider();
    EXPECT_EQ(desertPopups->Name, "PopupProvider.Event");
    // The main variant must be released once Desert's has taken its place, or both modes would
    // stay in memory.
    EXPECT_EQ(Loader().ReferenceCount("PopupProvider.Main.asset"), 0u);

    // Desert to Zombie: one event variant for all themes is loaded again for the new theme; a
    // per-mode bundle without a Zombie variant says so and keeps Desert's.
    ScopedLogCapture log;
    addressables.SetCurrentEventType(EventType::Zombie);
    auto zombie = addressables.LoadBundles();
    Finish(zombie);
    zombie.GetResult();
    EXPECT_EQ(addressables.PopupProvider()->Name, "PopupProvider.Event");
    // The name is the same for both event modes, so the different object is what shows the reload.
    // The count of 1 checked below shows that the reload also gave back the earlier reference.
    EXPECT_NE(addressables.PopupProvider(), desertPopups);
    // Keeping Desert's sprites is the fallback for a missing variant: the getter goes on giving
    // something usable, and the log names the bundle and the mode.
    EXPECT_EQ(addressables.SpriteProvider(), desertSprites);
    EXPECT_EQ(addressables.EntityWorldView()->Name, "World.Desert");
    EXPECT_TRUE(log.Contains("SpriteProviderComposite Bundle not found for Zombie", LogLevel::Error));
    EXPECT_TRUE(log.Contains("EntityWorldViewProvider Bundle not found for Zombie", LogLevel::Error));
    EXPECT_EQ(Loader().ReferenceCount("PopupProvider.Event.asset"), 1u);
}

TEST_F(AddressablesServiceTest, AVariantThatFailsClearsTheBusyStateAndReportsTheError) {
    // The broken file belongs to Desert, so the start in the main game still succeeds and the
    // error comes with the switch.
    pack.WriteFile("assets/World.Desert.asset", "{ broken");
    state::AddressablesService& addressables = Started();
    addressables.SetCurrentEventType(EventType::Desert);
    ScopedLogCapture log;
    auto desert = addressables.LoadBundles();
    Finish(desert);
    EXPECT_THROW(desert.GetResult(), platform::assets::AssetLoadError);
    // The busy state has to be cleared on failure as well, because a later call waits while a load
    // is running.
    EXPECT_FALSE(addressables.IsLoadingBundles());
    EXPECT_TRUE(log.Contains("A bundle could not be switched to Desert", LogLevel::Error));
    // The other bundles switched; the failed one holds nothing rather than a released variant.
    EXPECT_EQ(addressables.PopupProvider()->Name, "PopupProvider.Event");
    EXPECT_EQ(addressables.EntityWorldView(), nullptr);

    // The next call is not blocked by the failed one, and tries that variant again.
    auto retry = addressables.LoadBundles();
    Finish(retry);
    // The same error again shows that the failed variant was tried once more and not taken as
    // already loaded for Desert.
    EXPECT_THROW(retry.GetResult(), platform::assets::AssetLoadError);
}

TEST_F(AddressablesServiceTest, APackAssetThatFailedMakesItsGetterThrowAndLoadBundlesFail) {
    // Two of the pack's own assets are broken, not variants. One is read through its getter, the
    // other is needed by the bundle run for the popups.
    pack.WriteFile("assets/PopupsBundle.asset", "[]");
    pack.WriteFile("assets/AudioSettings.asset", "nonsense");
    state::AddressablesService& addressables = Build();
    auto initialize = addressables.Initialize();
    Finish(initialize);
    // Initialisation itself does not throw for these assets. The failure is kept and comes out
    // where the asset is used.
    initialize.GetResult();
    // The inner catch checks the message and throws again, so the outer macro still sees the
    // exception and confirms its type.
    EXPECT_THROW(
        {
            try {
                (void)addressables.AudioSettings();
            } catch (const std::runtime_error& error) {
                EXPECT_STREQ(error.what(), "Loading failed. Type: AudioSettings");
                throw;
            }
        },
        std::runtime_error);

    ScopedLogCapture log;
    auto bundles = addressables.LoadBundles();
    Finish(bundles);
    EXPECT_THROW(bundles.GetResult(), std::runtime_error);
    EXPECT_FALSE(addressables.IsLoadingBundles());
    EXPECT_TRUE(log.Contains("Loading failed. Type: PopupsBundle", LogLevel::Error));
    // One failed bundle does not stop the others: the windows still get their main variant.
    EXPECT_EQ(addressables.WindowProvider()->Name, "WindowProvider.Main");
    // This getter throws because its bundle asset failed. In the test before, where just a variant
    // failed, the getter returned null.
    EXPECT_THROW((void)addressables.PopupProvider(), std::runtime_error);
}

TEST_F(AddressablesServiceTest, EventWideConfigsLoadOncePerEventAndVersion) {
    state::AddressablesService& addressables = Started();
    // The configs service was built but not loaded by the start, so this is done before configs
    // are asked for by version.
    auto configsLoad = configs->Initialize();
    Finish(configsLoad);

    auto first = addressables.LoadConfigsForEvent(EventType::Main, "1.0", "1.0");
    Finish(first);
    const auto mainConfig = addressables.MainEventGlobalConfig();
    ASSERT_NE(mainConfig, nullptr);
    EXPECT_EQ(mainConfig->Name, "EventGlobalConfig.Main");
    auto second = addressables.LoadConfigsForEvent(EventType::Main, "1.0", "1.0");
    Finish(second);
    // The same object and a count of 1 show that the repeated call loaded nothing and took no
    // second reference.
    EXPECT_EQ(addressables.MainEventGlobalConfig(), mainConfig);
    // The main game's config and the event's are held apart, so loading the first leaves the
    // second empty.
    EXPECT_EQ(addressables.EventGlobalConfig(), nullptr);
    EXPECT_EQ(Loader().ReferenceCount("EventGlobalConfig.Main.asset"), 1u);

    auto desert = addressables.LoadConfigsForEvent(EventType::Desert, "1.0", "1.0");
    Finish(desert);
    const auto desertConfig = addressables.EventGlobalConfig();
    ASSERT_NE(desertConfig, nullptr);
    EXPECT_EQ(desertConfig->Name, "EventGlobalConfig.Desert");
    auto same = addressables.LoadConfigsForEvent(EventType::Desert, "1.0", "1.0");
    Finish(same);
    EXPECT_EQ(addressables.EventGlobalConfig(), desertConfig);

    // Another balance version of the event replaces it; a version without a reference keeps it.
    auto newer = addressables.LoadConfigsForEvent(EventType::Desert, "1.0", "2.0");
    Finish(newer);
    EXPECT_EQ(addressables.EventGlobalConfig()->Name, "EventGlobalConfig.Desert2");
    EXPECT_EQ(Loader().ReferenceCount("EventGlobalConfig.Desert.asset"), 0u);
    // No config is found for Zombie in version 9.9. The call still completes, and the event config
    // loaded last stays in place.
    auto unknown = addressables.LoadConfigsForEvent(EventType::Zombie, "1.0", "9.9");
    Finish(unknown);
    EXPECT_EQ(addressables.EventGlobalConfig()->Name, "EventGlobalConfig.Desert2");
    EXPECT_EQ(addressables.MainEventGlobalConfig(), mainConfig);

    // The answer goes by the pair of version and event: 1.0 holds for the main game, while 2.0
    // does not, even though Desert has a config for 2.0.
    EXPECT_TRUE(addressables.IsEventGlobalConfigInVersion("1.0", EventType::Main));
    EXPECT_FALSE(addressables.IsEventGlobalConfigInVersion("2.0", EventType::Main));
    EXPECT_FALSE(addressables.IsEventGlobalConfigInVersion("9.9", EventType::Desert));
}

// These visuals are loaded on request and not by the start. Releasing them must drop the
// reference, after which the getter gives null rather than an old object.
TEST_F(AddressablesServiceTest, TheAdventureVisualsAreHeldOnlyWhileOpen) {
    state::AddressablesService& addressables = Started();
    auto open = addressables.LoadAdventureProvider();
    Finish(open);
    EXPECT_NE(addressables.AdventureResourceProvider(), nullptr);
    addressables.ReleaseAdventureProvider();
    EXPECT_EQ(Loader().ReferenceCount("AdventureResourceProvider.asset"), 0u);
    ScopedLogCapture log;
    EXPECT_EQ(addressables.AdventureResourceProvider(), nullptr);
}

// Dispose lets go of the variants of the current mode, so their getters give null. The pack asset
// that lists the popup variants keeps its one reference.
TEST_F(AddressablesServiceTest, DisposeReleasesTheVariantsButKeepsThePackAssets) {
    state::AddressablesService& addressables = Started();
    addressables.Dispose();
    for (const char* variant :
         {"PopupProvider.Main.asset", "WindowProvider.Main.asset", "World.Main.asset", "Sprites.Main.asset",
          "EntityUIViewProvider.Main.asset", "EmitterSettings.Main.asset"}) {
        EXPECT_EQ(Loader().ReferenceCount(variant), 0u) << variant;
    }
    EXPECT_EQ(Loader().ReferenceCount("PopupsBundle.asset"), 1u);
    EXPECT_EQ(addressables.PopupProvider(), nullptr);
}

}  // namespace
}  // namespace tobrins::common
