#pragma once

#include "common/Int2.h"

namespace tobrins::adventure {

// One fog layer over the map, spanning the rows from one gate cell to another.
class IAdventureFog {
public:
    virtual ~IAdventureFog() = default;

    virtual void SetState(bool shown) = 0;
    // Placed at once.
    virtual void SetSizeAndPosition(common::Int2 fromGate, common::Int2 toGate) = 0;
    // An eased move to the new span.
    virtual void MoveFog(common::Int2 fromGate, common::Int2 toGate) = 0;
    // Fades out, then hides.
    virtual void ClearFog() = 0;

protected:
    IAdventureFog() = default;
    IAdventureFog(const IAdventureFog&) = default;
    IAdventureFog& operator=(const IAdventureFog&) = default;
};

}  // namespace tobrins::adventure
