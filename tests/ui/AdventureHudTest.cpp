/*
 * Builds the adventure HUD window on a test canvas and feeds it from scripted managers. Open
 * creates the window and initialises it with the fixture's members; a test then changes a scripted
 * object, sends a signal where one is needed, and reads the widgets or a counter. Sources that the
 * HUD has no business reading throw when touched. The popups are replaced in the factory by
 * versions that count how often they are shown.
 */
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "adventure/AdventureLevelDataController.h"
#include "adventure/AdventureLogicManager.h"
#include "adventure/AdventurePremiumPassManager.h"
#include "adventure/AdventureResourceProvider.h"
#include "adventure/IAdventureMapSource.h"
#include "adventure/IAdventureProgressProvider.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "ui/MemoryRecordProxy.h"
#include "ui/WidgetsFixture.h"
#include "ui/popup/adventure/AdventureCompassInfoPopupController.h"
#include "ui/popup/adventure/AdventurePopupControllerFactory.h"
#include "ui/popup/adventure/AdventurePremiumPassPopupController.h"
#include "ui/window/WindowCloseReason.h"
#include "ui/window/adventure/AdventureHudBottomPanel.h"
#include "ui/window/adventure/AdventureHudComponentWindow.h"
#include "ui/window/adventure/AdventureHudPremiumPassPanel.h"
#include "ui/window/adventure/AdventureRegionButtonComponent.h"
#include "ui/window/adventure/ZonesScrollController.h"
#include "userdata/CompassResource.h"
#include "userdata/IAnrSupervisor.h"
#include "userdata/ICompassResourceProvider.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::ui::window::adventure {
namespace {

using tobrins::adventure::AdventureEntityState;
using tobrins::adventure::AdventureZoneInfo;
using tobrins::common::AdventureVisualTypes;

// The proxy is public so that a test can write the very record the window reads.
class MemoryCompasses final : public userdata::ICompassResourceProvider {
public:
    userdata::IUserDataProxy<userdata::CompassResource>& CompassResource() override { return proxy; }
    testsupport::MemoryRecordProxy<userdata::CompassResource> proxy;
};

// The HUD only reads the map the controller holds; it never initialises it.
class NoAuthoredMaps final : public tobrins::adventure::IAdventureMapSource {
public:
    platform::task::Task<tobrins::adventure::AdventureLevelData> LoadAdventureLevelData(bool) const override {
        throw std::logic_error("the HUD loads no map");
    }
};

class NoProgress final : public tobrins::adventure::IAdventureProgressProvider {
public:
    userdata::IUserDataProxy<tobrins::adventure::AdventureProgressData>& AdventureProgress() override {
        // Throwing makes an unexpected read visible, where an empty result could pass unnoticed.
        throw std::logic_error("the HUD reads no progress");
    }
};

// Needed because UserDataSaver is constructed with a supervisor; it reports no trouble and its
// pauses do nothing.
class QuietAnr final : public userdata::IAnrSupervisor {
public:
    bool HadAnrRecently() const override { return false; }
    void PauseANRSupervisor() override {}
    void ResumeANRSupervisor() override {}
};

// Keeps the base manager's streams and lets a test push values into them; of its actions, claiming
// alone is replaced, by a counter.
class ScriptedLogic final : public tobrins::adventure::AdventureLogicManager {
public:
    platform::task::Task<> ClaimPremiumEntities() override {
        ++claims;
        // Makes the function a coroutine whose task has nothing to wait for.
        co_return;
    }
    void SetClaimInProgress(bool value) { isEntityClaimInProgress_.SetValue(value); }
    // Announces a change without carrying data; the HUD then asks the pass manager for the panel's
    // data again.
    void ChangeData() { dataChanged_.OnNext(platform::reactive::Unit{}); }

    int claims = 0;
};

// Changing panel alone does not reach an open window. ChangeData has to follow.
class ScriptedPasses final : public tobrins::adventure::AdventurePremiumPassManager {
public:
    AdventureHudPremiumPassPanel::ViewData GetPremiumPassPanelViewData() const override { return panel; }
    AdventureHudPremiumPassPanel::ViewData panel;
};

class CountingPremiumPopup final : public popup::adventure::AdventurePremiumPassPopupController {
public:
    // Counts into an int of the fixture, because the factory creates the popup on demand and the
    // test holds no pointer to it.
    explicit CountingPremiumPopup(int& shown) : shown_(shown) {}
    platform::task::Task<> Show() override {
        ++shown_;
        co_return;
    }

private:
    int& shown_;
};

class CountingCompassPopup final : public popup::adventure::AdventureCompassInfoPopupController {
public:
    explicit CountingCompassPopup(int& shown) : shown_(shown) {}
    platform::task::Task<> Show() override {
        ++shown_;
        co_return;
    }

private:
    int& shown_;
};

class AdventureHudTest : public testsupport::WidgetsTest {
protected:
    using GameObject = platform::engine::GameObject;

    AdventureHudTest() {
        // Registered under the type the HUD asks for, so the window's own code runs unchanged and
        // receives the counting version.
        popups_.Register<popup::adventure::AdventurePremiumPassPopupController>(
            [this] { return std::make_shared<CountingPremiumPopup>(premiumShown_); });
        popups_.Register<popup::adventure::AdventureCompassInfoPopupController>(
            [this] { return std::make_shared<CountingCompassPopup>(compassInfoShown_); });
        auto provider = std::make_shared<tobrins::adventure::AdventureResourceProvider>();
        // Covers Maya and Vikings only. The zone list test relies on Japan having no entry.
        provider->VisualContainers.resize(2);
        provider->VisualContainers[0].VisualType = AdventureVisualTypes::Maya;
        provider->VisualContainers[0].RegionSprite = "region_maya";
        provider->VisualContainers[1].VisualType = AdventureVisualTypes::Vikings;
        provider->VisualContainers[1].RegionSprite = "region_vikings";
        provider_ = provider;
    }

    // The window belongs to an object under canvas_, so the returned reference is good as long as
    // that object lives. An empty zone map is accepted, and the tests that need no zones pass one.
    AdventureHudComponentWindow& Open(const AdventureZoneInfos& zones) {
        GameObject& root = canvas_->CreateChild("AdventureHud");
        AdventureHudComponentWindow::Build(root);
        // The frame passes between Build and Initialize, so the new objects have gone through an
        // update before the window receives its data.
        RunFrames(1);
        auto& window = *root.GetComponent<AdventureHudComponentWindow>();
        window.Initialize(compasses_, popups_, zones, provider_, passes_, logic_, levels_);
        return window;
    }

    // Turns the container's children into text in their order: a region button becomes its zone
    // index and anything else its object name, such as "Separator".
    static std::vector<std::string> ListOrder(const ZonesScrollController& zones) {
        std::vector<std::string> order;
        for (const GameObject* child : zones.Container()->Children()) {
            const auto* button = child->GetComponent<AdventureRegionButtonComponent>();
            order.push_back(button != nullptr ? std::to_string(button->ZoneIndex()) : child->Name());
        }
        return order;
    }

    MemoryCompasses compasses_;
    ScriptedLogic logic_;
    ScriptedPasses passes_;
    NoAuthoredMaps maps_;
    NoProgress progress_;
    QuietAnr anr_;
    userdata::UserDataSaver saver_{anr_};
    // Members are initialised in the order of declaration. maps_, saver_ and progress_ therefore
    // have to stand above this line, and anr_ above saver_.
    tobrins::adventure::AdventureLevelDataController levels_{maps_, saver_, progress_};
    popup::adventure::AdventurePopupControllerFactory popups_;
    std::shared_ptr<const tobrins::adventure::AdventureResourceProvider> provider_;
    int premiumShown_ = 0;
    int compassInfoShown_ = 0;
};

TEST_F(AdventureHudTest, TheZoneListShowsTheLastZoneFirstWithItsLocksAndPictures) {
    AdventureZoneInfos zones;
    // The three zones differ in lock state and in picture, so one list covers each combination the
    // rows below check.
    zones.insert_or_assign(0, AdventureZoneInfo{AdventureEntityState::Locked, AdventureVisualTypes::Maya});
    zones.insert_or_assign(
        1, AdventureZoneInfo{AdventureEntityState::PremiumLocked, AdventureVisualTypes::Vikings});
    zones.insert_or_assign(2, AdventureZoneInfo{AdventureEntityState::Unlocked, AdventureVisualTypes::Japan});
    auto& window = Open(zones);
    auto& list = *window.GetZonesScrollController();

    // Buttons run from the highest index down, with separators only between them: three zones give
    // two.
    EXPECT_EQ(ListOrder(list), (std::vector<std::string>{"2", "Separator", "1", "Separator", "0"}));
    struct Row {
        std::int32_t zone;
        bool lockShown;
        std::string sprite;
    };
    // PremiumLocked shows no lock; of these three states only Locked does. Zone 2 has no picture
    // for its visual type, so its sprite name stays empty and the miss is logged.
    for (const Row& row : {Row{0, true, "region_maya"}, Row{1, false, "region_vikings"}, Row{2, false, ""}}) {
        SCOPED_TRACE(row.zone);
        const auto* button = list.ButtonOf(row.zone);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->Owner().ActiveSelf());
        EXPECT_EQ(button->IsLockShown(), row.lockShown);
        EXPECT_EQ(SpriteAt(button->Owner(), "Image"), row.sprite);
    }
    EXPECT_TRUE(log_.Contains("Visual not found: 3"));

    list.UnlockZone(0);
    // There is no zone 9: unlocking an unknown index must pass without effect.
    list.UnlockZone(9);
    EXPECT_FALSE(list.ButtonOf(0)->IsLockShown());

    std::vector<std::int32_t> selected;
    // Kept in a variable so that the subscription lasts through the presses below.
    auto subscription =
        window.RegionSelectedStream().Subscribe([&](std::int32_t zone) { selected.push_back(zone); });
    // Lets a frame pass after the subscription, before the buttons are pressed.
    RunFrames(1);
    list.ButtonOf(1)->Button()->Press();
    list.ButtonOf(2)->Button()->Press();
    // The stream carries zone indices in the order of the presses. A premium-locked zone can be
    // selected like an unlocked one.
    EXPECT_EQ(selected, (std::vector<std::int32_t>{1, 2}));
}

TEST_F(AdventureHudTest, OneZoneHasNoSeparator) {
    AdventureZoneInfos zones;
    // The index is 4 on purpose of the check: the label comes from the map's key, not from the
    // position in the list.
    zones.insert_or_assign(4, AdventureZoneInfo{AdventureEntityState::Claimed, AdventureVisualTypes::Maya});
    auto& window = Open(zones);
    EXPECT_EQ(ListOrder(*window.GetZonesScrollController()), (std::vector<std::string>{"4"}));
}

TEST_F(AdventureHudTest, TheExitButtonWaitsForARunningClaim) {
    auto& window = Open({});
    std::vector<WindowCloseReason> closed;
    auto subscription =
        window.CloseStream().Subscribe([&](WindowCloseReason reason) { closed.push_back(reason); });

    logic_.SetClaimInProgress(true);
    // Press returns false while the button is blocked, so this checks the button itself as well as
    // the empty stream.
    EXPECT_FALSE(window.ExitButton()->Press());
    EXPECT_TRUE(closed.empty());

    logic_.SetClaimInProgress(false);
    EXPECT_TRUE(window.ExitButton()->Press());
    // One reason only: the press made during the claim is dropped and not delivered once the claim
    // ends.
    EXPECT_EQ(closed, (std::vector<WindowCloseReason>{WindowCloseReason::CloseButtonClick}));
}

TEST_F(AdventureHudTest, CompassesDriveTheCounterAndTheBottomPanel) {
    auto& window = Open({});
    auto& bottom = *window.BottomPanel();

    // Read straight after Open: the window shows the current amount without waiting for a first
    // change.
    EXPECT_EQ(Shown(window.Owner(), "CompassCounter"), "0");
    EXPECT_TRUE(bottom.Value().HasNoCompass);
    EXPECT_FALSE(bottom.Value().PremiumActive);
    EXPECT_EQ(bottom.Value().PremiumCount, 0);
    EXPECT_TRUE(bottom.Owner().ActiveSelf());
    EXPECT_TRUE(Active(bottom.Owner(), "NoCompass"));
    EXPECT_FALSE(
        bottom.Owner().FindChild("ClaimButton")->GetComponent<platform::ui::Button>()->Interactable());

    // Written through the proxy the window holds. The counter and the panel follow at once, with
    // no frame in between.
    compasses_.proxy.ReadWrite().IncrementWithRedraw(platform::numeric::BigInteger(12), false);
    EXPECT_EQ(Shown(window.Owner(), "CompassCounter"), "12");
    EXPECT_FALSE(bottom.Value().HasNoCompass);
    // With compasses in hand and no premium entities to claim, the panel has nothing to say and
    // hides as a whole.
    EXPECT_FALSE(bottom.Owner().ActiveSelf());
}

TEST_F(AdventureHudTest, PanelsOpenTheirPopupsAndClaim) {
    // Set before Open, since the panel takes its first data during initialisation.
    passes_.panel = {"Region_Maya", "1/3", true, "ticket_maya"};
    auto& window = Open({});
    RunFrames(1);
    auto& panel = *window.PremiumPanel();
    EXPECT_EQ(panel.Value(), passes_.panel);
    EXPECT_TRUE(Active(panel.Owner(), "PremiumButton"));

    // State decides whether the premium button shows. The switch is tried in both directions and
    // ends on true, because the button is pressed next.
    passes_.panel.State = false;
    logic_.ChangeData();
    EXPECT_FALSE(Active(panel.Owner(), "PremiumButton"));
    passes_.panel.State = true;
    logic_.ChangeData();

    panel.Owner().FindChild("PremiumButton")->GetComponent<platform::ui::Button>()->Press();
    window.CompassInfoButton()->Press();
    EXPECT_EQ(premiumShown_, 1);
    EXPECT_EQ(compassInfoShown_, 1);

    auto* claim =
        window.BottomPanel()->Owner().FindChild("ClaimButton")->GetComponent<platform::ui::Button>();
    // With nothing to claim the button is not interactable, as the compass test shows. It is
    // enabled by hand to check that a press reaches ClaimPremiumEntities.
    claim->SetInteractable(true);
    claim->Press();
    EXPECT_EQ(logic_.claims, 1);
}

}  // namespace
}  // namespace tobrins::ui::window::adventure
