#pragma once

#include "field/ITutorialState.h"

namespace tobrins::field::test_support {

// The tutorial as the field's timers see it, set by the test: on and idle unless told otherwise.
class FakeTutorialState final : public ITutorialState {
public:
    bool IsEnabled() const override { return isEnabled; }
    bool IsActive() const override { return isActive; }
    bool IsNonHintActive() const override { return isNonHintActive; }

    void SetIsEnabled(bool value) { isEnabled = value; }

    bool isEnabled = true;
    bool isActive = false;
    bool isNonHintActive = false;
};

}  // namespace tobrins::field::test_support
