#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include "userdata/ModeRecords.h"
#include "userdata/MysteryBarrelData.h"

#include <gtest/gtest.h>

#include "balance/MysteryBarrelType.h"
#include "common/Int2.h"
#include "common/ServerTime.h"
#include "field/Field.h"
#include "field/LevelData.h"
#include "field/LevelState.h"
#include "field/MysteryBarrel.h"
#include "field/view/CameraService.h"
#include "platform/device/FileSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/numeric/BigInteger.h"
#include "platform/task/Task.h"
#include "platform/ui/Button.h"
#include "startup/ApplicationLifecycle.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/PortalSequenceTap.h"
#include "startup/roots/ShaftAutomation.h"
#include "startup/roots/game/CameraModule.h"
#include "startup/roots/game/FieldModule.h"
#include "startup/roots/game/PopupsModule.h"
#include "startup/roots/game/WindowsModule.h"
#include "startup/roots/project/InterfaceModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "startup/roots/window/GameWindowFixture.h"
#include "state/GlobalUserDataContainer.h"
#include "state/UserDataContainer.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/PopupControllerFactory.h"
#include "ui/popup/ads/AdsDoubledIncomePopupProvider.h"
#include "ui/popup/offlineincome/MainOfflineIncomePopupProvider.h"
#include "ui/popup/watchad/WatchAdRewardProvider.h"
#include "ui/root/AfterPauseRoot.h"
#include "ui/root/UIBlockerService.h"
#include "ui/root/UIProvider.h"
#include "ui/window/WindowController.h"
#include "ui/window/gamehud/DoubleIncomeHudButton.h"
#include "ui/window/gamehud/MiddleHudComponentWindow.h"
#include "ui/window/gamehud/SurpriseNotificator.h"
#include "userdata/HardResource.h"
#include "userdata/PersistentData.h"

namespace tobrins::startup {
namespace {

using platform::engine::GameObject;
using platform::numeric::BigInteger;

// The ad popups and the surprise hint as a player meets them on a phone-sized screen: the
// offline income after an absence, the HUD's doubled income, the arrow to a surprise portal.
class AdPopupsWindowTest : public test_support::GameWindowFixture {
protected:
    explicit AdPopupsWindowTest(int width = 720, int height = 1280)
        : GameWindowFixture(width, height),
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

    // Drags the mine with the mouse over a fifth of the window, upwards or downwards.
    void DragTheMine(bool upwards) {
        const float width = static_cast<float>(window->PixelWidth());
        const float height = static_cast<float>(window->PixelHeight());
        platform::ui::Vector2 mouse{width * 0.5f, height * (upwards ? 0.6f : 0.4f)};
        PushMouse(SDL_MOUSEBUTTONDOWN, mouse);
        Frame();
        for (int step = 0; step < 10; ++step) {
            mouse.y += (upwards ? -0.02f : 0.02f) * height;
            PushMouse(SDL_MOUSEMOTION, mouse);
            Frame();
        }
        PushMouse(SDL_MOUSEBUTTONUP, mouse);
        Frame();
    }

    // Puts off whatever offer pops up at the level's start, as a player would.
    void PutOffTheOffers() {
        for (int waits = 0; waits < 4; ++waits) {
            RunFrames(60);
            if (const test_support::PortalSequenceTap tap = test_support::NextPortalSequenceTap(*Game());
                tap.button != nullptr) {
                Click(*tap.button);
                ASSERT_TRUE(Free());
            }
        }
    }

    std::int64_t now_;
};

TEST_F(AdPopupsWindowTest, ATapOnAnAdMysteryBarrelOffersItsRewardForAnAd) {
    ASSERT_NE(window, nullptr) << "no window under the virtual display";
    Boot(&router);
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    ASSERT_TRUE(Free());

    // The cannon fires a mystery barrel once the first level's "generationTime" has passed; the
    // default pack's barrels hold their reward for an ad.
    ASSERT_TRUE(RunUntil(
        [this] {
            return root_->Records()
                       .UserDataContainer()
                       .MysteryBarrelData()
                       .ReadOnly()
                       .LastMysteryBarrelOpenUtc() != 0;
        },
        600))
        << "the barrel clock starts";
    now_ += 301;
    std::shared_ptr<field::MysteryBarrel> barrel;
    ASSERT_TRUE(RunUntil(
        [&] {
            const auto barrels = Game()->Field().Field().GetAll<field::MysteryBarrel>();
            barrel =
                barrels.empty() ? nullptr : std::static_pointer_cast<field::MysteryBarrel>(barrels.front());
            return barrel != nullptr;
        },
        600))
        << "a mystery barrel arrives";
    EXPECT_EQ(barrel->Type(), balance::MysteryBarrelType::Ads);
    RunFrames(240);  // it lands
    ASSERT_TRUE(Free());

    // The player taps it: the popup shows what it holds and, with no ad loaded on the desktop, says so.
    const common::Int2 cell = barrel->Cells().front();
    const auto screen = Game()->Camera().CameraService().WorldPositionToScreenPoint(
        {static_cast<float>(cell.x) + 0.5f, 0.0f, static_cast<float>(cell.y) + 0.5f});
    Click(platform::ui::Vector2{std::round(screen.x), std::round(screen.y)});
    ui::popup::watchad::WatchAdRewardProvider* popup = nullptr;
    ASSERT_TRUE(RunUntil([&] { return Popups().TryGetPopupOfType(popup); }, 240))
        << "the tap opens the popup";
    ASSERT_TRUE(Free());
    GameObject* notLoaded = popup->Part("AdNotLoaded");
    ASSERT_NE(notLoaded, nullptr);
    EXPECT_TRUE(notLoaded->ActiveInHierarchy());
    EXPECT_EQ(ActiveButton(popup->GetButton() != nullptr ? &popup->GetButton()->Owner() : nullptr), nullptr)
        << "nothing to claim before an ad";
    Look("watch-ad-reward");

    // Closed without an ad, the barrel is opened empty: it leaves the field and pays nothing.
    const BigInteger gems = root_->Records().GlobalUserDataContainer().HardResource().ReadOnly().Value();
    ASSERT_NE(popup->CloseButton(), nullptr);
    Click(*popup->CloseButton());
    ASSERT_TRUE(RunUntil([&] { return !Popups().TryGetPopupOfType(popup); }, 240));
    EXPECT_TRUE(Game()->Field().Field().GetAll<field::MysteryBarrel>().empty());
    EXPECT_EQ(root_->Records().GlobalUserDataContainer().HardResource().ReadOnly().Value(), gems);
}

// The smallest screen checked: there the level's start framing leaves the portal of the mine's
// top row less than 200 pixels below the HUD's level label, behind the top bar.
class SurpriseHintWindowTest : public AdPopupsWindowTest {
protected:
    SurpriseHintWindowTest() : AdPopupsWindowTest(540, 960) {}

    const field::LevelState& LevelState() {
        return *root_->Records().UserDataContainer().Level().ReadOnly().Data().LevelState;
    }
    ui::window::gamehud::SurpriseNotificator* Notificator() {
        ui::window::gamehud::MiddleHudComponentWindow* hud = nullptr;
        return Game()->Windows().WindowController().TryGetOpenedWindowOfType(hud) ? hud->SurpriseNotificator()
                                                                                  : nullptr;
    }
};

TEST_F(AdPopupsWindowTest, AnAbsenceShowsTheOfflineIncomeAndItsClaimPaysTheCoins) {
    ASSERT_NE(window, nullptr) << "no window under the virtual display";
    // The second level: the HUD's doubled income is open from it on.
    Write("Main/persistent.json", R"({"Level":1})");
    Boot(&router);
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    ASSERT_TRUE(Free());
    ASSERT_NE(test_support::AutomateAShaft(*Game()), nullptr) << "the level has a shaft to automate";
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

TEST_F(SurpriseHintWindowTest, ASurpriseLevelPointsAtItsPortalUntilThePlayerScrollsItIntoView) {
    ASSERT_NE(window, nullptr) << "no window under the virtual display";
    // The second level, armed with a surprise when it started, as the game saved it before a restart.
    Write("Main/persistent.json", R"({"Level":1})");
    std::string level =
        platform::device::FileSystem::ReadAllText(Content() / "levels" / "level_2.json").value_or("");
    const std::string unarmed = R"("wasSurpriseActivedOnLevelStart":false)";
    const std::size_t flag = level.find(unarmed);
    ASSERT_NE(flag, std::string::npos);
    level.replace(flag, unarmed.size(), R"("wasSurpriseActivedOnLevelStart":true)");
    Write("Main/level.json", level);
    Write("Main/firstEnter.json", R"({"IsFirstEnter":false})");
    Boot(&router);
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    ASSERT_TRUE(Free());
    PutOffTheOffers();

    // The portal is behind the top bar: the middle HUD's arrow bobs towards it.
    ASSERT_TRUE(LevelState().WasSurpriseActivedOnLevelStart);
    EXPECT_FALSE(LevelState().IsPortalWasFullyVisibleOnLevelStart);
    ui::window::gamehud::SurpriseNotificator* notificator = Notificator();
    ASSERT_NE(notificator, nullptr);
    ASSERT_TRUE(notificator->IsActive()) << "the surprise level shows its arrow";
    GameObject* arrow = notificator->Owner().FindChild(ui::window::gamehud::SurpriseNotificator::ArrowPath);
    ASSERT_NE(arrow, nullptr);
    EXPECT_TRUE(arrow->ActiveInHierarchy());
    EXPECT_TRUE(notificator->Bob().IsActive());
    Look("surprise-hint");

    // Scrolling away from the portal leaves the hint as it is.
    DragTheMine(false);
    RunFrames(60);
    EXPECT_TRUE(notificator->IsActive());
    EXPECT_FALSE(LevelState().IsSurpriseNotificationShowed);

    // The player brings the portal down into view: it shines, the arrow goes, for good.
    for (int drags = 0; drags < 4 && !LevelState().IsSurpriseNotificationShowed; ++drags) {
        DragTheMine(true);
        RunFrames(30);
    }
    EXPECT_TRUE(LevelState().IsSurpriseNotificationShowed) << "the portal came into view";
    EXPECT_FALSE(notificator->IsActive());
    Look("surprise-hint-over");
}

}  // namespace
}  // namespace tobrins::startup
