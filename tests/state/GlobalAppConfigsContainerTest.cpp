/*
 * Loads six configs through a real addressables service over a small content pack and checks what
 * the container shows after a first load, a failed reload and two overlapping loads. The fixture
 * adds the text assets and a provider asset naming them, starts the service and builds the
 * container on it. Each test then starts load tasks and runs frames until they complete, rewriting
 * files on the way to change what the next load finds. A subscription made before the first load
 * counts the announcements, which tells a load that took effect from one that failed or still
 * waits.
 */
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "config/GlobalContainersSupport.h"
#include "config/IServerRemoteConfigContainer.h"
#include "platform/assets/TestContentPack.h"
#include "platform/log/LogLevel.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/task/FrameLoopFixture.h"
#include "state/AddressablesConfigsService.h"
#include "state/AddressablesService.h"
#include "state/GlobalAddressablesPack.h"
#include "state/GlobalAppConfigsContainer.h"

namespace tobrins::config {
namespace {

using platform::assets::test_support::TestContentPack;
using platform::log::LogLevel;
using platform::task::Task;

// The application config of the content pack with another frame rate: the config requires most of
// its keys.
std::string AppText(int targetFps) {
    // The rate is swapped as plain text, so the content file has to hold the key with exactly this
    // spacing and the value 60. AppText(45) then gives the same document with "targetFps": 45.
    std::string app = test_support::ContentConfigText("app/AppConfig.json");
    const std::string key = "\"targetFps\": 60";
    const auto at = app.find(key);
    EXPECT_NE(at, std::string::npos);
    // The expectation above doesn't end the function, and replace at npos would throw
    // std::out_of_range, so a missing key returns the text unchanged.
    return at == std::string::npos
               ? app
               : app.replace(at, key.size(), "\"targetFps\": " + std::to_string(targetFps));
}

// The blank before the comma and the mixed case of testedConfigs matter: the first test expects
// the list to come out trimmed and in capitals, as CONES and EVENTCHESTS.
constexpr const char* AbTests = R"({"cones_test": {"id": "cones_test", "groups": "A:30,B:70",
                                                   "testedConfigs": "cones , eventChests"}})";

class GlobalAppConfigsContainerTest : public platform::task::FrameLoopFixture {
protected:
    GlobalAppConfigsContainerTest() {
        pack_.Add("app.json", "TextAsset", AppText(30))
            .Add("events.json", "TextAsset", "{}")
            .Add("iap.json", "TextAsset", R"({"allProducts": {"gems": {"price": "0.99"}}})")
            .Add("abTests.json", "TextAsset", AbTests)
            .Add("balance.json", "TextAsset",
                 R"({"currentVersion": "1.3", "minimalAvailableVersion": "1.2"})")
            .Add("rating.json", "TextAsset", R"({"delayToStartFormRating": 60})")
            .Add("Provider.asset", "GlobalAppConfigsProvider",
                 R"({"AppConfigTextAsset": "app.json", "EventsConfigTextAsset": "events.json",
                     "IAPConfigTextAsset": "iap.json", "AbTestConfigTextAsset": "abTests.json",
                     "BalanceVersionConfig": "balance.json", "EventRatingParamsTextAsset": "rating.json"})");
        pack_.Loader();
        auto pack = std::make_shared<state::GlobalAddressablesPack>();
        pack->GlobalAppConfigsProvider =
            state::GlobalAddressablesPack::Reference<state::GlobalAppConfigsProvider>("Provider.asset");
        addressables_ = std::make_unique<state::AddressablesService>(pack, versions_);
        {
            // The capture ends with this block, so it doesn't swallow what the container logs
            // later.
            const platform::log::ScopedLogCapture quiet;  // the pack has nothing else
            auto initialize = addressables_->Initialize();
            Await(initialize);
        }
        container_ = std::make_unique<state::GlobalAppConfigsContainer>(*addressables_);
        // Subscribed before any load starts, so the first announcement is counted too.
        loaded_ =
            container_->OnInitialized().Subscribe([this](const platform::reactive::Unit&) { ++loads_; });
    }
    ~GlobalAppConfigsContainerTest() override {
        // The container is built on the service and has to go before Dispose is called on it. Left
        // to the member order, it would be destroyed only after this body.
        container_.reset();
        addressables_->Dispose();
    }

    template <typename T>
    void Await(Task<T>& task) {
        // Tasks advance only as frames run. The limit of 50 turns a task that never ends into a
        // failure instead of a hang, and a completed task costs no frame.
        for (int frame = 0; frame < 50 && !task.IsCompleted(); ++frame) {
            RunFrame();
        }
        ASSERT_TRUE(task.IsCompleted());
        // Rethrows the error of a failed load, so a test that expects a failure can't use this
        // helper.
        task.GetResult();
    }

    // Each member is built on ones above it, and the reverse order of destruction keeps those
    // alive for long enough.
    TestContentPack pack_;
    state::AddressablesConfigsService versions_;
    std::unique_ptr<state::AddressablesService> addressables_;
    std::unique_ptr<state::GlobalAppConfigsContainer> container_;
    int loads_ = 0;
    platform::reactive::Disposable loaded_;
};

TEST_F(GlobalAppConfigsContainerTest, LoadsTheSixConfigsAndAnnouncesOnce) {
    auto initialize = container_->Initialize(nullptr);
    Await(initialize);
    EXPECT_EQ(loads_, 1);
    ASSERT_NE(container_->App(), nullptr);
    EXPECT_EQ(container_->App()->TargetFps, 30);
    ASSERT_NE(container_->Events(), nullptr);
    ASSERT_NE(container_->IAP(), nullptr);
    EXPECT_EQ(container_->IAP()->AllProducts.at("gems").Price, "0.99");
    ASSERT_NE(container_->BalanceVersionConfig(), nullptr);
    EXPECT_EQ(container_->BalanceVersionConfig()->CurrentVersion, "1.3");
    EXPECT_EQ(container_->BalanceVersionConfig()->MinimalAvailableVersion, "1.2");
    // The balance document has no such key, so this is the default.
    EXPECT_FALSE(container_->BalanceVersionConfig()->ForceUpdate);
    ASSERT_NE(container_->EventRatingParams(), nullptr);
    // The AB tests are ready to use as soon as they can be seen.
    ASSERT_NE(container_->AbTestConfigs(), nullptr);
    const ABTestConfig& test = container_->AbTestConfigs()->at("cones_test");
    EXPECT_EQ(test.GroupDistribution.size(), 2u);
    EXPECT_EQ(test.TestedConfigs, (std::vector<std::string>{"CONES", "EVENTCHESTS"}));
}

TEST_F(GlobalAppConfigsContainerTest, AFailedLoadKeepsAllSixConfigsOfTheLoadBefore) {
    auto initialize = container_->Initialize(nullptr);
    Await(initialize);
    // Holding the old config keeps its address taken, so the pointer comparison after the failed
    // reload can't match a new object by chance.
    const std::shared_ptr<AppConfig> app = container_->App();

    // The application config changes together with the broken rating document. If configs were
    // swapped in one by one, the rate would show 45 after the failure.
    pack_.WriteFile("assets/app.json", AppText(45));
    pack_.WriteFile("assets/rating.json", R"({"delayToStartFormRating": )");
    platform::log::ScopedLogCapture log;
    auto failing = container_->Reload();
    // The frames are run by hand because Await would rethrow the failure before it could be
    // checked.
    for (int frame = 0; frame < 50 && !failing.IsCompleted(); ++frame) {
        RunFrame();
    }
    ASSERT_TRUE(failing.IsCompleted());
    EXPECT_THROW(failing.GetResult(), std::exception);
    EXPECT_EQ(container_->App(), app);
    EXPECT_EQ(container_->App()->TargetFps, 30);
    EXPECT_EQ(loads_, 1);
    EXPECT_TRUE(log.Contains("the ones loaded before stay in use", LogLevel::Error));

    // An empty object is enough for the rating config. The app.json written above is still in
    // place, so this load brings 45.
    pack_.WriteFile("assets/rating.json", "{}");
    auto repaired = container_->Reload();
    Await(repaired);
    EXPECT_EQ(container_->App()->TargetFps, 45);
    EXPECT_EQ(loads_, 2);
}

TEST_F(GlobalAppConfigsContainerTest, ALoadAskedForDuringAnotherStartsWhenItEnds) {
    auto first = container_->Initialize(nullptr);
    // Asked for while the first load is still running; the task is returned at once but has to
    // wait its turn.
    auto second = container_->Reload();
    Await(first);
    // Files are read a frame after a load starts: only a load that waited for the first sees this.
    pack_.WriteFile("assets/app.json", AppText(45));
    EXPECT_EQ(container_->App()->TargetFps, 30);
    EXPECT_FALSE(second.IsCompleted());
    Await(second);
    EXPECT_EQ(container_->App()->TargetFps, 45);
    // One announcement for each of the two loads: the waiting one isn't merged into the first.
    EXPECT_EQ(loads_, 2);
}

}  // namespace
}  // namespace tobrins::config
