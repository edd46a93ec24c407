#pragma once

#include <map>

#include "config/VudovoravCollectorResourceType.h"

namespace tobrins::platform::engine {
class GameObject;
}

namespace tobrins::vudovorav {

// The item templates of the drive: switched-off objects with a body and a VudovoravResourceItem,
// one per kind, and one for every kind without its own.
struct VudovoravItemTemplates {
    const platform::engine::GameObject* Default = nullptr;
    std::map<config::VudovoravCollectorResourceType, const platform::engine::GameObject*> ByKind;

    const platform::engine::GameObject* operator[](config::VudovoravCollectorResourceType kind) const {
        const auto found = ByKind.find(kind);
        return found != ByKind.end() && found->second != nullptr ? found->second : Default;
    }
};

}  // namespace tobrins::vudovorav
