#pragma once

#include "common/Int2.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

namespace tobrins::field::view {

// What the adventure map asks of the field's camera: its framing of the map, glides to cells, and
// the framing of the mine back.
class IAdventureCamera {
public:
    virtual ~IAdventureCamera() = default;

    // Adventure framing, placed at once on the cell.
    virtual void SwitchToAdventureMode(common::Int2 gridPosition) = 0;
    // The mine's framing, at the smithy.
    virtual void SwitchToMainMode() = 0;
    // A new glide replaces a running one; the token stops it where it is.
    virtual platform::task::Task<> MoveCameraToGridPositionAsync(
        common::Int2 gridPosition, platform::task::CancellationToken cancellationToken) = 0;

protected:
    IAdventureCamera() = default;
    IAdventureCamera(const IAdventureCamera&) = default;
    IAdventureCamera& operator=(const IAdventureCamera&) = default;
};

}  // namespace tobrins::field::view
