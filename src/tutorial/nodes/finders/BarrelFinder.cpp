/*
 * Reads the first barrel of a kind from the field on each Get and falls back on the last position
 * seen; each finder keeps its own.
 */
#include "tutorial/nodes/finders/BarrelFinder.h"

#include <utility>

#include "field/Barrel.h"
#include "field/Field.h"
#include "field/MysteryBarrel.h"

namespace tobrins::tutorial {

BarrelFinder::BarrelFinder(std::shared_ptr<const BarrelFinderData> data, const field::Field& field)
    : TutorialObjectWithData(std::move(data)), field_(field) {}

platform::engine::Vector3 BarrelFinder::Get() {
    const auto& barrels = field_.GetAll<field::Barrel>();
    if (!barrels.empty()) {
        // Follows whichever barrel is at the front now; only an empty list leaves the remembered
        // position in place.
        barrelWorldPosition_ = barrels.front()->WorldPosition();
    }
    return barrelWorldPosition_;
}

MysteryBoxPosFinder::MysteryBoxPosFinder(std::shared_ptr<const MysteryBoxFinderData> data,
                                         const field::Field& field)
    : TutorialObjectWithData(std::move(data)), field_(field) {}

platform::engine::Vector3 MysteryBoxPosFinder::Get() {
    const auto& barrels = field_.GetAll<field::MysteryBarrel>();
    if (!barrels.empty()) {
        barrelWorldPosition_ = barrels.front()->WorldPosition();
    }
    // Nothing here resets the position, so it lasts as long as the finder.
    return barrelWorldPosition_;
}

}  // namespace tobrins::tutorial
