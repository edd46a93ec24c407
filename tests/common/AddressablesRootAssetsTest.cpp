/*
 * Runs the asset services frame by frame, first on small packs built in the test and last on the
 * content directory of the source tree. The fixture installs preferences and a device as the
 * current ones and clears the shared Locale. A test then makes a loader current, starts a
 * service's Initialize task and pumps frames until it completes. Failed loads are expected to show
 * up as a null Pack() and an error in the log, so the captured log is checked as closely as the
 * returned objects.
 */
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "common/AddressablesLocalizationService.h"
#include "common/AddressablesManagementService.h"
#include "common/AddressablesTestPack.h"
#include "common/Locale.h"
#include "platform/assets/AssetLoader.h"
#include "platform/assets/LocalContentDelivery.h"
#include "platform/assets/TestContentPack.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/Preferences.h"
#include "platform/device/TemporaryDirectory.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/task/FrameLoopFixture.h"
#include "server/ConnectionChecker.h"
#include "state/AddressablesConfigsService.h"
#include "state/AddressablesService.h"

namespace tobrins::common {
namespace {

using platform::assets::AssetLoader;
using platform::assets::test_support::TestContentPack;
using platform::log::LogLevel;
using platform::log::ScopedLogCapture;

// Keeps the static state (Preferences, DeviceInfo, Locale) private to one test: it is set up in
// the constructor and undone in the destructor.
class AddressablesRootAssetsTest : public platform::task::FrameLoopFixture {
protected:
    AddressablesRootAssetsTest() {
        // Members are fully built before the constructor body runs, so their addresses can be
        // published here.
        platform::device::Preferences::SetCurrent(&preferences);
        platform::device::DeviceInfo::SetCurrent(&device);
        Locale::ClearInstance();
    }
    ~AddressablesRootAssetsTest() override {
        // The destructor body runs before the members are destroyed, so the current pointers are
        // already null when preferences and device go away.
        Locale::ClearInstance();
        platform::device::DeviceInfo::SetCurrent(nullptr);
        platform::device::Preferences::SetCurrent(nullptr);
    }

    // Pumps at most 50 frames, so a task that never completes fails the test instead of hanging
    // it. A failed ASSERT returns from this helper only; the calling test carries on with its next
    // line. The task's result is dropped, so tests look at the service itself.
    template <typename T>
    void Finish(platform::task::Task<T>& task) {
        for (int frame = 0; frame < 50 && !task.IsCompleted(); ++frame) {
            RunFrame();
        }
        ASSERT_TRUE(task.IsCompleted());
        task.GetResult();
    }

    // Declaration order matters: the preferences path is taken from directory and device receives
    // the address of preferences. Destruction runs in reverse, so the directory outlives both.
    platform::device::test_support::TemporaryDirectory directory;
    platform::device::Preferences preferences{directory.Path() / "preferences.json"};
    platform::device::DeviceInfo device{&preferences};
};

TEST_F(AddressablesRootAssetsTest, TheVersionPackIsLoadedAndAnsweredByVersion) {
    TestContentPack pack;
    testsupport::AddAddressablesAssets(pack);
    // The return value is not needed; the call comes before the services start because they load
    // through the current loader.
    pack.Loader();
    state::AddressablesConfigsService configs;
    // Capturing has to begin before Initialize, since the first message checked is the one that
    // announces the start.
    ScopedLogCapture log;
    auto initialize = configs.Initialize();
    Finish(initialize);
    ASSERT_NE(configs.Pack(), nullptr);
    EXPECT_TRUE(log.Contains("Addressables> AddressablesConfigsService initialization started"));
    EXPECT_TRUE(log.Contains("Addressables> Name: is ConfigsVersionsPack.asset valid? Result: true"));
    EXPECT_TRUE(log.Contains("Addressables> AddressablesConfigsService load config finished with time"));

    const state::FullVersionConfigProvider* provider = nullptr;
    ASSERT_TRUE(configs.TryGetVersionConfigs("2.0", provider));
    ASSERT_NE(provider, nullptr);
    EXPECT_EQ(provider->Name, "FullVersionConfigProvider_2.0");
    // provider still points at the 2.0 entry from the lookup above, so the null check after this
    // line proves that a miss clears the out parameter.
    EXPECT_FALSE(configs.TryGetVersionConfigs("3.0", provider));
    EXPECT_EQ(provider, nullptr);
}

// A root asset that cannot be had is logged with what went wrong; the service goes on without it.
TEST_F(AddressablesRootAssetsTest, AMissingRootAssetIsLoggedAndLeavesThePackEmpty) {
    TestContentPack pack;
    // Two different failures are set up: ConfigsVersionsPack.asset is absent from the pack, while
    // Localisation.asset exists but carries a string where the list KeyHashes is expected.
    pack.Add("Localisation.asset", "LocaleData", "{\"KeyHashes\": \"no list\"}");
    pack.Loader();
    state::AddressablesConfigsService configs;
    AddressablesLocalizationService localisation;
    ScopedLogCapture log;
    // Both tasks are started before either is waited for, so the failure of one must not keep the
    // other from completing.
    auto loadConfigs = configs.Initialize();
    auto loadTable = localisation.Initialize();
    Finish(loadConfigs);
    Finish(loadTable);
    EXPECT_EQ(configs.Pack(), nullptr);
    EXPECT_EQ(localisation.Pack(), nullptr);
    EXPECT_TRUE(log.Contains("Addressables> Name: is ConfigsVersionsPack.asset valid? Result: false"));
    // The whole message is matched as one run of text: key, full exception type, exception
    // message, catalogue name and the stack trace placeholder. Rewording any of these in the
    // service or the loader breaks this check.
    EXPECT_TRUE(
        log.Contains("Addressables> Cannot get \"ConfigsVersionsPack.asset\" in assets with Exception Type: "
                     "tobrins::platform::assets::InvalidKeyError. Exception Message: No asset with the key "
                     "\"ConfigsVersionsPack.asset\" is in the catalogue test-pack. Exception StackTrace: No "
                     "stack trace available",
                     LogLevel::Error));
    EXPECT_TRUE(log.Contains("Cannot get \"Localisation.asset\" in assets with", LogLevel::Error));
    EXPECT_TRUE(log.Contains("has no list \"KeyHashes\"", LogLevel::Error));
    // The closing message is logged even though the load failed.
    EXPECT_TRUE(log.Contains("AddressablesLocalizationService load config finished"));
    // The fixture cleared the instance, so null here means that the broken table was not installed
    // as the current one.
    EXPECT_EQ(Locale::Instance(), nullptr);
    // A failed load must not leave a reference to the asset behind.
    EXPECT_EQ(AssetLoader::Current().ReferenceCount("Localisation.asset"), 0u);
}

TEST_F(AddressablesRootAssetsTest, TheContentsStringTableReplacesTheCurrentOne) {
    TestContentPack pack;
    // The header row names the languages and each further row starts with its key, so Greeting is
    // "Hello" under en, the value expected at the end.
    pack.Add("Localisation.asset", "LocaleData", "key;en;ru\nGreeting;Hello;Привет\n", {},
             "locale/Localisation.csv");
    pack.Loader();
    {
        // The block ends this capture before the service starts, so it covers nothing but the
        // setup of the empty table.
        const ScopedLogCapture quiet;  // an empty table complains that it has no language
        Locale::Init(LocaleData{});
    }
    // Kept for its address alone: after the service has run it is compared with the new instance,
    // not dereferenced.
    const Locale* builtIn = Locale::Instance();
    AddressablesLocalizationService localisation;
    auto initialize = localisation.Initialize();
    Finish(initialize);
    ASSERT_NE(localisation.Pack(), nullptr);
    EXPECT_EQ(localisation.Pack()->Name, "Localisation");
    ASSERT_NE(Locale::Instance(), nullptr);
    EXPECT_NE(Locale::Instance(), builtIn);
    EXPECT_EQ(Locale::Instance()->GetLocale("Greeting"), "Hello");
}

// The default content pack of the source tree starts the asset services without a single error.
TEST_F(AddressablesRootAssetsTest, TheDefaultContentPackLoadsCompletely) {
    const std::filesystem::path root = std::filesystem::path(TOBRINS_SOURCE_DIR) / "content";
    AssetLoader loader(root);
    // This test uses its own loader instead of a TestContentPack, so it has to install it by hand,
    // before the services that load through it.
    AssetLoader::SetCurrent(&loader);
    // Opened ahead of every service, so the zero counts further down cover their construction as
    // well as their loading.
    ScopedLogCapture log;

    server::ConnectionChecker connection;
    platform::assets::LocalContentDelivery delivery(loader);
    AddressablesManagementService management(connection, delivery, root / "build");
    EXPECT_FALSE(management.IsRemoteUpdateEnabledByBuild());
    auto check = management.Initialize(false);
    Finish(check);

    state::AddressablesConfigsService configs;
    AddressablesLocalizationService localisation;
    // configs is handed over before it has loaded anything. Its own Initialize runs further down,
    // ahead of LoadConfigsForEvent, which asks for a version.
    state::AddressablesService addressables(
        loader.ReadAsset<state::GlobalAddressablesPack>(state::GlobalAddressablesPack::Key), configs);
    auto initialize = addressables.Initialize();
    Finish(initialize);
    auto loadConfigs = configs.Initialize();
    Finish(loadConfigs);
    auto loadTable = localisation.Initialize();
    Finish(loadTable);
    auto bundles = addressables.LoadBundles();
    Finish(bundles);
    auto eventConfigs = addressables.LoadConfigsForEvent(common::EventType::Desert, "1.0", "1.0");
    Finish(eventConfigs);

    EXPECT_NE(addressables.PopupProvider(), nullptr);
    EXPECT_NE(addressables.WindowProvider(), nullptr);
    EXPECT_NE(addressables.EntityWorldView(), nullptr);
    EXPECT_NE(addressables.EntityUIView(), nullptr);
    EXPECT_NE(addressables.EmitterSettings(), nullptr);
    EXPECT_NE(addressables.MiniGamePack(), nullptr);
    EXPECT_NE(addressables.UIViewTemplates(), nullptr);
    EXPECT_NE(addressables.PromotionViews(), nullptr);
    EXPECT_NE(addressables.AudioSettings(), nullptr);
    EXPECT_NE(addressables.GlobalAppConfigs(), nullptr);
    EXPECT_NE(addressables.MainEventGlobalConfig(), nullptr);
    EXPECT_NE(addressables.EventGlobalConfig(), nullptr);
    // An ASSERT, because the loop below dereferences the provider.
    ASSERT_NE(addressables.SpriteProvider(), nullptr);
    // The keys include dots, hyphens and a space, which must survive unchanged from the content to
    // the lookup.
    for (const char* icon :
         {"resource_coin", "game.header-panel.icon.potion 1", "card_rarity_resource_icon_epic"}) {
        EXPECT_TRUE(addressables.SpriteProvider()->GetSpriteByKey(icon).has_value()) << icon;
    }
    ASSERT_NE(configs.Pack(), nullptr);
    const state::FullVersionConfigProvider* version = nullptr;
    EXPECT_TRUE(configs.TryGetVersionConfigs("1.0", version));
    ASSERT_NE(Locale::Instance(), nullptr);
    // Up to this point warnings count as failures too; after the switch to Desert the test checks
    // errors only.
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);

    // Every asset of the catalogue loads as the type it is listed with.
    addressables.SetCurrentEventType(common::EventType::Desert);
    // Bundles are loaded a second time because the event type has changed. The same key,
    // resource_coin, must now lead to resource_coin_event.png.
    auto desert = addressables.LoadBundles();
    Finish(desert);
    EXPECT_EQ(addressables.SpriteProvider()->GetSpriteByKey("resource_coin")->key, "resource_coin_event.png");
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    // The service is disposed while its loader is still current; only then is the loader
    // uninstalled.
    addressables.Dispose();
    AssetLoader::SetCurrent(nullptr);
}

}  // namespace
}  // namespace tobrins::common
