#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "field/view/EnvironmentEntityInfo.h"

namespace tobrins::platform::engine {
class GameObject;
}

namespace tobrins::field::view {

// Draws a level's walls and other decorations in few batches: their views register as they are
// made, once the level has loaded their pictures are merged row by row into batches of at most
// MaxVerticesPerBatch vertices and the pieces no longer draw themselves (they stay the views of
// their decorations), and the batches go when the level unloads. A batch draws all its pieces
// with the sorting of its first piece.
class EnvironmentOptimizations {
public:
    static constexpr std::size_t MaxVerticesPerBatch = 65535;

    // The batches go under the container; without one they are roots of the container's scene.
    explicit EnvironmentOptimizations(platform::engine::GameObject& container);
    EnvironmentOptimizations(const EnvironmentOptimizations&) = delete;
    EnvironmentOptimizations& operator=(const EnvironmentOptimizations&) = delete;

    void RegisterEntity(EnvironmentEntityInfo info);
    // Merges what registered since the last load.
    void LevelLoaded();
    void UnloadLevel();

    // The pieces that can be merged, each with the index of its batch: by row (a row keeps the
    // order of registration), a new batch whenever the next piece would take the batch over the
    // limit. A piece that alone reaches the limit is left out, as it is.
    static std::vector<std::pair<std::size_t, const EnvironmentEntityInfo*>> GetEntitiesGroups(
        const std::vector<EnvironmentEntityInfo>& pieces);

    const std::vector<std::weak_ptr<platform::engine::GameObject>>& CombinedWalls() const {
        return combinedWalls_;
    }
    std::size_t RegisteredCount(ObjectTypes type) const;

private:
    void CombineWalls();

    platform::engine::GameObject& container_;
    std::map<ObjectTypes, std::vector<EnvironmentEntityInfo>> entities_;
    std::vector<std::weak_ptr<platform::engine::GameObject>> combinedWalls_;
};

}  // namespace tobrins::field::view
