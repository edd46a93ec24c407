#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RootsTestSupport.h"
#include "TutorialSequences.h"
#include "adventure/AdventureEntityState.h"
#include "adventure/AdventureLevelData.h"
#include "adventure/AdventureLevelDataController.h"
#include "adventure/AdventureLogicManager.h"
#include "adventure/AdventureService.h"
#include "common/UILocale.h"
#include "events/EventState.h"
#include "events/EventsService.h"
#include "field/view/CameraScroll.h"
#include "field/view/CameraService.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/input/InputBlocker.h"
#include "platform/input/InputRouter.h"
#include "platform/input/PointerDevice.h"
#include "platform/input/TouchInput.h"
#include "platform/json/Json.h"
#include "platform/ui/Button.h"
#include "platform/ui/Rect.h"
#include "platform/ui/RectTransform.h"
#include "startup/roots/adventure/AdventureContext.h"
#include "startup/roots/game/AdventureModule.h"
#include "startup/roots/game/CameraModule.h"
#include "startup/roots/game/FieldModule.h"
#include "startup/roots/game/PopupsModule.h"
#include "startup/roots/game/TutorialModule.h"
#include "startup/roots/project/EventsModule.h"
#include "startup/roots/project/InterfaceModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "state/GlobalUserDataContainer.h"
#include "tutorial/TutorialService.h"
#include "tutorial/TutorialServiceAdventure.h"
#include "tutorial/runtime/TutorialSequence.h"
#include "tutorial/view/TutorialBubble.h"
#include "tutorial/view/TutorialHand.h"
#include "tutorial/view/TutorialInputBlocker.h"
#include "tutorial/view/TutorialProviderPool.h"
#include "tutorial/view/TutorialView.h"
#include "ui/adventure/AdventureEntityClickService.h"
#include "ui/adventure/AdventureEnvironmentManager.h"
#include "ui/adventure/ResourceInStoneVisual.h"
#include "ui/popup/BasePopupProvider.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/adventure/AdventureIntroTutorialPopupProvider.h"
#include "userdata/CompassResource.h"
#include "userdata/ICompassResourceProvider.h"

namespace tobrins::startup {
namespace {

namespace json = platform::json;
using tobrins::adventure::AdventureEntityState;

// The default pack's own lessons, played as a player plays them: taps go through the pointer, the
// input router and the game's listeners, and the touches the tutorial reads follow the same pointer.
class TutorialPackRootTest : public test_support::RootsFixture {
protected:
    TutorialPackRootTest() { platform::input::TouchInput::SetCurrent(&touches_); }
    ~TutorialPackRootTest() override {
        // The game scene listens to the router until it goes.
        scenes->Shutdown();
        ProjectContext::SetInstance(nullptr);
        platform::input::TouchInput::SetCurrent(nullptr);
    }

    // A press and, a frame later, its release at a screen point, as the window reports a tap.
    void Tap(platform::ui::Vector2 at) {
        pointer_.Down(at);
        RunFrames(1);
        pointer_.Up(at);
        RunFrames(1);
    }
    static platform::ui::Vector2 CentreOf(const platform::engine::GameObject& object) {
        const platform::ui::Rect area = platform::ui::RectTransform::Find(object)->ScreenRect();
        return {area.x + area.width / 2.0f, area.y + area.height / 2.0f};
    }

    // The texts of the bubbles on the tutorial layer now, as shown.
    std::vector<std::string> ShownBubbles() const {
        std::vector<std::string> texts;
        platform::engine::GameObject* items = root_->Interface().TutorialView().ItemsRoot();
        for (tutorial::TutorialBubble* bubble : items->GetComponentsInChildren<tutorial::TutorialBubble>()) {
            if (bubble->Owner().ActiveInHierarchy() && bubble->Text() != nullptr) {
                texts.push_back(bubble->Text()->LocalizedValue());
            }
        }
        return texts;
    }

    tutorial::TutorialService& Tutorial() const { return Game()->Field().TutorialService(); }

    // Whether the mode's tutorial record on disk holds a checkpoint of the group.
    bool SavedGroup(const std::string& mode, const std::string& group) const {
        const json::Value saved = ReadJson(mode + "/tutorial.json");
        const json::Value* checkpoints = saved.IsObject() ? saved.Find("checkpoints") : nullptr;
        return checkpoints != nullptr && checkpoints->Find(group) != nullptr;
    }

    platform::input::PointerDevice pointer_;
    platform::input::InputBlocker blocker_;
    platform::input::InputRouter router_{pointer_, blocker_};
    platform::input::TouchInput touches_{pointer_};
};

constexpr const char* AdventureLesson = "Tutorial Adventure";

// A player's first visit of the adventure: once the intro's compasses are claimed, a bubble tells
// what the map is while the map holds still and takes no taps; then a hand points at a stone of
// the first row, with the map's taps and the interface given back (a reward of another stone can
// be closed), and digging the pointed stone (a tap of the map's own, as a player gives it) ends the
// lesson at its checkpoint. The next visit resumes past the checkpoint: the lesson is over.
TEST_F(TutorialPackRootTest, TheAdventuresLessonLeadsANewPlayerToDigTheStoneItPointsAt) {
    SwitchOffPackSequencesBut(AdventureLesson);
    Boot(&router_);
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    RunFrames(10);
    adventure::AdventureService& adventure = Game()->Adventure().AdventureService();
    adventure.RunAdventureMode();
    ASSERT_TRUE(RunUntil([&adventure] { return adventure.IsActive() || !adventure.HasVisit(); }));
    ASSERT_TRUE(adventure.IsActive());
    AdventureContext* visit = AdventureContext::Instance();
    ASSERT_NE(visit, nullptr);
    tutorial::TutorialServiceAdventure& service = *visit->TutorialServiceAdventure;
    ASSERT_EQ(service.Sequences().size(), 1U) << "the pack's lesson builds in the adventure";
    const tutorial::TutorialSequence& lesson = *service.Sequences().front();
    EXPECT_EQ(lesson.Name(), AdventureLesson);
    EXPECT_FALSE(log_.Contains("Tutorial error", platform::log::LogLevel::Warning));
    const auto step = [&service] { return service.GetTutorialGroupCurrentStepCount(AdventureLesson); };

    // The intro's popup comes first; the lesson waits and locks nothing meanwhile.
    ui::popup::PopupController& popups = Game()->Popups().PopupController();
    ui::popup::adventure::AdventureIntroTutorialPopupProvider* intro = nullptr;
    ASSERT_TRUE(RunUntil([&] { return popups.TryGetPopupOfType(intro); }));
    RunFrames(30);
    tutorial::InputBlockerState& state = Game()->Tutorial().TutorialInputBlocker().State();
    EXPECT_FALSE(state.IsInputLimited);
    EXPECT_EQ(step(), 1);
    ASSERT_TRUE(popups.TryGetPopupOfType(intro));
    ASSERT_NE(intro->ClaimButton(), nullptr);
    Tap(CentreOf(intro->ClaimButton()->Owner()));
    auto& compasses = root_->Records().ICompassResourceProvider().CompassResource();
    ASSERT_TRUE(RunUntil([&] { return compasses.ReadOnly().Value() > 0; })) << "the intro's claim was tapped";
    const auto compassesBefore = compasses.ReadOnly().Value();

    ASSERT_TRUE(RunUntil([&] { return step() == 2; })) << "the intro closed";
    RunFrames(3);
    ui::adventure::AdventureEntityClickService& taps = *visit->AdventureEntityClickService;
    field::view::CameraScroll& scroll = Game()->Camera().CameraScroll();
    EXPECT_TRUE(state.IsInputLimited);
    EXPECT_FALSE(taps.IsEnabled());
    EXPECT_FALSE(scroll.IsActive());
    EXPECT_EQ(ShownBubbles(),
              std::vector<std::string>{"Welcome to the adventure! Every stone of this map hides "
                                       "a treasure: a compass digs one out."});

    // The stones where the screen shows them.
    tobrins::adventure::AdventureLevelData& map = visit->AdventureLevelDataController->LevelData();
    const field::view::CameraService& camera = Game()->Camera().CameraService();
    const auto shownAt = [&](const std::string& stone) -> platform::ui::Vector2 {
        const ui::adventure::ResourceInStoneVisual* view =
            visit->AdventureEnvironmentManager->CellView(1, stone);
        EXPECT_NE(view, nullptr) << stone;
        EXPECT_NE(map.TryGetEntity(1, stone), nullptr) << stone;
        if (view == nullptr) {
            return {};
        }
        const auto shown = camera.WorldPositionToScreenPoint(view->Owner().GetTransform().Position());
        return {shown.x, shown.y};
    };
    const auto stateOf = [&map](const std::string& stone) { return map.TryGetEntity(1, stone)->State; };
    const std::string pointed = "4_2";
    const std::string other = "6_2";
    ASSERT_EQ(stateOf(pointed), AdventureEntityState::Unlocked);
    ASSERT_EQ(stateOf(other), AdventureEntityState::Unlocked);

    // A tap on the stone while the bubble speaks digs nothing; once its hint shows, it goes on.
    RunFrames(70);
    Tap(shownAt(pointed));
    ASSERT_TRUE(RunUntil([&] { return step() == 3; })) << "the tap went on";
    RunFrames(3);
    EXPECT_EQ(stateOf(pointed), AdventureEntityState::Unlocked);
    EXPECT_EQ(compasses.ReadOnly().Value(), compassesBefore);
    EXPECT_TRUE(taps.IsEnabled());
    EXPECT_FALSE(state.IsInputLimited) << "a reward's popup can be closed";
    EXPECT_FALSE(scroll.IsActive()) << "the stone stays under the hand";
    EXPECT_EQ(ShownBubbles(), std::vector<std::string>{"Tap this stone to dig out its treasure."});
    tutorial::TutorialProviderPool& pool = Game()->Tutorial().TutorialProviderPool();
    ASSERT_EQ(pool.HandPool()->CountActive(), 1U);
    for (tutorial::TutorialHand* hand :
         root_->Interface().TutorialView().ItemsRoot()->GetComponentsInChildren<tutorial::TutorialHand>()) {
        if (hand->Owner().ActiveInHierarchy()) {
            const platform::ui::Rect area = platform::ui::RectTransform::Of(hand->Owner()).ScreenRect();
            EXPECT_NEAR(area.x, shownAt(pointed).x, 1.0f) << "the hand points at the stone";
            EXPECT_NEAR(area.y, shownAt(pointed).y, 1.0f);
        }
    }

    // Each dig shows its reward, which the player closes with a tap; the batch ends with it.
    const auto closeTheReward = [&] {
        ui::popup::BasePopupProvider* reward = nullptr;
        ASSERT_TRUE(RunUntil([&] { return popups.TryGetPopupOfType(reward); })) << "the reward popup opened";
        ASSERT_NE(reward->CloseButton(), nullptr);
        RunFrames(30);
        Tap(CentreOf(reward->CloseButton()->Owner()));
        ASSERT_TRUE(RunUntil([&] { return !popups.IsAnyPopupOpen(); })) << "the reward was closed by a tap";
        ASSERT_TRUE(
            RunUntil([&] { return !visit->AdventureLogicManager->IsEntityClaimInProgress().Value(); }));
    };
    // Another stone is the player's to dig, but it is not the lesson's.
    Tap(shownAt(other));
    ASSERT_NO_FATAL_FAILURE(closeTheReward());
    EXPECT_EQ(stateOf(other), AdventureEntityState::Claimed);
    EXPECT_EQ(step(), 3);
    EXPECT_TRUE(lesson.IsRunning());
    EXPECT_EQ(pool.HandPool()->CountActive(), 1U);

    Tap(shownAt(pointed));
    ASSERT_TRUE(RunUntil([&lesson] { return !lesson.IsRunning(); })) << "the dig ends the lesson";
    EXPECT_EQ(compasses.ReadOnly().Value(), compassesBefore - 2);
    EXPECT_FALSE(state.IsInputLimited);
    EXPECT_TRUE(scroll.IsActive());
    EXPECT_TRUE(taps.IsEnabled());
    EXPECT_TRUE(ShownBubbles().empty());
    EXPECT_EQ(pool.HandPool()->CountActive(), 0U);
    ASSERT_NO_FATAL_FAILURE(closeTheReward());
    EXPECT_EQ(stateOf(pointed), AdventureEntityState::Claimed);
    EXPECT_TRUE(RunUntil([this] { return SavedGroup("Main", AdventureLesson); })) << "with the dig's save";

    // The next visit starts past the checkpoint: nothing more is shown.
    adventure.ExitFromAdventureMode();
    ASSERT_TRUE(RunUntil([&adventure] { return !adventure.IsActive() && !adventure.HasVisit(); }));
    adventure.RunAdventureMode();
    ASSERT_TRUE(RunUntil([&adventure] { return adventure.IsActive() || !adventure.HasVisit(); }));
    ASSERT_TRUE(adventure.IsActive());
    AdventureContext* again = AdventureContext::Instance();
    ASSERT_NE(again, nullptr);
    ASSERT_EQ(again->TutorialServiceAdventure->Sequences().size(), 1U);
    RunFrames(30);
    EXPECT_FALSE(again->TutorialServiceAdventure->Sequences().front()->IsRunning());
    EXPECT_TRUE(ShownBubbles().empty());
    EXPECT_FALSE(state.IsInputLimited);
    EXPECT_TRUE(scroll.IsActive());
}

constexpr const char* EventWelcome = "Tutorial Event Welcome";

// The live event's welcome is the event's: the main game passes it by at its branch, and in the
// event's mode it speaks the event's two phrases in its own words, one tap each, and is over.
TEST_F(TutorialPackRootTest, TheLiveEventsWelcomeSpeaksItsTwoPhrasesInTheEventsModeAndEndsAfterTheTaps) {
    SwitchOffPackSequencesBut(EventWelcome);
    // The level the pack's event is offered from.
    Write("Main/persistent.json", R"({"Level":2})");
    Boot(&router_);
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    events::EventsService& events = root_->Events().EventsService();
    ASSERT_TRUE(RunUntil(
        [&] { return events.EventStateUpdatedStream().Value() == events::EventState::ReadyToPlay; }));
    const tutorial::TutorialSequence* inMain = test_support::SequenceNamed(Tutorial(), EventWelcome);
    ASSERT_NE(inMain, nullptr);
    ASSERT_TRUE(RunUntil([this] { return Tutorial().IsEnabled(); }));
    RunFrames(5);
    EXPECT_FALSE(inMain->IsRunning()) << "the main game is no event";
    EXPECT_TRUE(ShownBubbles().empty());

    ASSERT_TRUE(EnterTheAvailableEvent());
    const tutorial::TutorialSequence* welcome = test_support::SequenceNamed(Tutorial(), EventWelcome);
    ASSERT_NE(welcome, nullptr);
    const auto step = [this] { return Tutorial().GetTutorialGroupCurrentStepCount(EventWelcome); };
    ASSERT_TRUE(RunUntil([&] { return step() == 1; }, 600)) << "the event's scene opened the tutorial";
    RunFrames(3);
    EXPECT_EQ(ShownBubbles(), std::vector<std::string>{
                                  "Welcome to the desert! This mine is open only while the event lasts."});

    const platform::ui::Vector2 anywhere{100.0f, 300.0f};
    RunFrames(70);
    Tap(anywhere);
    ASSERT_TRUE(RunUntil([&] { return step() == 2; }));
    RunFrames(3);
    EXPECT_EQ(ShownBubbles(),
              std::vector<std::string>{"Dig, earn crowns and climb the rating: the best miners "
                                       "win the biggest rewards."});
    RunFrames(70);
    Tap(anywhere);
    ASSERT_TRUE(RunUntil([welcome] { return !welcome->IsRunning(); }));
    RunFrames(3);
    EXPECT_TRUE(ShownBubbles().empty());
    EXPECT_FALSE(welcome->IsStopped());
    EXPECT_TRUE(RunUntil([&] { return SavedGroup(events.AvailableEventId(), EventWelcome); }))
        << "the event's record keeps that it was read";
}

}  // namespace
}  // namespace tobrins::startup
