// A new player on the default pack meets the first lesson, headless, through the game's own
// services as a player plays: the buy button, a merge dragged through the field's input, the first
// shaft dug open, activated and its income collected, then the mine dug through to the portal,
// which ends the lesson. A restart after a checkpoint resumes the lesson where it stood.
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <typeindex>

#include <gtest/gtest.h>

#include "FirstLevelPlayer.h"
#include "RootsTestSupport.h"
#include "TutorialSequences.h"
#include "field/Field.h"
#include "field/MiningService.h"
#include "field/view/CameraService.h"
#include "field/view/InputEventsListener.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/input/TouchInput.h"
#include "platform/json/Json.h"
#include "platform/log/LogLevel.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerEventData.h"
#include "startup/roots/game/CameraModule.h"
#include "startup/roots/game/MiningModule.h"
#include "startup/roots/game/TutorialModule.h"
#include "tutorial/TutorialService.h"
#include "tutorial/runtime/TutorialSequence.h"
#include "tutorial/view/TutorialUiAccessProvider.h"
#include "ui/window/gamehud/BuyWorkerHudButton.h"

namespace tobrins::startup {
namespace {

constexpr const char* Lesson = "Tutorial 1 Buy And Merge";

// A finger's tap over two frames, given in the frame's update before the game scene's root runs
// (its object stands in the persistent scene, made before the game scene), as a window's events
// come in before the game reads them: down in one frame, up in the next.
class TapFeeder final : public platform::engine::Behaviour {
public:
    void Tap() { pending_ = pending_ == 0 ? 1 : pending_; }

protected:
    void Update() override {
        if (touches_ == nullptr) {
            return;
        }
        if (pending_ == 1) {
            touches_->Press(0, {100.0f, 100.0f});
            pending_ = 2;
        } else if (pending_ == 2) {
            touches_->Release(0, {100.0f, 100.0f});
            pending_ = 0;
        }
    }

public:
    platform::input::TouchInput* touches_ = nullptr;

private:
    int pending_ = 0;
};

class TutorialFirstSessionTest : public test_support::RootsFixture {
protected:
    TutorialFirstSessionTest() {
        platform::input::TouchInput::SetCurrent(&touches_);
        feeder_ = &scenes->PersistentScene().CreateGameObject("TestTaps").AddComponent<TapFeeder>();
        feeder_->touches_ = &touches_;
    }
    ~TutorialFirstSessionTest() override {
        platform::input::TouchInput::SetCurrent(nullptr);
        scenes->Shutdown();
    }

    GameContext& game() const { return *Game(); }
    tutorial::TutorialService& Tutorial() const { return game().Field().TutorialService(); }
    const tutorial::TutorialSequence* Sequence() const {
        return test_support::SequenceNamed(Tutorial(), Lesson);
    }
    std::int32_t Step() const { return Tutorial().GetTutorialGroupCurrentStepCount(Lesson); }

    // The saved markers of the lesson's checkpoint group, as the disk holds them.
    std::string SavedMarker() const {
        const platform::json::Value saved = ReadJson("Main/tutorial.json");
        const platform::json::Value* checkpoints = saved.IsObject() ? saved.Find("checkpoints") : nullptr;
        const platform::json::Value* group =
            checkpoints != nullptr ? checkpoints->Find("Tutorial 1") : nullptr;
        return group != nullptr ? platform::json::Dump(*group) : std::string{};
    }

    // Boots a new game and waits for the lesson to run.
    void StartTheLesson() {
        withPackTutorial_ = true;
        Boot();
        ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
        ASSERT_NE(Sequence(), nullptr);
        ASSERT_TRUE(RunUntil([this] { return Sequence()->IsRunning(); }));
        RunFrames(3);
    }

    // The first two steps: the buy button, then a tobrin dragged onto the other.
    void BuyAndMerge() {
        platform::engine::GameObject& object = game().Tutorial().TutorialUiAccessProvider().GetSceneObject(
            std::string(ui::window::gamehud::BuyWorkerHudButton::TutorialIdName));
        auto* buy = object.GetComponent<platform::ui::Button>();
        ASSERT_NE(buy, nullptr);
        ASSERT_TRUE(buy->Press());
        ASSERT_TRUE(RunUntil([this] { return Step() == 2; }));
        RunFrames(3);
        Drag({3, 3}, {7, 3});
        ASSERT_TRUE(RunUntil([this] { return Step() >= 4; })) << "the merge passes the lesson on";
    }

    // A drag from cell to cell through the field's input, as a finger gives it.
    void Drag(common::Int2 from, common::Int2 to) {
        field::view::InputEvents& input = game().Camera().InputEventsListener().Events();
        const platform::ui::Vector2 start = ScreenOfCell(from);
        const platform::ui::Vector2 end = ScreenOfCell(to);
        input.OnPointerDown(Pointer(start));
        input.OnInitializePotentialDrag(Pointer(start));
        RunFrames(1);
        input.OnBeginDrag(Pointer(start));
        constexpr int Steps = 8;
        for (int step = 1; step <= Steps; ++step) {
            const float t = static_cast<float>(step) / Steps;
            input.OnDrag(Pointer({start.x + (end.x - start.x) * t, start.y + (end.y - start.y) * t}));
            RunFrames(1);
        }
        input.OnPointerUp(Pointer(end));
        input.OnEndDrag(Pointer(end));
        RunFrames(2);
    }

    platform::ui::Vector2 ScreenOfCell(common::Int2 cell) const {
        const auto screen = game().Camera().CameraService().WorldPositionToScreenPoint(
            {static_cast<float>(cell.x) + 0.5f, 0.0f, static_cast<float>(cell.y) + 0.5f});
        return {screen.x, screen.y};
    }
    static platform::ui::PointerEventData Pointer(platform::ui::Vector2 position) {
        platform::ui::PointerEventData data;
        data.position = position;
        return data;
    }

    // Plays on until the condition holds: what a popup asks first, then the lesson's own asks (the
    // button its hand points at, a tap anywhere), then what the field offers, then the tobrins dig
    // on.
    bool PlayUntil(const std::function<bool()>& done, int turns) {
        for (int turn = 0; turn < turns; ++turn) {
            if (done()) {
                return true;
            }
            seen_[Step()] += 1;
            if (player_.TapWhatIsShown()) {
            } else if (platform::ui::Button* button = player_.FirstLessonButton(Step());
                       button != nullptr && !game().Popups().PopupController().IsAnyPopupOpen() &&
                       !game().Parent().Interface().UIBlockerService().IsBlocked()) {
                button->Press();
            } else if (Step() == 9) {
                feeder_->Tap();
            } else if (!player_.TapTheField()) {
                player_.DirectIdleTobrins();
                game().Mining().MiningService().Tick(2.0f);
            }
            RunFrames(2);
        }
        return done();
    }

    std::string Progress() const {
        std::ostringstream text;
        text << "step " << Step() << "; popups:";
        for (const std::type_index& popup : game().Popups().PopupController().OpenedPopups()) {
            text << " " << popup.name();
        }
        text << "; blocked " << game().Parent().Interface().UIBlockerService().IsBlocked();
        text << "; turns per step:";
        for (const auto& [step, turns] : seen_) {
            text << " " << step << ":" << turns;
        }
        text << "; taps:";
        for (const auto& [what, count] : player_.Taps()) {
            text << " " << what << " " << count;
        }
        return text.str();
    }

    platform::input::TouchInput touches_;
    TapFeeder* feeder_ = nullptr;
    mutable test_support::FirstLevelPlayer player_{[this]() -> GameContext& { return game(); }};
    std::map<std::int32_t, int> seen_;
};

TEST_F(TutorialFirstSessionTest, ANewPlayerIsLedFromTheBuyButtonThroughTheFirstShaftToThePortal) {
    StartTheLesson();
    BuyAndMerge();
    ASSERT_TRUE(PlayUntil([this] { return !Sequence()->IsRunning(); }, 20000)) << Progress();
    for (const std::int32_t step : {4, 6, 8, 9, 11}) {
        EXPECT_GT(seen_[step], 0) << "the lesson stood at its step " << step << ": " << Progress();
    }
    EXPECT_TRUE(game().Portal().PortalActivationLogic().IsActivationLogicActive().Value())
        << "the lesson ends as the portal opens";
    EXPECT_NE(SavedMarker().find("IncomeCollected"), std::string::npos) << SavedMarker();
    for (const auto& message : log_.Messages()) {
        EXPECT_LT(message.level, platform::log::LogLevel::Error) << message.text;
    }
}

// The first run plays until the shaft works and quits as the application does; the next start
// resumes the lesson after that checkpoint and plays it to its end.
TEST_F(TutorialFirstSessionTest, ARestartAfterTheShaftsActivationResumesAtItsIncome) {
    withPackTutorial_ = true;
    const std::string firstRun = InChild(save_.Path(), [this] {
        if (!RunUntil([this] { return Sequence() != nullptr && Sequence()->IsRunning(); })) {
            return std::string("the lesson does not run");
        }
        RunFrames(3);
        BuyAndMerge();
        if (::testing::Test::HasFailure()) {
            return "the buy and merge steps failed: " + Progress();
        }
        if (!PlayUntil([this] { return Step() >= 7; }, 20000)) {
            return "the lesson stands: " + Progress();
        }
        Quit();
        return std::string("quit at step 7");
    });
    ASSERT_EQ(firstRun, "quit at step 7");
    ASSERT_NE(SavedMarker().find("ShaftActivated"), std::string::npos) << SavedMarker();

    Boot();
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    ASSERT_NE(Sequence(), nullptr);
    ASSERT_TRUE(RunUntil([this] { return Sequence()->IsRunning(); }));
    ASSERT_NE(Sequence()->CurrentStep(), nullptr);
    EXPECT_EQ(Sequence()->CurrentStep()->StepInfo().StepIndex, "7")
        << "the lesson resumes after its last checkpoint, not at the buy button";
    ASSERT_TRUE(PlayUntil([this] { return !Sequence()->IsRunning(); }, 20000)) << Progress();
    EXPECT_GT(seen_[8], 0) << "the income is still collected after the restart: " << Progress();
    EXPECT_GT(seen_[11], 0) << Progress();
}

}  // namespace
}  // namespace tobrins::startup
