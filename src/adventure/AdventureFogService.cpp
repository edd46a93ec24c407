/*
 * Works out from the locked zones which rows the two fog layers cover and passes the spans to the
 * fog objects. UpdateFog places the layers directly, while MoveFog takes them to new spans after a
 * change. Both ask the same two position functions, so they agree on where the fog belongs. The
 * level data is read anew on each call and no span is kept.
 */
#include "adventure/AdventureFogService.h"

#include <array>
#include <utility>
#include <vector>

#include "adventure/AdventureLevelData.h"
#include "adventure/AdventureLevelDataController.h"
#include "adventure/IAdventureFog.h"

namespace tobrins::adventure {

AdventureFogService::AdventureFogService(const AdventureLevelDataController& levelController,
                                         IAdventureFog& transparentFog, IAdventureFog& opaqueFog)
    : levelController_(levelController), transparentFog_(transparentFog), opaqueFog_(opaqueFog) {}

// With the highest cell position at x 5, y 12 this gives x 5, y 13, so the span reaches past the
// last row.
common::Int2 AdventureFogService::AboveTop() const {
    const common::Int2 top = levelController_.LevelData().MaxEntityGridPosition();
    return {top.x, top.y + 1};
}

bool AdventureFogService::GetTransparentFogPositions(common::Int2& start, common::Int2& end) const {
    const std::vector<AdventureLevelData::ZoneGate> locked = levelController_.LevelData().AllLockedZones();
    if (locked.empty() || locked[0].Gate == nullptr) {
        return false;
    }
    start = locked[0].Gate->GridPosition;
    // The first two entries are taken as the lowest closed zones. With gates at rows 10 and 20 the
    // transparent fog spans 10 to 20; with only the gate at 10 it runs to the row above the map.
    end = locked.size() > 1 && locked[1].Gate != nullptr ? locked[1].Gate->GridPosition : AboveTop();
    return true;
}

bool AdventureFogService::GetOpaqueFogPositions(common::Int2& start, common::Int2& end) const {
    const std::vector<AdventureLevelData::ZoneGate> locked = levelController_.LevelData().AllLockedZones();
    // A single closed zone is covered by the transparent fog alone, so the opaque one needs a
    // second.
    if (locked.size() < 2 || locked[1].Gate == nullptr) {
        return false;
    }
    start = locked[1].Gate->GridPosition;
    end = AboveTop();
    return true;
}

// Pairs each fog with its position function so that both callers can treat the layers alike. The
// lambdas capture this, so the array must not outlive the service; both callers use it up within
// one loop.
std::array<std::pair<IAdventureFog*, AdventureFogService::GetPositionsDelegate>, 2>
AdventureFogService::Fogs() {
    return {{
        {&transparentFog_,
         [this](common::Int2& s, common::Int2& e) { return GetTransparentFogPositions(s, e); }},
        {&opaqueFog_, [this](common::Int2& s, common::Int2& e) { return GetOpaqueFogPositions(s, e); }},
    }};
}

void AdventureFogService::UpdateFog() {
    for (const auto& [fog, find] : Fogs()) {
        common::Int2 start{};
        common::Int2 end{};
        const bool needed = find(start, end);
        // The state is set in either case, so a fog shown earlier is switched off when its zones
        // are open. Its span is left alone then, as start and end were not filled.
        fog->SetState(needed);
        if (needed) {
            fog->SetSizeAndPosition(start, end);
        }
    }
}

void AdventureFogService::MoveFog() {
    for (const auto& [fog, find] : Fogs()) {
        common::Int2 start{};
        common::Int2 end{};
        if (find(start, end)) {
            fog->MoveFog(start, end);
        } else {
            fog->ClearFog();
        }
    }
}

}  // namespace tobrins::adventure
