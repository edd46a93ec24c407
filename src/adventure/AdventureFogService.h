#pragma once

#include <array>
#include <functional>
#include <utility>

#include "adventure/IAdventureFogService.h"
#include "common/Int2.h"

namespace tobrins::adventure {

class AdventureLevelDataController;
class IAdventureFog;

// The two fog layers over the zones still closed: a transparent one over the lowest closed zone
// and an opaque one over everything above it. Each spans from a gate cell up to the next closed
// zone's gate, or to the row above the map's top.
class AdventureFogService final : public IAdventureFogService {
public:
    // Fills the span of one fog and answers whether that fog is needed.
    using GetPositionsDelegate = std::function<bool(common::Int2& start, common::Int2& end)>;

    AdventureFogService(const AdventureLevelDataController& levelController, IAdventureFog& transparentFog,
                        IAdventureFog& opaqueFog);

    // Places both fogs at once.
    void UpdateFog();
    // Moves both fogs to their new spans after a zone opened; a fog no longer needed fades out.
    void MoveFog() override;

    bool GetTransparentFogPositions(common::Int2& start, common::Int2& end) const;
    bool GetOpaqueFogPositions(common::Int2& start, common::Int2& end) const;

private:
    common::Int2 AboveTop() const;
    // Transparent first.
    std::array<std::pair<IAdventureFog*, GetPositionsDelegate>, 2> Fogs();

    const AdventureLevelDataController& levelController_;
    IAdventureFog& transparentFog_;
    IAdventureFog& opaqueFog_;
};

}  // namespace tobrins::adventure
