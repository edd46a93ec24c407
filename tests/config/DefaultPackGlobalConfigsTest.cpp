/*
 * Runs the start-up's config loading on the content directory of the source tree and checks that
 * it logs no warning and leaves every checked config filled. The fixture constructs the services
 * from one another and makes its own loader the current one for as long as it lives. The test
 * initializes the addressables and the versions first, then the application configs, the balance
 * versions, the global configs and the AB tests, and reads the results only after the last step.
 */
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "GlobalContainersSupport.h"
#include "ads/CampaignsService.h"
#include "config/FirebaseRemoteConfigContainer.h"
#include "platform/assets/AssetLoader.h"
#include "platform/log/LogLevel.h"
#include "state/AbTestService.h"
#include "state/AddressablesConfigsService.h"
#include "state/AddressablesService.h"
#include "state/BalanceVersionService.h"
#include "state/ConfigGroupProvider.h"
#include "state/GlobalAddressablesPack.h"
#include "state/GlobalAppConfigsContainer.h"
#include "state/GlobalConfigContainer.h"

namespace tobrins::config {
namespace {

using platform::assets::AssetLoader;
using platform::log::LogLevel;

// The start-up's config steps, in their order, on the content pack of the source tree and a
// player's first start.
class DefaultPackGlobalConfigsTest : public test_support::GlobalRecordsFixture {
protected:
    // The body runs after all members are constructed, so the loader becomes current only then;
    // the pack below is read through loader_ itself.
    DefaultPackGlobalConfigsTest() { AssetLoader::SetCurrent(&loader_); }
    ~DefaultPackGlobalConfigsTest() override {
        // Members are destroyed after this body, so the addressables are disposed while the loader
        // still exists and is current. Clearing the pointer afterwards keeps it from outliving
        // loader_.
        addressables_.Dispose();
        AssetLoader::SetCurrent(nullptr);
    }

    // Takes the task by value, which gives a temporary returned by an Initialize call a name and
    // keeps it alive until Await returns.
    template <typename T>
    void Run(platform::task::Task<T> task) {
        Await(task);
    }

    // Members are constructed in the order of declaration, and the initializers below rely on it:
    // the loader must come before the addressables, which read their pack through it, and a
    // service must come before those that receive it.
    AssetLoader loader_{std::filesystem::path(TOBRINS_SOURCE_DIR) / "content"};
    state::AddressablesConfigsService versions_;
    state::AddressablesService addressables_{
        loader_.ReadAsset<state::GlobalAddressablesPack>(state::GlobalAddressablesPack::Key), versions_};
    state::GlobalAppConfigsContainer appConfigs_{addressables_};
    state::ConfigGroupProvider groups_{Global(), appConfigs_};
    state::GlobalConfigContainer globalConfigs_{addressables_, Global(), groups_};
    state::BalanceVersionService balanceVersions_{versions_, Global(), saver_, appConfigs_};
    FirebaseRemoteConfigContainer remoteConfig_;
    ads::CampaignsService campaigns_{globalConfigs_, Global(), remoteConfig_};
    state::AbTestService abTests_{appConfigs_, Global(), campaigns_, remoteConfig_};
};

TEST_F(DefaultPackGlobalConfigsTest, TheApplicationAndGlobalConfigsLoadWithoutAnError) {
    Run(addressables_.Initialize());
    Run(versions_.Initialize());
    // Drops what construction and the two steps above logged, so the level check below covers only
    // the four steps that follow.
    log_.Clear();
    int appLoads = 0;
    int globalLoads = 0;
    // Both subscriptions must exist before the loads run, or the counters would miss the
    // notifications they expect exactly once.
    const auto appLoaded =
        appConfigs_.OnInitialized().Subscribe([&](const platform::reactive::Unit&) { ++appLoads; });
    const auto globalLoaded =
        globalConfigs_.OnInitialized().Subscribe([&](const platform::reactive::Unit&) { ++globalLoads; });

    Run(appConfigs_.Initialize(nullptr));
    Run(balanceVersions_.Initialize(nullptr));
    Run(globalConfigs_.Reload());
    Run(abTests_.Initialize(nullptr));

    // Levels are ordered, so a warning and anything above it fails. EXPECT lets the loop go on and
    // print each offending message.
    for (const platform::log::LogMessage& message : log_.Messages()) {
        EXPECT_LT(message.level, LogLevel::Warning) << message.text;
    }
    EXPECT_EQ(appLoads, 1);
    EXPECT_EQ(globalLoads, 1);
    ASSERT_NE(appConfigs_.App(), nullptr);
    ASSERT_NE(appConfigs_.Events(), nullptr);
    ASSERT_NE(appConfigs_.IAP(), nullptr);
    EXPECT_FALSE(appConfigs_.IAP()->AllProducts.empty());
    ASSERT_NE(appConfigs_.EventRatingParams(), nullptr);
    ASSERT_NE(appConfigs_.AbTestConfigs(), nullptr);
    for (const auto& [key, test] : *appConfigs_.AbTestConfigs()) {
        EXPECT_FALSE(test.GroupDistribution.empty()) << key;
    }

    // The pack's newest version, at or above every version the game compares against.
    ASSERT_NE(appConfigs_.BalanceVersionConfig(), nullptr);
    const std::string latest = versions_.Latest();
    EXPECT_EQ(appConfigs_.BalanceVersionConfig()->CurrentVersion, latest);
    // Compared as parsed versions, not as text: as text, "2.4.0" would sort above "2.38.0".
    EXPECT_GE(*common::Version::TryParse(latest), *common::Version::TryParse("2.38.0"));
    const auto& record = Global().BalanceVersionData().ReadOnly();
    EXPECT_EQ(record.CurrentMainBalanceVersion.CurrentVersion, latest);
    EXPECT_EQ(record.CurrentEventBalanceVersion.CurrentVersion, latest);

    EXPECT_FALSE(globalConfigs_.RareItemsConfig().empty());
    EXPECT_FALSE(globalConfigs_.LegendaryItemsConfig().empty());
    EXPECT_FALSE(globalConfigs_.ConesConfig().Lines.empty());
    EXPECT_TRUE(globalConfigs_.PiggyBankConfigs().contains(AbTestGroup::A));
    EXPECT_FALSE(globalConfigs_.Parameters().Empty());
    EXPECT_FALSE(globalConfigs_.EventCardDropChances().empty());
    EXPECT_FALSE(globalConfigs_.DailyTaskCollectionConfig().empty());
    EXPECT_GT(globalConfigs_.ItemsAndMagicConfig().MagicLevelUnlockLevel, 0);

    // Every AB test of the pack has given the player a group.
    for (const auto& [key, test] : *appConfigs_.AbTestConfigs()) {
        EXPECT_TRUE(Global().AbTestData().ReadOnly().Tests().contains(test.Id)) << key;
    }
}

}  // namespace
}  // namespace tobrins::config
