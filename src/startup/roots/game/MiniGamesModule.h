#pragma once

#include <memory>

#include "startup/roots/game/SceneService.h"

namespace tobrins::platform::device {
class RandomSource;
}
namespace tobrins::analytics {
class StorageMiniGameEvents;
}
namespace tobrins::minigames {
class IMiniGameVisualisationFactory;
class MiniGameJettonsSectionController;
class MiniGameService;
struct JettonsViewServices;
class MiniGameStateChanged;
}  // namespace tobrins::minigames
namespace tobrins::minigames::storage {
class IStorageRewardPopups;
}

namespace tobrins::startup {

class GameContext;

// The mode's mini-game: the signal hub, the jettons section controller and the host with the
// storage game it makes.
class MiniGamesModule final {
public:
    explicit MiniGamesModule(GameContext& ctx);
    ~MiniGamesModule();
    MiniGamesModule(const MiniGamesModule&) = delete;
    MiniGamesModule& operator=(const MiniGamesModule&) = delete;

    // After the balance, the rewards and the ads services.
    void BindMiniGames();
    // The host's start; the scene does not wait for it.
    void InitializeMiniGames();
    void DisposeMiniGames();
    void ReleaseMiniGames();

    // The interface's parts, set by the views before the window first draws the game; none draws
    // nothing and shows no reward popups.
    // Either may come before or after BindMiniGames; a popup asks for the current one when it shows.
    void SetVisualisations(minigames::IMiniGameVisualisationFactory* visualisations);
    void SetRewardPopups(minigames::storage::IStorageRewardPopups* popups) { rewardPopups_ = popups; }

    minigames::MiniGameStateChanged& MiniGameStateChanged() const {
        return SceneService(miniGameStateChanged_, "MiniGameStateChanged");
    }
    minigames::MiniGameJettonsSectionController& MiniGameJettonsSectionController() const {
        return SceneService(jettonsSection_, "MiniGameJettonsSectionController");
    }
    // What a jettons section needs of the scene: the mini-game window's and the jettons shop's.
    minigames::JettonsViewServices JettonsViewServices() const;
    minigames::MiniGameService& MiniGameService() const {
        return SceneService(miniGameService_, "MiniGameService");
    }
    // The storage game's analytics; none before binding.
    analytics::StorageMiniGameEvents* FindStorageMiniGameEvents() const { return storageEvents_.get(); }

private:
    GameContext& ctx_;
    minigames::IMiniGameVisualisationFactory* visualisations_ = nullptr;
    minigames::storage::IStorageRewardPopups* rewardPopups_ = nullptr;
    std::unique_ptr<platform::device::RandomSource> random_;

    // Hands each popup to rewardPopups_ when it shows.
    std::unique_ptr<minigames::storage::IStorageRewardPopups> popupsForwarder_;
    std::unique_ptr<minigames::MiniGameStateChanged> miniGameStateChanged_;
    std::unique_ptr<analytics::StorageMiniGameEvents> storageEvents_;
    std::unique_ptr<minigames::MiniGameJettonsSectionController> jettonsSection_;
    std::unique_ptr<minigames::MiniGameService> miniGameService_;
};

}  // namespace tobrins::startup
