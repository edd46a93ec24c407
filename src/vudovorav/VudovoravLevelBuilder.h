#pragma once

#include "platform/engine/Behaviour.h"
#include "vudovorav/VudovoravItemTemplates.h"

namespace tobrins::platform::engine {
class GameObject;
}

namespace tobrins::vudovorav {

// The fragment templates of the drive's scene: switched-off objects the level is copied from. The
// decorations (start, empty stretch, finish) lay the track and its walls; the object fragments
// carry the game and hold a fragment behaviour of their kind at their root.
class VudovoravLevelBuilder : public platform::engine::Behaviour {
public:
    const platform::engine::GameObject* LevelStart = nullptr;
    const platform::engine::GameObject* LevelFinish = nullptr;
    const platform::engine::GameObject* EmptySpace = nullptr;
    const platform::engine::GameObject* Vudovorav = nullptr;
    const platform::engine::GameObject* Heap = nullptr;
    const platform::engine::GameObject* Collector = nullptr;
    const platform::engine::GameObject* Vault = nullptr;
    const platform::engine::GameObject* Upgrade = nullptr;
    // The templates the heaps' and vaults' spawners copy their items from.
    VudovoravItemTemplates Items;
};

}  // namespace tobrins::vudovorav
