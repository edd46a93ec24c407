#pragma once

#include <memory>
#include <vector>

#include "tutorial/graph/TutorialObjectWithData.h"
#include "tutorial/nodes/TutorialFinderKinds.h"
#include "tutorial/nodes/finders/MiniGameRockButtonsFinderData.h"

namespace tobrins::tutorial {

class TutorialUiAccessProvider;

// The crate buttons of the storage mini-game, one per element of its grid in the grid's order; a
// new list on every call. The grid is found by its tutorial id (an error while the game is not
// open).
class MiniGameRockButtonsFinder final : public TutorialObjectWithData<MiniGameRockButtonsFinderData>,
                                        public SceneObjectListFinder {
public:
    MiniGameRockButtonsFinder(std::shared_ptr<const MiniGameRockButtonsFinderData> data,
                              TutorialUiAccessProvider& access)
        : TutorialObjectWithData(std::move(data)), access_(access) {}

    std::vector<platform::engine::GameObject*> Get() override;

private:
    TutorialUiAccessProvider& access_;
};

}  // namespace tobrins::tutorial
