#pragma once

#include "tutorial/nodes/activities/ITutorialFieldInput.h"

namespace tobrins::tutorial {

// A kind of taps the tutorial switches, over a service with an enabled flag (the adventure's cell
// taps).
template <typename Service>
class TutorialClickSwitchOf final : public ITutorialClickSwitch {
public:
    explicit TutorialClickSwitchOf(Service& service) : service_(service) {}

    void SetEnabled(bool enabled) override { service_.SetIsEnabled(enabled); }

private:
    Service& service_;
};

}  // namespace tobrins::tutorial
