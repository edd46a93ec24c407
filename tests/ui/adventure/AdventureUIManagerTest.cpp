#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AdventureMapFakes.h"
#include "adventure/AdventureLevelData.h"
#include "adventure/AdventureLevelDataController.h"
#include "adventure/AdventureLogicManager.h"
#include "adventure/AdventurePremiumPassManager.h"
#include "adventure/AdventureResourceProvider.h"
#include "adventure/IAdventureMapSource.h"
#include "adventure/IAdventureProgressProvider.h"
#include "adventure/IAdventureZoneInfoProvider.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/Button.h"
#include "ui/MemoryRecordProxy.h"
#include "ui/WidgetsFixture.h"
#include "ui/adventure/AdventureUIManager.h"
#include "ui/popup/adventure/AdventurePopupControllerFactory.h"
#include "ui/window/WindowController.h"
#include "ui/window/WindowControllerFactory.h"
#include "ui/window/adventure/AdventureHudComponentWindow.h"
#include "ui/window/adventure/AdventureRegionButtonComponent.h"
#include "userdata/CompassResource.h"
#include "userdata/IAnrSupervisor.h"
#include "userdata/ICompassResourceProvider.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::ui::adventure {
namespace {

namespace adv = tobrins::adventure;
using tobrins::common::AdventureVisualTypes;
using window::adventure::AdventureHudComponentWindow;

class ManagerCompasses final : public userdata::ICompassResourceProvider {
public:
    // Returns the same record on each call, so a value a test puts in proxy is what the manager's
    // side reads.
    userdata::IUserDataProxy<userdata::CompassResource>& CompassResource() override { return proxy; }
    testsupport::MemoryRecordProxy<userdata::CompassResource> proxy;
};

// Opens zones when the test says so.
class OpeningLogic final : public adv::AdventureLogicManager {
public:
    // Only sends the notification on the inherited stream. TwoZones goes on answering that zone 2
    // is locked, so a lock that disappears after this call was removed by the event and not by
    // reading the zones again.
    void OpenZone(std::int32_t zone) { zoneUnlocked_.OnNext(zone); }
};

class NoPasses final : public adv::AdventurePremiumPassManager {};

// Fixed answers: zone 1 is unlocked and zone 2 locked, which gives a test one button to pick and
// one to open. The unlock value and the visual type are the same for any zone number, even one
// that is not in the map.
class TwoZones final : public adv::IAdventureZoneInfoProvider {
public:
    std::optional<std::uint64_t> GetZoneUnlockValue(std::int32_t) const override { return 0; }
    AdventureVisualTypes GetVisualType(std::int32_t) const override { return AdventureVisualTypes::Maya; }
    platform::json::OrderedMap<std::int32_t, adv::AdventureZoneInfo> GetZonesInfo() const override {
        platform::json::OrderedMap<std::int32_t, adv::AdventureZoneInfo> zones;
        zones.insert_or_assign(
            1, adv::AdventureZoneInfo{adv::AdventureEntityState::Unlocked, AdventureVisualTypes::Maya});
        zones.insert_or_assign(
            2, adv::AdventureZoneInfo{adv::AdventureEntityState::Locked, AdventureVisualTypes::Maya});
        return zones;
    }
};

class AdventureUIManagerTest : public testsupport::WidgetsTest {
protected:
    AdventureUIManagerTest() {
        // The view has to be registered before a manager opens the HUD, because windows_ looks its
        // templates up through TemplateOf.
        templates_.Register(std::string(AdventureHudComponentWindow::TemplateKey),
                            &AdventureHudComponentWindow::Build);
        Table<AdventureHudComponentWindow>();
        auto resources = std::make_shared<adv::AdventureResourceProvider>();
        // The list is sized while the provider is still mutable; resources_ then holds it as a
        // pointer to const.
        resources->VisualContainers.resize(1);
        resources_ = resources;
        windows_.Initialize();
    }
    // Closes down the windows while the factory, the services and the other members they were
    // given still exist.
    ~AdventureUIManagerTest() override { windows_.Dispose(); }

    std::unique_ptr<AdventureUIManager> Build() {
        // The services hold references to fixture members and a lambda that captures this, so the
        // manager must not outlive the fixture. Each test keeps it in a local variable, which is
        // gone before the fixture is torn down.
        auto manager = std::make_unique<AdventureUIManager>(
            AdventureUIManager::Services{windows_, compasses_, popupFactory_, passes_, logic_, levels_,
                                         zones_, [this] { return resources_; }});
        // Both streams are subscribed before the caller runs Initialize(), so nothing reported
        // from then on is missed.
        manager->CloseStream().Subscribe([this] { ++closes_; }).AddTo(subscriptions_);
        manager->RegionSelectedStream()
            .Subscribe([this](std::int32_t zone) { selected_.push_back(zone); })
            .AddTo(subscriptions_);
        return manager;
    }

    window::WindowControllerFactory windowFactory_;
    // Members are built in the order they are declared: windowFactory_ has to stay above windows_,
    // and maps_, anr_, saver_ and progress_ above levels_, because the later ones take the earlier
    // ones in their constructors.
    window::WindowController windows_{
        roots_, blocker_, [this](std::string_view type) { return TemplateOf(type); }, windowFactory_};
    ManagerCompasses compasses_;
    popup::adventure::AdventurePopupControllerFactory popupFactory_;
    NoPasses passes_;
    OpeningLogic logic_;
    test_support::NoAuthoredMaps maps_;
    test_support::MemoryProgress progress_;
    test_support::QuietAnr anr_;
    userdata::UserDataSaver saver_{anr_};
    adv::AdventureLevelDataController levels_{maps_, saver_, progress_};
    TwoZones zones_;
    std::shared_ptr<const adv::AdventureResourceProvider> resources_;
    platform::reactive::CompositeDisposable subscriptions_;
    int closes_ = 0;
    std::vector<std::int32_t> selected_;
};

TEST_F(AdventureUIManagerTest, TheHudOpensWiredAndItsCloseZonePicksAndOpenedZonesReachTheMode) {
    auto manager = Build();
    manager->Initialize();
    FinishAnimations();
    AdventureHudComponentWindow* hud = manager->HudWindow();
    // ASSERT stops the test on a missing HUD, since the lines below dereference it.
    ASSERT_NE(hud, nullptr);
    auto* zones = hud->GetZonesScrollController();
    ASSERT_NE(zones->ButtonOf(2), nullptr);
    EXPECT_TRUE(zones->ButtonOf(2)->IsLockShown());

    logic_.OpenZone(2);
    EXPECT_FALSE(zones->ButtonOf(2)->IsLockShown());
    // Comparing the whole vector also catches a pick that is reported twice or with another zone's
    // number.
    zones->ButtonOf(1)->Button()->Press();
    EXPECT_EQ(selected_, std::vector<std::int32_t>{1});

    EXPECT_TRUE(hud->ExitButton()->Press());
    // The close is checked after its animation: it must be reported exactly once, and the manager
    // must have let go of the window.
    FinishAnimations();
    EXPECT_EQ(closes_, 1);
    EXPECT_EQ(manager->HudWindow(), nullptr);
}

TEST_F(AdventureUIManagerTest, AfterDisposeTheHudsCloseIsNoLongerReported) {
    auto manager = Build();
    manager->Initialize();
    FinishAnimations();
    AdventureHudComponentWindow* hud = manager->HudWindow();
    ASSERT_NE(hud, nullptr);
    // The HUD pointer is taken before Dispose() because the test still presses its button
    // afterwards. The result of that press is not checked; what matters is that closes_ stays at
    // 0.
    manager->Dispose();
    hud->ExitButton()->Press();
    FinishAnimations();
    EXPECT_EQ(closes_, 0);
}

}  // namespace
}  // namespace tobrins::ui::adventure
