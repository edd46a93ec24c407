// Runs under a virtual display (see tests/platform/backend/RunWithDisplay.sh): at level 3 the first
// cones line starts, a mining tobrin drops cones, a click on the cone collects them, the HUD's bar
// fills, and the cones popup pays the reward the cones reached.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "field/Cone.h"
#include "field/ConesTimersManager.h"
#include "field/Field.h"
#include "field/MiningService.h"
#include "field/Rock.h"
#include "field/Worker.h"
#include "field/view/CameraService.h"
#include "platform/numeric/BigInteger.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RaycastResult.h"
#include "platform/ui/UiRaycaster.h"
#include "startup/roots/game/CameraModule.h"
#include "startup/roots/game/ConesModule.h"
#include "startup/roots/game/FieldModule.h"
#include "startup/roots/game/MiningModule.h"
#include "startup/roots/game/PopupsModule.h"
#include "startup/roots/game/WindowsModule.h"
#include "startup/roots/project/InterfaceModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "startup/roots/window/GameWindowFixture.h"
#include "state/UserDataContainer.h"
#include "ui/common/SlicedFilledImage.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/cones/ConesRewardPopup.h"
#include "ui/popup/cones/ConesScrollElement.h"
#include "ui/root/UIBlockerService.h"
#include "ui/window/WindowController.h"
#include "ui/window/gamehud/ConesProgressbar.h"
#include "ui/window/gamehud/ConesProgressbarButton.h"
#include "ui/window/gamehud/MiddleHudComponentWindow.h"
#include "userdata/ConeResource.h"
#include "userdata/ConesUserData.h"
#include "userdata/SoftResource.h"

namespace tobrins::startup {
namespace {

using platform::numeric::BigInteger;
using platform::ui::Vector2;

class ConesWindowTest : public test_support::GameWindowFixture {
protected:
    ConesWindowTest() : GameWindowFixture(720, 1280) {}

    Vector2 ScreenOfCell(common::Int2 cell) const {
        const auto screen = Game()->Camera().CameraService().WorldPositionToScreenPoint(
            {static_cast<float>(cell.x) + 0.5f, 0.0f, static_cast<float>(cell.y) + 0.5f});
        return {std::round(screen.x), std::round(screen.y)};
    }

    bool InputFree() const { return !Game()->Parent().Interface().UIBlockerService().IsBlocked(); }

    // The cell and those around it, where its cone lands, show on screen with no overlay on them.
    bool InOpenView(common::Int2 cell) const {
        const auto visible = Game()->Camera().CameraService().VisibleRect();
        for (std::int32_t dy = -1; dy <= 1; ++dy) {
            for (std::int32_t dx = -1; dx <= 1; ++dx) {
                const common::Int2 near{cell.x + dx, cell.y + dy};
                if (!visible.Contains(
                        {static_cast<float>(near.x) + 0.5f, static_cast<float>(near.y) + 0.5f}) ||
                    platform::ui::EventSystem::Current().IsPointerOverUi(ScreenOfCell(near))) {
                    return false;
                }
            }
        }
        return true;
    }

    // Moves a tobrin onto a free cell beside a rock and binds it there; true once one mines.
    bool SetATobrinMining() {
        GameContext& game = *Game();
        field::Field& field = game.Field().Field();
        field::MiningService& mining = game.Mining().MiningService();
        const auto workers = field.GetAll<field::Worker>();
        if (workers.empty()) {
            return false;
        }
        const std::shared_ptr<field::Worker>& worker = workers.front();
        for (const auto& rock : field.GetAll<field::Rock>()) {
            const common::Int2 at = rock->GridPosition();
            for (const common::Int2 side : {common::Int2{at.x, at.y - 1}, common::Int2{at.x - 1, at.y},
                                            common::Int2{at.x + 1, at.y}, common::Int2{at.x, at.y + 1}}) {
                if (!field.IsFree(side) || !InOpenView(side)) {
                    continue;
                }
                field.MoveTo(worker, side);
                // Where its view walks to: a drop lands by the tobrin's place in the world.
                worker->SetWorldPosition(
                    {static_cast<float>(side.x) + 0.5f, 0.0f, static_cast<float>(side.y) + 0.5f});
                mining.TrySetTheBestMiningDirection(worker);
                if (!mining.MinedEntities().empty()) {
                    mined_ = rock;
                    return true;
                }
            }
        }
        return false;
    }

    std::shared_ptr<field::Rock> mined_;

    static std::string UiUnder(Vector2 point) {
        std::string names;
        for (const platform::ui::RaycastResult& hit : platform::ui::UiRaycaster::RaycastAll(point)) {
            for (const platform::engine::GameObject* object = hit.gameObject; object != nullptr;
                 object = object->Parent()) {
                names += object->Name() + "<";
            }
            names += " | ";
        }
        return names;
    }

    // What the cones logged, for a failure's message.
    std::string ConesLog() const {
        std::string lines;
        for (const platform::log::LogMessage& message : log_.Messages()) {
            if (message.text.find("Cones") != std::string::npos) {
                lines += message.text + "\n";
            }
        }
        return lines;
    }
};

TEST_F(ConesWindowTest, ATobrinDropsConesAClickCollectsThemTheBarFillsAndThePopupPaysAReward) {
    ASSERT_NE(window, nullptr) << "no window under the virtual display";
    Write("Main/persistent.json", R"({"Level":2})");
    Boot(&router);
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    RunFrames(10);
    GameContext& game = *Game();
    state::UserDataContainer& mode = game.Parent().Records().UserDataContainer();
    ASSERT_TRUE(RunUntil([&mode] { return mode.ConesData().ReadOnly().HasActiveLine(); }, 300))
        << "the player's first line starts at level 3";

    // A tobrin set to mine, as a player drops one beside a rock.
    ASSERT_TRUE(SetATobrinMining()) << "the level has a tobrin and a rock with a free cell beside it";

    // Its drop timer runs out within the line's longest interval.
    std::shared_ptr<field::Cone> cone;
    ASSERT_TRUE(RunUntil(
        [&] {
            const auto cones = game.Field().Field().GetAll<field::Cone>();
            if (cones.empty()) {
                // A rock as hard as the deepest ones: it never fills, so the tobrin mines on.
                if (mined_ != nullptr) {
                    mined_->SetFillRatio(0.0f);
                }
                return false;
            }
            cone = cones.front();
            return true;
        },
        4 * 60 * 60))
        << "a mining tobrin drops cones; tobrins mining: "
        << game.Mining().MiningService().MinedEntities().size()
        << ", timers' line: " << game.Cones().ConesTimersManager().HasActiveLine() << "\n"
        << ConesLog();
    RunFrames(120);  // the cone has landed
    const BigInteger dropped = cone->Value();
    EXPECT_GT(dropped, BigInteger(0));
    const auto& held = mode.ConeResource().ReadOnly();
    const BigInteger heldBefore = held.Value();

    ui::window::WindowController& windows = game.Windows().WindowController();
    ui::window::gamehud::MiddleHudComponentWindow* middle = nullptr;
    ASSERT_TRUE(windows.TryGetOpenedWindowOfType(middle));
    ui::window::gamehud::ConesProgressbar* bar = middle->ConesProgressbar();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(RunUntil([bar] { return bar->Owner().ActiveInHierarchy(); }, 120))
        << "the HUD shows the line";

    // The offers that opened at the level's start are put off, as a player does first.
    game.Popups().PopupController().CloseAllPopups();
    ASSERT_TRUE(RunUntil([&game] { return !game.Popups().PopupController().IsAnyPopupOpen(); }, 240));
    const Vector2 onCone = ScreenOfCell(cone->GridPosition());
    // The cone's own amount label lies over it; the click goes through to the cone.
    ASSERT_TRUE(InsideWindow(onCone));
    ASSERT_TRUE(RunUntil([this] { return InputFree(); }, 120));
    Click(onCone);
    ASSERT_TRUE(RunUntil([&] { return held.Value() == heldBefore + dropped; }, 300))
        << "the click collects the cone's " << dropped.ToString() << " cones; cone at "
        << cone->GridPosition().x << "," << cone->GridPosition().y << ", tobrin at "
        << game.Field().Field().GetAll<field::Worker>().front()->GridPosition().x << ","
        << game.Field().Field().GetAll<field::Worker>().front()->GridPosition().y
        << ", over the interface: " << platform::ui::EventSystem::Current().IsPointerOverUi(onCone)
        << ", screen " << onCone.x << "," << onCone.y << ", under it: " << UiUnder(onCone);
    EXPECT_FALSE(game.Field().Field().HasEntity(*cone)) << "the collected cone leaves the field";
    ASSERT_TRUE(RunUntil([bar] { return bar->Progressbar()->FillAmount() > 0.0f; }, 120)) << "the bar fills";

    // Enough cones for the first reward of the line (500 coins at 10 cones).
    if (held.Value() < BigInteger(10)) {
        mode.ConeResource().ReadWrite().IncrementWithRedraw(BigInteger(10) - held.Value(), false);
    }
    RunFrames(70);
    ASSERT_NE(bar->Button(), nullptr);
    ASSERT_NE(bar->Button()->Button(), nullptr);
    ASSERT_TRUE(RunUntil([this] { return InputFree(); }, 120));
    Click(*bar->Button()->Button());
    ui::popup::cones::ConesRewardPopup* popup = nullptr;
    ASSERT_TRUE(RunUntil([&] { return game.Popups().PopupController().TryGetPopupOfType(popup); }, 120))
        << "the bar's button opens the cones popup";
    ASSERT_TRUE(RunUntil([this] { return InputFree(); }, 120));
    SaveScreen("cones-reward-popup");
    ASSERT_FALSE(popup->Instances().empty());
    ui::popup::cones::ConesScrollElement* first = popup->Instances().front().second.Get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->State, meta::cones::ConesRewardState::NeedToClaim);
    platform::engine::GameObject* claim = first->Owner().FindChild("ClaimButton");
    ASSERT_NE(claim, nullptr);
    ASSERT_TRUE(claim->ActiveInHierarchy());
    const BigInteger coinsBefore = mode.SoftReadOnly().Value();
    Click(*claim->GetComponent<platform::ui::Button>());
    ASSERT_TRUE(RunUntil([&] { return mode.SoftReadOnly().Value() >= coinsBefore + BigInteger(500); }, 300))
        << "the claim pays the reward's coins";
    EXPECT_EQ(mode.ConesData().ReadOnly().Line().ClaimedBase, std::vector<std::int32_t>{1});
}

}  // namespace
}  // namespace tobrins::startup
