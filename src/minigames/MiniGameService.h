#pragma once

#include <functional>
#include <memory>

#include "balance/MiniGameData.h"
#include "common/MiniGameType.h"
#include "minigames/IMiniGame.h"
#include "platform/task/Task.h"
#include "userdata/IUserDataProxy.h"

namespace tobrins::platform::engine {
class Transform;
}

namespace tobrins::minigames {

class IMiniGameVisualisationFactory;
class MiniGameJettonsSectionController;

// Owns the one mini-game of the current mode: starts a fresh one or restores the saved one when
// the game scene starts, draws it into the mini-game window and clears the drawing again.
class MiniGameService {
public:
    // Makes a game of a kind, or none for a kind it does not know.
    using GameFactory = std::function<std::unique_ptr<IMiniGame>(common::MiniGameType)>;

    MiniGameService(userdata::IUserDataProxy<balance::MiniGameData>& record, GameFactory factory,
                    MiniGameJettonsSectionController& jettonsSection,
                    IMiniGameVisualisationFactory* visualisations);
    ~MiniGameService();
    MiniGameService(const MiniGameService&) = delete;
    MiniGameService& operator=(const MiniGameService&) = delete;

    // The current game; none until initialisation has finished.
    IMiniGame* MiniGame() const { return miniGame_.get(); }

    // Starts or loads the mode's game; the scene does not wait for it. A record whose game cannot
    // be read (not JSON, not a storage state, an unknown kind) is logged, its text kept beside the
    // record ("miniGame.json.damaged"), and a fresh storage game is started and saved instead.
    platform::task::Task<> Initialize();
    // A new game of the type, saved, then current.
    platform::task::Task<> StartMiniGame(common::MiniGameType type);
    // The saved game, then current. Throws when the record's game cannot be read.
    platform::task::Task<> LoadMiniGame();
    std::unique_ptr<IMiniGame> CreateMiniGameOfType(common::MiniGameType type) const;

    // Draws the current game under parent: input blocked until it is drawn.
    platform::task::Task<> Visualise(platform::engine::Transform& parent);
    // Blocks input and clears the drawing; input stays blocked until the next Visualise.
    void ClearVisualisation();
    void Dispose();

private:
    void KeepDamagedRecord() const;

    userdata::IUserDataProxy<balance::MiniGameData>& record_;
    GameFactory factory_;
    MiniGameJettonsSectionController& jettonsSection_;
    IMiniGameVisualisationFactory* visualisations_;
    std::unique_ptr<IMiniGame> miniGame_;
};

}  // namespace tobrins::minigames
