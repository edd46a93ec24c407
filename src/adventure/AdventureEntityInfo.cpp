/*
 * Gives a cell and its zone number a log text and a comparison by value.
 */
#include "adventure/AdventureEntityInfo.h"

namespace tobrins::adventure {

std::string AdventureEntityInfo::ToString() const {
    return "AdventureEntityInfo { Zone = " + std::to_string(Zone) + ", Entity = " + Entity.LocalId() + " }";
}

// Compares the cell field by field, so a field added to the cell counts towards equality only once
// it is listed here too.
bool operator==(const AdventureEntityInfo& left, const AdventureEntityInfo& right) {
    const AdventureEntity& a = left.Entity;
    const AdventureEntity& b = right.Entity;
    return left.Zone == right.Zone && a.State == b.State && a.EntityType == b.EntityType &&
           a.GridPosition == b.GridPosition && a.Cells == b.Cells && a.IsPremium == b.IsPremium;
}

}  // namespace tobrins::adventure
