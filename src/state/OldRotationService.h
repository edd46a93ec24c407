#pragma once

#include <string>

#include "common/EventType.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/RotationData.h"

namespace tobrins::events {
class OldCoolnessService;
}

namespace tobrins::state {

class GlobalConfigContainer;

// Draws which rotation of a live event a player gets under the older coolness model: by the
// weights the old coolness config gives the player's current coolness. The draw is kept in the
// player's rotation record.
class OldRotationService {
public:
    // The container, not one config: a reload swaps the set it reads from.
    OldRotationService(const GlobalConfigContainer& config,
                       userdata::IUserDataProxy<userdata::RotationData>& record,
                       const events::OldCoolnessService& oldCoolness);
    OldRotationService(const OldRotationService&) = delete;
    OldRotationService& operator=(const OldRotationService&) = delete;

    // Draws, stores and announces a rotation. Weights that cannot be drawn from give their first
    // id; no weights at all (a coolness the config does not list) store the empty id, which
    // TryGetRotation then does not report.
    void SetRotation(common::EventType eventType);

    bool TryGetRotation(common::EventType eventType, std::string& rotationId) const;

    platform::reactive::Observable<platform::reactive::Unit> OnRotationSet() const {
        return onRotationChangesSubject_.AsObservable();
    }

private:
    const GlobalConfigContainer& config_;
    userdata::IUserDataProxy<userdata::RotationData>& record_;
    platform::reactive::Subject<platform::reactive::Unit> onRotationChangesSubject_;
    const events::OldCoolnessService& oldCoolness_;
};

}  // namespace tobrins::state
