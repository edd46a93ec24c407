#pragma once

#include <cstdint>
#include <string>

#include "common/EventType.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/RotationData.h"

namespace tobrins::state {

class GlobalConfigContainer;

// Draws which rotation of a live event a player gets, by the complexity of the player's magic
// points and the player's coolness, from the rotation table of the coolness config. The draw is
// kept in the player's rotation record, from which the mode and event containers choose their
// configs.
class RotationService {
public:
    // The container, not one config: a reload swaps the set it reads from.
    RotationService(const GlobalConfigContainer& config,
                    userdata::IUserDataProxy<userdata::RotationData>& record);
    RotationService(const RotationService&) = delete;
    RotationService& operator=(const RotationService&) = delete;

    // Draws, stores and announces a rotation. Without a table for the event type (or without a
    // band to draw from) nothing is stored and the rotation before stays; a complexity, coolness
    // or weights that do not fit take the table's first entry. Each is logged.
    void SetRotation(common::EventType eventType, const std::string& complexityId, std::int32_t coolness);

    // The rotation last stored for the type; false when none is, or it is empty.
    bool TryGetRotation(common::EventType eventType, std::string& rotationId) const;

    // After every stored draw.
    platform::reactive::Observable<platform::reactive::Unit> OnRotationSet() const {
        return onRotationChangesSubject_.AsObservable();
    }

private:
    const GlobalConfigContainer& config_;
    userdata::IUserDataProxy<userdata::RotationData>& record_;
    platform::reactive::Subject<platform::reactive::Unit> onRotationChangesSubject_;
};

}  // namespace tobrins::state
