#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Behaviour.h"
#include "userdata/LockingState.h"

namespace tobrins::ui::popup::panels {

// What a locked or not yet found item shows in place of its details. Parts: "NotFoundRoot"
// holding "NotFoundRoot/NotFoundPanel" (with its "ScrollIcon") and "NotFoundRoot/LockedPanel"
// (with its "LevelLabel").
class NotFoundItemPanel : public platform::engine::Behaviour {
public:
    struct ViewData {
        userdata::LockingState State = userdata::LockingState::Locked;
        std::int32_t UnlockLevel = 0;
        std::string ScrollSprite;
    };

    static NotFoundItemPanel& Build(platform::engine::GameObject& parent, const char* name);

    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::make_unique<NotFoundItemPanel>();
    }

    void SetValue(const ViewData& value);
};

}  // namespace tobrins::ui::popup::panels
