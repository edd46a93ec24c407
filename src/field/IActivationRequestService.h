#pragma once

#include <memory>

#include "common/IInitializable.h"
#include "platform/reactive/IDisposable.h"

namespace tobrins::field {

class Entity;

// Turns the player's requests to activate a shaft, a gate or the portal into the popup that
// answers them.
class IActivationRequestService : public common::IInitializable<>, public platform::reactive::IDisposable {
public:
    // A shaft, a gate or the portal; nothing for any other entity or none.
    virtual void OnActivateButtonClicked(const std::shared_ptr<Entity>& entity) = 0;

protected:
    IActivationRequestService() = default;
    IActivationRequestService(const IActivationRequestService&) = default;
    IActivationRequestService& operator=(const IActivationRequestService&) = default;
};

}  // namespace tobrins::field
