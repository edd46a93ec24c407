#pragma once

#include "field/FilledEntity.h"

namespace tobrins::field {

class Shaft : public FilledEntity {
public:
    // Set once the player has activated the shaft.
    bool IsActivated() const { return isActivated_; }
    void SetIsActivated(bool isActivated) { isActivated_ = isActivated; }

private:
    bool isActivated_ = false;
};

}  // namespace tobrins::field
