// The screens a player reads, checked through the interface dump at the sizes players have: the
// first-load window, the HUD, and each window and popup the HUD's buttons and the field open. Every
// element shows inside the screen (or inside the mask it is cut to); images have sprites; texts
// are resolved.
#include <cxxabi.h>
#include <algorithm>
#include <chrono>
#include <cstdint>

#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "common/ServerTime.h"
#include "common/ShaftType.h"
#include "field/EntityStateChanged.h"
#include "field/Field.h"
#include "field/Gate.h"
#include "field/IActivationRequestService.h"
#include "field/MysteryBarrel.h"
#include "field/MysteryBarrelSpawner.h"
#include "field/Portal.h"
#include "field/Shaft.h"
#include "field/ShaftAutomateService.h"
#include "field/taps/OnEntityClickedActionService.h"
#include "field/view/EntityUiViewSpawner.h"
#include "field/view/ShaftEntityUiView.h"
#include "field/view/ThreeStateEntityUiView.h"
#include "meta/cones/ConesUiService.h"
#include "meta/piggybank/PiggyBankService.h"
#include "platform/backend/UiDump.h"
#include "platform/device/FileSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/json/Json.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "startup/ApplicationLifecycle.h"
#include "startup/roots/PortalSequenceTap.h"
#include "startup/roots/RootsTestSupport.h"
#include "startup/roots/ShaftAutomation.h"
#include "startup/roots/UiDumpChecks.h"
#include "startup/roots/game/ConesModule.h"
#include "startup/roots/game/MiningModule.h"
#include "startup/roots/game/PortalModule.h"
#include "startup/roots/project/InterfaceModule.h"
#include "startup/roots/project/PiggyBankModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "state/GlobalUserDataContainer.h"
#include "state/UserDataContainer.h"
#include "ui/common/ActionButtonProvider.h"
#include "ui/common/UIUnlockService.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/chestopen/ChestOpenPopupProvider.h"
#include "ui/popup/cones/ConesHelpPopup.h"
#include "ui/popup/cones/ConesPremiumPopup.h"
#include "ui/popup/cones/ConesRewardPopup.h"
#include "ui/popup/offlineincome/MainOfflineIncomePopupProvider.h"
#include "ui/popup/piggybank/PiggyBankHelpPopupProvider.h"
#include "ui/popup/piggybank/PiggyBankPopupController.h"
#include "ui/popup/piggybank/PiggyBankPopupProvider.h"
#include "ui/popup/portal/PortalActivationLogic.h"
#include "ui/popup/portal/PortalOpenPopupProvider.h"
#include "ui/popup/portal/VudovoravStartPopup.h"
#include "ui/popup/promotions/MegaPromotionPopupProvider.h"
#include "ui/popup/promotions/PromotionPopupProvider.h"
#include "ui/popup/rewards/IAPRewardsPopupProvider.h"
#include "ui/popup/shaftactivate/ShaftActivatePopupProvider.h"
#include "ui/popup/unlock/UnlockPopupProvider.h"
#include "ui/promotions/PromotionView.h"
#include "ui/root/UIBlockerService.h"
#include "ui/root/UIProvider.h"
#include "ui/window/WindowController.h"
#include "ui/window/chest/ChestRewardWindow.h"
#include "ui/window/gamehud/DoubleIncomeHudButton.h"
#include "ui/window/loading/MainLoadingWindowProvider.h"
#include "ui/window/rewards/ItemQueueRewardWindow.h"
#include "userdata/CardContainer.h"
#include "userdata/ConesUserData.h"
#include "userdata/PiggyBankData.h"
#include "vudovorav/view/VudovoravTimerPopup.h"
#include "vudovorav/view/VudovoravWindow.h"

namespace tobrins::startup {
namespace {

using platform::device::ScreenSize;
using platform::json::Value;
using test_support::Describe;
using test_support::ExpectInside;
using test_support::Get;
using test_support::ScreenName;
using test_support::Shown;
using ui::window::loading::MainLoadingWindowProvider;

// One screen as the dump saw it.
struct Shot {
    std::string name;
    Value dump;
};

// Phones (540 by 960, 720 by 1280, 1080 by 1920) and the windows a desktop opens: 648 by 1152 on a
// 720 by 1280 screen, 546 by 972 on a 1080p display.
const ScreenSize kScreens[] = {{540, 960}, {720, 1280}, {648, 1152}, {1080, 1920}, {546, 972}};

std::string Demangled(const char* name) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(name, nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && text != nullptr ? std::string(text.get()) : std::string(name);
}

class ScreenFitTest : public test_support::RootsFixture, public ::testing::WithParamInterface<ScreenSize> {
protected:
    ScreenFitTest() { device_.SetScreenSize(GetParam()); }

    // Every screen of the walk at this test's size; walked once per size and kept for the other
    // checks of the same size.
    const std::vector<Shot>& Shots() {
        static std::map<std::string, std::vector<Shot>> walked;
        const std::string size = ScreenName(GetParam());
        auto found = walked.find(size);
        if (found == walked.end()) {
            std::vector<Shot> shots = Walk();
            if (::testing::Test::HasFatalFailure()) {
                static const std::vector<Shot> none;
                return none;
            }
            found = walked.emplace(size, std::move(shots)).first;
        }
        return found->second;
    }

protected:
    Value Dump() { return test_support::DumpNow(*scenes, device_.Screen(), save_.Path() / "ui-dump.json"); }

    void Take(std::vector<Shot>& shots, std::string name) { shots.push_back(Shot{std::move(name), Dump()}); }

    bool Settled() {
        RunUntil([this] { return !Game()->Parent().Interface().UIBlockerService().IsBlocked(); }, 240);
        // Windows and popups scale in: the dump waits for their end.
        RunFrames(40);
        return !Game()->Parent().Interface().UIBlockerService().IsBlocked();
    }

    std::vector<std::string> Opened() const {
        std::vector<std::string> opened = Game()->Windows().WindowController().OpenWindows();
        for (const std::type_index& popup : Game()->Popups().PopupController().OpenedPopups()) {
            opened.push_back(Demangled(popup.name()));
        }
        return opened;
    }

    void CloseAll(const std::vector<std::string>& before) {
        Game()->Popups().PopupController().CloseAllPopups();
        Game()->Windows().WindowController().CloseAllClosables().Forget();
        EXPECT_TRUE(RunUntil(
            [&] {
                return Opened() == before && !Game()->Parent().Interface().UIBlockerService().IsBlocked();
            },
            600))
            << "the screens opened go again";
    }

    // Presses a button as the player would and keeps what it opened; false when it opened nothing.
    bool PressAndTake(std::vector<Shot>& shots, platform::ui::Button& button, const std::string& name) {
        const std::vector<std::string> before = Opened();
        if (!button.Press()) {
            return false;
        }
        if (!RunUntil([&] { return Opened() != before; }, 120)) {
            return false;
        }
        std::string opened;
        for (const std::string& now : Opened()) {
            if (std::find(before.begin(), before.end(), now) == before.end()) {
                opened += (opened.empty() ? "" : ", ") + now;
            }
        }
        EXPECT_TRUE(Settled()) << name << " opened " << opened;
        Take(shots, name + " -> " + opened);
        CloseAll(before);
        return true;
    }

    static void Buttons(platform::engine::GameObject& object, std::vector<platform::ui::Button*>& found) {
        if (!object.ActiveInHierarchy()) {
            return;
        }
        if (auto* button = object.GetComponent<platform::ui::Button>();
            button != nullptr && button->IsInteractable()) {
            found.push_back(button);
        }
        for (platform::engine::GameObject* child : object.Children()) {
            Buttons(*child, found);
        }
    }

    static std::vector<platform::ui::Button*> HudButtons() {
        const ui::UIProvider& provider = ProjectContext::Instance()->Interface().UIProvider();
        std::vector<platform::ui::Button*> found;
        for (platform::engine::GameObject* root :
             {provider.ResourceRoot(), provider.WindowRoot(), provider.BottomPanelRoot()}) {
            if (root != nullptr) {
                Buttons(*root, found);
            }
        }
        return found;
    }

    static std::string PathOf(const platform::engine::GameObject& object) {
        return object.Parent() == nullptr ? object.Name() : PathOf(*object.Parent()) + "/" + object.Name();
    }

    // Presses each HUD button that has not opened a screen yet and keeps what it opens.
    void PressHud(std::vector<Shot>& shots, std::set<std::string>& opening) {
        // By path: a screen opened and closed may rebuild the buttons below it.
        std::vector<std::string> paths;
        for (platform::ui::Button* button : HudButtons()) {
            paths.push_back(PathOf(button->Owner()));
        }
        for (const std::string& path : paths) {
            if (opening.contains(path) || path.ends_with("/Buy") || path.ends_with("/Event")) {
                continue;
            }
            for (platform::ui::Button* button : HudButtons()) {
                if (PathOf(button->Owner()) == path && PressAndTake(shots, *button, path)) {
                    opening.insert(path);
                    break;
                }
            }
        }
    }

    // Keeps the offer popups of the next level the first time each shows, once settled, and puts
    // them off with their later buttons as the player would.
    void TakeAndPutOffOffers(std::vector<Shot>& shots, std::set<std::string>& seen) {
        ui::popup::PopupController& popups = Game()->Popups().PopupController();
        ui::popup::promotions::PromotionPopupProvider* offer = nullptr;
        ui::popup::promotions::MegaPromotionPopupProvider* mega = nullptr;
        platform::ui::Button* later = nullptr;
        std::string name;
        if (popups.TryGetPopupOfType(offer) && offer->View() != nullptr) {
            later = offer->LaterButton();
            name = "the offer popup of " + offer->View()->Id();
        } else if (popups.TryGetPopupOfType(mega)) {
            later = mega->LaterButton();
            name = "the mega offer popup";
        }
        if (later == nullptr || !Settled()) {
            return;
        }
        if (seen.insert(name).second) {
            Take(shots, name);
        }
        later->Press();
        RunFrames(20);
    }

    // Keeps the reward screen the portal's sequence shows now, the first time one of its kind
    // shows, and taps on as the player would.
    void TakeAndPassReward(std::vector<Shot>& shots, std::set<std::string>& seen) {
        const test_support::PortalSequenceTap tap = test_support::NextPortalSequenceTap(*Game());
        if (tap.button == nullptr) {
            return;
        }
        static const std::map<std::string, std::string> kScreens{{"unlock", "the unlock popup"},
                                                                 {"chest", "the portal's chest popup"},
                                                                 {"rewards", "the rewards popup"},
                                                                 {"offer", "an offer popup"},
                                                                 {"vudovorav", "the vudovorav end popup"}};
        const std::string& name = kScreens.at(tap.popup);
        platform::ui::Button* button = tap.button;
        if (seen.insert(name).second) {
            Take(shots, name);
        }
        button->Press();
        RunFrames(20);
    }

    // The vudovorav drive's window once its countdown popup has closed, and the countdown popup
    // once it stands at its full size.
    void TakeDrive(std::vector<Shot>& shots, std::set<std::string>& seen) {
        ui::popup::PopupController& popups = Game()->Popups().PopupController();
        vudovorav::view::VudovoravTimerPopup* countdown = nullptr;
        if (popups.TryGetPopupOfType(countdown)) {
            if (!seen.contains("the vudovorav countdown popup") &&
                !Game()->Parent().Interface().UIBlockerService().IsBlocked()) {
                RunFrames(30);
                seen.insert("the vudovorav countdown popup");
                Take(shots, "the vudovorav countdown popup");
            }
            return;
        }
        vudovorav::view::VudovoravWindow* window = nullptr;
        if (seen.contains("the vudovorav countdown popup") && !seen.contains("the vudovorav window") &&
            Game()->Windows().WindowController().TryGetOpenedWindowOfType(window)) {
            RunFrames(30);
            seen.insert("the vudovorav window");
            Take(shots, "the vudovorav window");
        }
    }

    std::vector<Shot> Walk() {
        std::vector<Shot> shots;
        firstLoadingWindow_ = &MainLoadingWindowProvider::Build(
            scenes->PersistentScene().CreateGameObject(
                std::string(MainLoadingWindowProvider::FirstLoadingObjectName)),
            true);
        Boot();
        RunFrames(3);
        Take(shots, "the first-load window");
        EXPECT_TRUE(RunUntil([this] { return GameReady(); }));
        if (!GameReady()) {
            return shots;
        }
        RunFrames(10);
        EXPECT_TRUE(Settled());
        Take(shots, "the HUD");
        GameContext& game = *Game();

        // Each button of the HUD, first as it stands at the start, then with every button unlocked
        // as the player's progress unlocks them: the buy button only buys, the event button leaves
        // the mine for another mode.
        std::set<std::string> pressed;
        PressHud(shots, pressed);
        game.Windows().UIUnlockService().ManualUnlock();
        RunFrames(10);
        PressHud(shots, pressed);

        // What the field opens: a shaft's activation popup and, from its button, the chest it pays;
        // the automation popup of a working shaft; the next zone's gate popup.
        std::shared_ptr<field::Shaft> shaft;
        for (const auto& candidate : game.Field().Field().GetAll<field::Shaft>()) {
            if (!candidate->IsActivated() && candidate->Type() != common::ShaftType::Smithy) {
                shaft = candidate;
                break;
            }
        }
        EXPECT_NE(shaft, nullptr) << "the first level starts with a shaft to activate";
        if (shaft != nullptr) {
            shaft->SetFillRatio(1.0f);
            const std::vector<std::string> before = Opened();
            game.Mining().IActivationRequestService().OnActivateButtonClicked(shaft);
            ui::popup::shaftactivate::ShaftActivatePopupProvider* popup = nullptr;
            EXPECT_TRUE(
                RunUntil([&] { return game.Popups().PopupController().TryGetPopupOfType(popup); }, 60));
            if (popup != nullptr) {
                EXPECT_TRUE(Settled());
                Take(shots, "the shaft activation popup");
                if (popup->ActivateButton() != nullptr && popup->ActivateButton()->Press()) {
                    if (RunUntil(
                            [&] {
                                return game.Popups().PopupController().IsPopupOpenedOfViewType(
                                    "ChestOpenPopupProvider");
                            },
                            240)) {
                        EXPECT_TRUE(Settled());
                        Take(shots, "the chest open popup");
                    }
                }
            }
            CloseAll(before);
        }
        for (const auto& candidate : game.Field().Field().GetAll<field::Shaft>()) {
            if (candidate->Type() == common::ShaftType::First) {
                candidate->SetIsActivated(true);
                game.Field().EntityStateChanged().Dispatch(candidate);
                test_support::UnlockAutomationMechanic(game);
                game.Parent()
                    .Records()
                    .UserDataContainer()
                    .CardContainer()
                    .GetItemSafe("shaft_manager_1")
                    .Level = 2;
                game.Level().ShaftAutomateService().UpdateVisualState();
                RunFrames(10);
                std::shared_ptr<field::view::ShaftEntityUiView> overlay;
                if (game.EntityViews().EntityUiViewSpawner().TryGet(*candidate, overlay) &&
                    overlay->AutomatizeButton() != nullptr) {
                    PressAndTake(shots, *overlay->AutomatizeButton(), "the first shaft's automate button");
                }
            }
        }
        for (const auto& gate : game.Field().Field().GetAll<field::Gate>()) {
            for (const auto& other : game.Field().Field().GetAll<field::Shaft>()) {
                other->SetIsActivated(true);
            }
            gate->SetFillRatio(1.0f);
            const std::vector<std::string> before = Opened();
            game.Mining().IActivationRequestService().OnActivateButtonClicked(gate);
            if (RunUntil([&] { return Opened() != before; }, 60)) {
                EXPECT_TRUE(Settled());
                Take(shots, "a gate's popup");
            }
            CloseAll(before);
            break;
        }
        // An ad mystery barrel from the cannon, and the popup its tap opens.
        if (game.Mining().MysteryBarrelSpawner().TrySpawnMysteryBarrel(false)) {
            const auto barrels = game.Field().Field().GetAll<field::MysteryBarrel>();
            const std::vector<std::string> before = Opened();
            if (!barrels.empty()) {
                game.Portal().OnEntityClickedActionService().OnEntityClicked(barrels.front());
            }
            if (RunUntil(
                    [&] {
                        return game.Popups().PopupController().IsPopupOpenedOfViewType(
                            "WatchAdRewardProvider");
                    },
                    120)) {
                EXPECT_TRUE(Settled());
                Take(shots, "the mystery barrel's watch-ad popup");
            } else {
                ADD_FAILURE() << "a tap on the ad mystery barrel opens no popup";
            }
            CloseAll(before);
        } else {
            ADD_FAILURE() << "the cannon places no mystery barrel";
        }
        // Last, as it ends the level: the portal's popup and what its way on shows.
        for (const auto& portal : game.Field().Field().GetAll<field::Portal>()) {
            portal->SetFillRatio(1.0f);
            game.Field().EntityStateChanged().Dispatch(portal);
            RunFrames(30);
            std::shared_ptr<field::view::ThreeStateEntityUiView> overlay;
            if (!game.EntityViews().EntityUiViewSpawner().TryGet(*portal, overlay) ||
                overlay->ActivateButton() == nullptr || !overlay->ActivateButton()->Press()) {
                ADD_FAILURE() << "the filled portal offers no activate button";
                break;
            }
            // The portal's popup, or the vudovorav's start popup where the drive waits after it.
            ui::popup::portal::VudovoravStartPopup* popup = nullptr;
            if (!RunUntil([&] { return game.Popups().PopupController().TryGetPopupOfType(popup); }, 120)) {
                ADD_FAILURE() << "the portal's button opens no popup";
                break;
            }
            EXPECT_TRUE(Settled());
            Take(shots, "the portal popup");
            platform::ui::Button* goOn = popup->GoToNextMineButton();
            if (goOn != nullptr && goOn->Press()) {
                std::set<std::string> seen;
                ui::popup::portal::PortalActivationLogic& sequence = game.Portal().PortalActivationLogic();
                EXPECT_TRUE(RunUntil(
                    [&] {
                        TakeAndPutOffOffers(shots, seen);
                        TakeDrive(shots, seen);
                        TakeAndPassReward(shots, seen);
                        return !sequence.IsActivationLogicActive().Value();
                    },
                    90 * 60))
                    << "the portal's sequence ends";
                // The next level's mega offer opens once no other popup is open.
                EXPECT_TRUE(RunUntil(
                    [&] {
                        TakeAndPutOffOffers(shots, seen);
                        return seen.contains("the mega offer popup");
                    },
                    20 * 60))
                    << "the mega offer opens on the next level";
            }
            break;
        }
        return shots;
    }
};

TEST_P(ScreenFitTest, EveryElementOfEveryScreenShowsInsideTheScreen) {
    const auto& shots = Shots();
    std::set<std::string> names;
    for (const Shot& shot : shots) {
        names.insert(shot.name);
    }
    // What the walk must reach, so that it cannot pass by seeing less.
    for (const char* expected :
         {"the first-load window", "the HUD", "the shaft activation popup", "the chest open popup",
          "a gate's popup", "the portal popup", "the unlock popup", "the offer popup of starter_pack",
          "the mega offer popup", "the vudovorav countdown popup", "the vudovorav window",
          "the vudovorav end popup"}) {
        EXPECT_TRUE(names.contains(expected)) << "the walk did not reach " << expected;
    }
    for (const Shot& shot : shots) {
        SCOPED_TRACE(shot.name);
        ExpectInside(shot.dump, GetParam());
    }
}

// The ad popups a player meets on the second level: the offline income after an hour away (the
// pause cover gone) and the HUD's doubled income.
TEST_P(ScreenFitTest, TheOfflineAndTheDoubledIncomePopupsShowInsideTheScreen) {
    std::int64_t now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    common::ServerTime::SetCurrentUtcSource([&now] { return now; });
    struct ClockReset {
        ~ClockReset() { common::ServerTime::SetCurrentUtcSource({}); }
    } clockReset;
    Write("Main/persistent.json", R"({"Level":1})");
    Boot();
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    ASSERT_NE(test_support::AutomateAShaft(*Game()), nullptr);
    RunFrames(30);
    ApplicationLifecycle::Current().OnApplicationPause(true);
    now += 3600;
    ApplicationLifecycle::Current().OnApplicationPause(false);

    ui::popup::offlineincome::MainOfflineIncomePopupProvider* offline = nullptr;
    ASSERT_TRUE(RunUntil([&] { return Game()->Popups().PopupController().TryGetPopupOfType(offline); }, 600));
    ASSERT_TRUE(Settled());
    {
        SCOPED_TRACE("the offline-income popup");
        ExpectInside(Dump(), GetParam());
    }
    platform::engine::GameObject* claim = offline->Owner().FindChild("Content/ClaimButton");
    ASSERT_NE(claim, nullptr);
    ASSERT_TRUE(claim->GetComponent<platform::ui::Button>()->Press());
    ASSERT_TRUE(
        RunUntil([&] { return !Game()->Popups().PopupController().TryGetPopupOfType(offline); }, 240));

    std::vector<Shot> shots;
    for (platform::ui::Button* button : HudButtons()) {
        for (const platform::engine::GameObject* object = &button->Owner(); object != nullptr;
             object = object->Parent()) {
            if (object->GetComponent<ui::window::gamehud::DoubleIncomeHudButton>() != nullptr) {
                ASSERT_TRUE(PressAndTake(shots, *button, "the doubled-income button"));
                break;
            }
        }
        if (!shots.empty()) {
            break;
        }
    }
    ASSERT_EQ(shots.size(), 1u) << "the HUD shows the doubled-income button on the second level";
    EXPECT_NE(shots[0].name.find("AdsDoubledIncomePopupProvider"), std::string::npos) << shots[0].name;
    SCOPED_TRACE(shots[0].name);
    ExpectInside(shots[0].dump, GetParam());
}

// The cones popups of the player's first line at level 3: the reward popup with its list, bar and
// banner, and the help popup it opens; the premium popup opens only for a line with the premium
// track, which no line has.
TEST_P(ScreenFitTest, TheConesPopupsShowInsideTheScreenWithTheirArtAndTexts) {
    Write("Main/persistent.json", R"({"Level":2})");
    Boot();
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    ASSERT_TRUE(RunUntil(
        [this] {
            return Game()->Parent().Records().UserDataContainer().ConesData().ReadOnly().HasActiveLine();
        },
        300));
    RunFrames(10);
    ASSERT_TRUE(Settled()) << ::testing::PrintToString(Opened());
    const std::map<std::string, std::string> table = test_support::StringTable(Content());
    meta::cones::ConesUiService& cones = Game()->Cones().ConesUiService();
    const auto check = [&](const char* name) {
        SCOPED_TRACE(name);
        const Value dump = Dump();
        ExpectInside(dump, GetParam());
        test_support::ExpectEveryImageHasASprite(dump);
        test_support::ExpectEveryTextResolved(dump, table);
    };

    cones.ShowRewardsPopup().Forget();
    ui::popup::cones::ConesRewardPopup* rewards = nullptr;
    ASSERT_TRUE(RunUntil([&] { return Game()->Popups().PopupController().TryGetPopupOfType(rewards); }, 120));
    ASSERT_TRUE(Settled());
    check("the cones reward popup");

    cones.ShowHelpPopup();
    ui::popup::cones::ConesHelpPopup* help = nullptr;
    ASSERT_TRUE(RunUntil([&] { return Game()->Popups().PopupController().TryGetPopupOfType(help); }, 120));
    ASSERT_TRUE(Settled());
    RunFrames(120);  // the diagram has built up
    check("the cones help popup");
    Game()->Popups().PopupController().CloseAllPopups();
    ASSERT_TRUE(RunUntil([this] { return !Game()->Popups().PopupController().IsAnyPopupOpen(); }, 240));

    cones.ShowPremiumPopup();
    RunFrames(30);
    ui::popup::cones::ConesPremiumPopup* premium = nullptr;
    EXPECT_FALSE(Game()->Popups().PopupController().TryGetPopupOfType(premium))
        << "no line has the premium track";
}

// The piggy bank popup of a group B player at level 2, with gems past the minimum, and the help
// popup it opens over it.
TEST_P(ScreenFitTest, ThePiggyBankPopupsShowInsideTheScreenWithTheirArtAndTexts) {
    Write("Main/persistent.json", R"({"Level":1})");
    Boot();
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    RunFrames(10);
    ASSERT_TRUE(Settled()) << ::testing::PrintToString(Opened());
    meta::piggybank::PiggyBankService& piggyBank = Game()->Parent().PiggyBank().PiggyBankService();
    ASSERT_TRUE(piggyBank.MechanicsUnlocked());
    Game()->Parent().Records().GlobalUserDataContainer().PiggybankData().ReadWrite().CurrentValue = 150;
    const std::map<std::string, std::string> table = test_support::StringTable(Content());
    const auto check = [&](const char* name) {
        SCOPED_TRACE(name);
        const Value dump = Dump();
        ExpectInside(dump, GetParam());
        test_support::ExpectEveryImageHasASprite(dump);
        test_support::ExpectEveryTextResolved(dump, table);
    };
    ui::popup::PopupController& popups = Game()->Popups().PopupController();
    const std::shared_ptr<ui::popup::piggybank::PiggyBankPopupController> controller =
        popups.CreateController<ui::popup::piggybank::PiggyBankPopupController>();
    ASSERT_NE(controller, nullptr);
    controller->Show().Forget();
    ui::popup::piggybank::PiggyBankPopupProvider* popup = nullptr;
    ASSERT_TRUE(RunUntil([&] { return popups.TryGetPopupOfType(popup); }, 120));
    ASSERT_TRUE(Settled());
    check("the piggy bank popup");

    ASSERT_NE(popup->HelpButton(), nullptr);
    ASSERT_TRUE(popup->HelpButton()->Press());
    ui::popup::piggybank::PiggyBankHelpPopupProvider* help = nullptr;
    ASSERT_TRUE(RunUntil([&] { return popups.TryGetPopupOfType(help); }, 120));
    ASSERT_TRUE(Settled());
    RunFrames(120);  // the pictures have popped in
    check("the piggy bank help popup");
}

// A window resized while the game runs: the HUD follows to the new size, a landscape one
// included, where the canvas matches the height instead.
class ScreenResizeTest : public test_support::RootsFixture {};

TEST_F(ScreenResizeTest, TheHudFitsEachNewSizeOfAResizedScreen) {
    device_.SetScreenSize({1080, 1920});
    Boot();
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    RunFrames(10);
    for (const ScreenSize screen : {ScreenSize{546, 972}, ScreenSize{1920, 1080}, ScreenSize{648, 1152}}) {
        SCOPED_TRACE(ScreenName(screen));
        device_.SetScreenSize(screen);
        RunFrames(3);
        std::vector<platform::engine::Scene*> drawn = scenes->LoadedScenes();
        drawn.push_back(&scenes->PersistentScene());
        const std::vector<platform::backend::UiElement> elements =
            platform::backend::CollectUiElements(drawn);
        ExpectInside(platform::json::Parse(platform::backend::UiDumpJson(elements, screen)), screen);
    }
}

// A safe area that changes while the game runs (a phone turned, a window moved onto a display with
// a cut-out): the HUD's windows keep out of the part cut off.
TEST_F(ScreenResizeTest, TheHudKeepsToANewSafeArea) {
    device_.SetScreenSize({1080, 1920});
    Boot();
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    RunFrames(10);
    const platform::device::ScreenRect safe{0.0f, 60.0f, 1080.0f, 1760.0f};
    device_.SetSafeArea(safe);
    RunFrames(3);
    std::vector<platform::engine::Scene*> drawn = scenes->LoadedScenes();
    drawn.push_back(&scenes->PersistentScene());
    Value dump = platform::json::Parse(
        platform::backend::UiDumpJson(platform::backend::CollectUiElements(drawn), device_.Screen()));
    // Only the HUD's own windows: the loading and blackout covers fill the whole screen on purpose.
    Value hud = Value::MakeObject();
    Value elements = Value::MakeArray();
    for (const Value& element : Get(dump, "elements").Items()) {
        const std::string& path = Get(element, "path").AsString();
        if (path.find("/ResourceRoot/") != std::string::npos ||
            path.find("/WindowRoot/") != std::string::npos ||
            path.find("/BottomPanelRoot/") != std::string::npos) {
            elements.Push(element);
        }
    }
    hud.Set("elements", std::move(elements));
    ExpectInside(hud, device_.Screen(), safe);
}

// Every image a player sees has its art: an image without a sprite draws as a flat box.
TEST_P(ScreenFitTest, EveryImageHasASprite) {
    const auto& shots = Shots();
    ASSERT_GE(shots.size(), 2u);
    for (const Shot& shot : shots) {
        SCOPED_TRACE(shot.name);
        test_support::ExpectEveryImageHasASprite(shot.dump);
    }
}

// Every text a player sees is resolved: no string-table key and no unfilled parameter.
TEST_P(ScreenFitTest, EveryTextIsResolved) {
    const auto& shots = Shots();
    ASSERT_GE(shots.size(), 2u);
    const std::map<std::string, std::string> table = test_support::StringTable(Content());
    for (const Shot& shot : shots) {
        SCOPED_TRACE(shot.name);
        test_support::ExpectEveryTextResolved(shot.dump, table);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenFitTest, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<ScreenSize>& info) {
                             return ScreenName(info.param);
                         });

}  // namespace
}  // namespace tobrins::startup
