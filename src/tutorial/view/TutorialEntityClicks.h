#pragma once

#include <memory>
#include <utility>

#include "field/view/EntityClickService.h"
#include "tutorial/nodes/activities/ITutorialFieldInput.h"

namespace tobrins::tutorial {

// The field's taps as the input lock switches them and the click limit narrows them.
class TutorialEntityClicks final : public ITutorialClickSwitch, public ITutorialClickFilter {
public:
    explicit TutorialEntityClicks(field::view::EntityClickService& clicks) : clicks_(clicks) {}

    void SetEnabled(bool enabled) override { clicks_.SetIsEnabled(enabled); }
    void SetFilter(std::shared_ptr<field::Entity> entity) override { clicks_.SetFilter(std::move(entity)); }

private:
    field::view::EntityClickService& clicks_;
};

}  // namespace tobrins::tutorial
