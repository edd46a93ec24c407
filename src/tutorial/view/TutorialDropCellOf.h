#pragma once

#include <optional>

#include "common/Int2.h"
#include "tutorial/nodes/activities/ITutorialFieldInput.h"

namespace tobrins::tutorial {

// The one-cell drop over a field service that takes the tutorial's drop cell (the entity drop
// service and the drag service both do).
template <typename Service>
class TutorialDropCellOf final : public ITutorialDropCell {
public:
    explicit TutorialDropCellOf(Service& service) : service_(service) {}

    void SetTutorialDropPosition(std::optional<common::Int2> cell) override {
        service_.SetTutorialDropPosition(cell);
    }

private:
    Service& service_;
};

}  // namespace tobrins::tutorial
