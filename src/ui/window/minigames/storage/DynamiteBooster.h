#pragma once

#include <vector>

#include "common/Int2.h"
#include "platform/task/Task.h"

namespace tobrins::ui::window::minigames::storage {

class StorageFieldElementView;
using StorageElementGrid = std::vector<std::vector<StorageFieldElementView*>>;

// The blast of a dynamite on the drawn field: its fuse burns, then every hit crate and its own
// crate explode at once; its own crate's glow goes out.
class DynamiteBooster {
public:
    explicit DynamiteBooster(const StorageElementGrid& elements) : elements_(elements) {}

    // Ends at once, logged, when the crate at position holds no dynamite view.
    platform::task::Task<> BlowUp(tobrins::common::Int2 position, std::vector<tobrins::common::Int2> targets);

private:
    const StorageElementGrid& elements_;
};

// The blast of a dynamite bundle: the barrel shakes, then the hit crates and its own explode; its
// own crate's glow and ultimate-prize glow go out.
class DynamiteBundleBooster {
public:
    explicit DynamiteBundleBooster(const StorageElementGrid& elements) : elements_(elements) {}

    // Ends at once, logged, when the crate at position holds no dynamite bundle view.
    platform::task::Task<> BlowUp(tobrins::common::Int2 position, std::vector<tobrins::common::Int2> targets);

private:
    const StorageElementGrid& elements_;
};

// The crate view at the position of a grid indexed [x][y]; nullptr outside it.
StorageFieldElementView* StorageElementAt(const StorageElementGrid& elements, tobrins::common::Int2 position);

}  // namespace tobrins::ui::window::minigames::storage
