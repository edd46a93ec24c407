#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "adventure/IAdventureModeScene.h"
#include "platform/task/Task.h"

namespace tobrins::startup {

class GameContext;

// The game scene as the adventure mode sees it: a fresh adventure root per visit, the reload
// screen, and the mine's field, windows and popups giving way to the map and coming back.
class AdventureModeScene final : public adventure::IAdventureModeScene {
public:
    explicit AdventureModeScene(GameContext& ctx) : ctx_(ctx) {}

    std::unique_ptr<adventure::IAdventureVisit> BindVisit() override;
    void ShowReloadScreen() override;
    void HideReloadScreen() override;
    void HideMainGame(platform::reactive::ReadOnlyReactiveProperty<bool> claimInProgress,
                      platform::reactive::CompositeDisposable& visitSubscriptions) override;
    void ShowMainGame() override;

    // Given to every visit's root: a named step of its start that throws, for the tests of an entry
    // that fails; none in the game.
    void SetFailingStepForTests(std::function<void(const char* step)> hook) {
        failingStep_ = std::move(hook);
    }

private:
    void SetResourceButtonsInteractable(bool interactable) const;
    void Keep(platform::task::Task<> task);

    GameContext& ctx_;
    std::function<void(const char*)> failingStep_;
    std::vector<platform::task::Task<>> running_;
};

}  // namespace tobrins::startup
