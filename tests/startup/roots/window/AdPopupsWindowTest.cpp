#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "common/ServerTime.h"
#include "field/EntityStateChanged.h"
#include "field/Field.h"
#include "field/LevelData.h"
#include "field/Shaft.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/numeric/BigInteger.h"
#include "platform/task/Task.h"
#include "platform/ui/Button.h"
#include "startup/ApplicationLifecycle.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/PortalSequenceTap.h"
#include "startup/roots/game/FieldModule.h"
#include "startup/roots/game/PopupsModule.h"
#include "startup/roots/project/InterfaceModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "startup/roots/window/GameWindowFixture.h"
#include "state/UserDataContainer.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/PopupControllerFactory.h"
#include "ui/popup/ads/AdsDoubledIncomePopupProvider.h"
#include "ui/popup/offlineincome/MainOfflineIncomePopupProvider.h"
#include "ui/popup/surprise/SurprisePopupController.h"
#include "ui/root/AfterPauseRoot.h"
#include "ui/root/UIBlockerService.h"
#include "ui/root/UIProvider.h"
#include "ui/window/WindowController.h"
#include "ui/window/gamehud/DoubleIncomeHudButton.h"
#include "ui/window/gamehud/MiddleHudComponentWindow.h"
#include "ui/window/gamehud/SurpriseNotificationManager.h"
#include "ui/window/gamehud/SurpriseNotificator.h"
#include "userdata/PersistentData.h"

namespace tobrins::startup {
namespace {

using platform::engine::GameObject;
using platform::numeric::BigInteger;

// Opens and completes at once: the surprise popup is not part of the game yet, and a level is
// armed only while one can be made.
class InstantSurprisePopup final : public ui::popup::surprise::SurprisePopupController {
public:
    platform::task::Task<> Open() override { co_return; }
    platform::task::Task<> Show(std::int32_t, std::vector<std::int32_t>, std::int32_t) override { co_return; }
};

// The ad popups and the surprise hint as a player meets them on a phone-sized screen: the
// offline income after an absence, the HUD's doubled income, the arrow to a surprise portal.
class AdPopupsWindowTest : public test_support::GameWindowFixture {
protected:
    AdPopupsWindowTest()
        : GameWindowFixture(720, 1280),
          now_(std::chrono::duration_cast<std::chrono::seconds>(
                   std::chrono::system_clock::now().time_since_epoch())
                   .count()) {
        common::ServerTime::SetCurrentUtcSource([this] { return now_; });
    }
    ~AdPopupsWindowTest() override { common::ServerTime::SetCurrentUtcSource({}); }

    ui::popup::PopupController& Popups() { return Game()->Popups().PopupController(); }
    BigInteger Coins() { return root_->Records().UserDataContainer().SoftReadOnly().Value(); }

    bool Free() {
        return RunUntil([this] { return !Game()->Parent().Interface().UIBlockerService().IsBlocked(); }, 240);
    }

    void Look(const std::string& name) { SaveScreen(name); }

    static platform::ui::Button* ActiveButton(GameObject* object) {
        if (object == nullptr || !object->ActiveInHierarchy()) {
            return nullptr;
        }
        return object->GetComponent<platform::ui::Button>();
    }

    static void FindDoubleIncome(GameObject& object, ui::window::gamehud::DoubleIncomeHudButton*& found) {
        if (found != nullptr || !object.ActiveInHierarchy()) {
            return;
        }
        if (auto* button = object.GetComponent<ui::window::gamehud::DoubleIncomeHudButton>()) {
            found = button;
            return;
        }
        for (GameObject* child : object.Children()) {
            FindDoubleIncome(*child, found);
        }
    }

    // A shaft of the level working on its own, as the player would have it.
    void AutomateAShaft() {
        for (const auto& shaft : Game()->Field().Field().GetAll<field::Shaft>()) {
            if (shaft->Type() != common::ShaftType::Smithy) {
                shaft->SetIsActivated(true);
                shaft->SetIsAutomated(true);
                Game()->Field().EntityStateChanged().Dispatch(shaft);
                return;
            }
        }
        ADD_FAILURE() << "the level has no shaft to automate";
    }

    std::int64_t now_;
};

TEST_F(AdPopupsWindowTest, AnAbsenceShowsTheOfflineIncomeAndItsClaimPaysTheCoins) {
    ASSERT_NE(window, nullptr) << "no window under the virtual display";
    // The second level: the HUD's doubled income is open from it on.
    Write("Main/persistent.json", R"({"Level":1})");
    Boot(&router);
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    ASSERT_TRUE(Free());
    AutomateAShaft();
    RunFrames(30);

    // The player turns away for an hour, far more than "offlineIncomeMinSeconds", and comes back.
    ApplicationLifecycle& lifecycle = ApplicationLifecycle::Current();
    lifecycle.OnApplicationPause(true);
    now_ += 3600;
    lifecycle.OnApplicationPause(false);
    ui::AfterPauseRoot* cover = Game()->Parent().Interface().UIProvider().AfterPauseRoot();
    ASSERT_TRUE(RunUntil([&] { return cover == nullptr || !cover->IsShown(); }, 120))
        << "the pause cover fades off on the return";
    ui::popup::offlineincome::MainOfflineIncomePopupProvider* offline = nullptr;
    ASSERT_TRUE(RunUntil([&] { return Popups().TryGetPopupOfType(offline); }, 600))
        << "the offline-income popup opens after the absence";
    const auto& queue = root_->Records().UserDataContainer().Resource().ReadOnly().OfflineRewardQueue;
    ASSERT_EQ(queue.size(), 1u);
    const BigInteger offered = queue.front().first;
    EXPECT_GT(offered, BigInteger(0));
    ASSERT_TRUE(Free());
    Look("offline-income");

    const BigInteger before = Coins();
    platform::ui::Button* claim = ActiveButton(offline->Owner().FindChild("Content/ClaimButton"));
    ASSERT_NE(claim, nullptr);
    Click(*claim);
    ASSERT_TRUE(RunUntil([&] { return !Popups().TryGetPopupOfType(offline); }, 240)) << "the claim closes it";
    EXPECT_GE(Coins(), before + offered) << "the claim pays the coins offered";
    EXPECT_TRUE(root_->Records().UserDataContainer().Resource().ReadOnly().OfflineRewardQueue.empty());
}

TEST_F(AdPopupsWindowTest, TheHudOpensTheDoubledIncomePopup) {
    ASSERT_NE(window, nullptr) << "no window under the virtual display";
    // The second level: the HUD's doubled income is open from it on.
    Write("Main/persistent.json", R"({"Level":1})");
    Boot(&router);
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    // The HUD's doubled-income button opens its popup.
    ASSERT_TRUE(Free());
    ui::window::gamehud::DoubleIncomeHudButton* doubleIncome = nullptr;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (GameObject* root = Game()->Parent().Interface().UIProvider().WindowRoot()) {
                FindDoubleIncome(*root, doubleIncome);
            }
            return doubleIncome != nullptr && doubleIncome->Button() != nullptr;
        },
        240))
        << "the HUD shows the doubled-income button on the second level";
    Click(*doubleIncome->Button());
    ui::popup::ads::AdsDoubledIncomePopupProvider* doubled = nullptr;
    ASSERT_TRUE(RunUntil([&] { return Popups().TryGetPopupOfType(doubled); }, 240));
    ASSERT_TRUE(Free());
    Look("doubled-income");
}

}  // namespace
}  // namespace tobrins::startup
