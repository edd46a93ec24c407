#pragma once

#include <memory>

#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "startup/roots/game/SceneService.h"

namespace tobrins::platform::engine {
class GameObject;
}
namespace tobrins::tutorial {
class ITutorialCameraScroll;
class ITutorialClickSwitch;
class ITutorialDropCell;
class ITutorialGrants;
class ITutorialHintTexts;
class ITutorialScreens;
class ITutorialShop;
class ITutorialWindows;
class TutorialEntityClicks;
class TutorialActivityService;
class TutorialInputBlocker;
struct TutorialNodeServices;
class TutorialProviderPool;
class TutorialUiAccessProvider;
class TutorialViewKinds;
}  // namespace tobrins::tutorial

namespace tobrins::startup {

class GameContext;

// The tutorial's gate over the scene it waits for: the level, the windows, the popups, the input
// block, the portal and the reloads. The tutorial service itself is the field's (FieldModule), since
// the field's timers ask it from the start.
class TutorialModule final {
public:
    explicit TutorialModule(GameContext& ctx);
    ~TutorialModule();
    TutorialModule(const TutorialModule&) = delete;
    TutorialModule& operator=(const TutorialModule&) = delete;

    // Once the level, the windows, the popups and the portal are built; hands the tutorial's nodes
    // the field's input, the camera and the interface.
    void BindTutorial();

    tutorial::TutorialActivityService& TutorialActivityService() const {
        return SceneService(tutorialActivityService_, "TutorialActivityService");
    }
    tutorial::TutorialInputBlocker& TutorialInputBlocker() const {
        return SceneService(tutorialInputBlocker_, "TutorialInputBlocker");
    }
    tutorial::TutorialUiAccessProvider& TutorialUiAccessProvider() const {
        return SceneService(tutorialUiAccessProvider_, "TutorialUiAccessProvider");
    }
    // The scene's pointing hands, bubbles and hint texts; made by BindTutorial, their pools by
    // InitializeProviderPool (after the gate, before the sequences are built).
    tutorial::TutorialProviderPool& TutorialProviderPool() const {
        return SceneService(providerPool_, "TutorialProviderPool");
    }
    void InitializeProviderPool();
    // The field camera's scroll as the adventure's scroll block switches it.
    tutorial::ITutorialCameraScroll& CameraScrollSwitch() const {
        return SceneService(cameraScrollSwitch_, "TutorialCameraScrollSwitch");
    }
    // The checkpoints the adventure's tutorial registers while a visit runs (its root publishes
    // them here), so the scene's save service writes them as it writes the main game's.
    platform::reactive::Subject<platform::reactive::Unit>& AdventureCheckPointActivation() {
        return adventureCheckPointActivation_;
    }

private:
    friend class GameContext;

    // The hand, bubble and overlay nodes' services: the tutorial layer, its pools, the screens,
    // the field camera, the bubble's sound and the current event.
    void BindTutorialViews(tutorial::TutorialNodeServices& nodes);
    // The field control and grant nodes' services: the smithy's and the cannon's, the cards, the
    // grants and the global records.
    void BindTutorialGrants(tutorial::TutorialNodeServices& nodes);
    // What the level, event and meta checkers read of the player's progress and the live event.
    void BindProgressReads(tutorial::TutorialNodeServices& nodes);

    GameContext& ctx_;

    std::unique_ptr<tutorial::TutorialActivityService> tutorialActivityService_;
    std::unique_ptr<tutorial::TutorialInputBlocker> tutorialInputBlocker_;
    std::unique_ptr<tutorial::TutorialUiAccessProvider> tutorialUiAccessProvider_;
    std::unique_ptr<tutorial::TutorialProviderPool> providerPool_;
    // What the nodes ask of the field's input and the screens, over the scene's own services.
    std::unique_ptr<tutorial::ITutorialDropCell> dropCell_;
    std::unique_ptr<tutorial::ITutorialDropCell> dragCell_;
    std::unique_ptr<tutorial::ITutorialCameraScroll> cameraScrollSwitch_;
    std::unique_ptr<tutorial::ITutorialScreens> screens_;
    std::unique_ptr<tutorial::ITutorialHintTexts> hintTexts_;
    std::unique_ptr<tutorial::TutorialEntityClicks> entityClicks_;
    std::unique_ptr<tutorial::ITutorialClickSwitch> dragSwitch_;
    std::unique_ptr<tutorial::ITutorialShop> shop_;
    std::unique_ptr<tutorial::ITutorialGrants> grants_;
    std::unique_ptr<tutorial::ITutorialWindows> windows_;
    // The game's window and popup views by class name, as the window checkers name them.
    std::unique_ptr<tutorial::TutorialViewKinds> viewKinds_;
    // The interface's raycast filter of this scene: made after the scene's UI, so that it sees the
    // hits of every raycaster before it.
    std::weak_ptr<platform::engine::GameObject> inputFilter_;
    platform::reactive::Subject<platform::reactive::Unit> adventureCheckPointActivation_;
};

}  // namespace tobrins::startup
