#pragma once

#include <memory>

#include "platform/engine/Behaviour.h"

namespace tobrins::ui::common {

// One dot of the page controls. Parts: "On" (shown on the current page) and "Off".
class PaginationDot : public platform::engine::Behaviour {
public:
    static PaginationDot& Build(platform::engine::GameObject& parent, const char* name);

    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::make_unique<PaginationDot>();
    }

    void SetIsActive(bool isActive);
};

}  // namespace tobrins::ui::common
