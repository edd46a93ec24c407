/*
 * Gives formulas read-only access to the player's saved data, reached through the user data
 * container.
 */
#include "balance/UserDataForFormula.h"

#include "userdata/UserDataContainer.h"

namespace tobrins::balance {

const userdata::PersistentData& UserDataForFormula::Persistent() const {
    return userData_->Persistent().ReadOnly().Data();
}

bool UserDataForFormula::HasConesPremium() const {
    const userdata::ConesUserData& cones = userData_->ConesData().ReadOnly();
    // The active line is checked first, so Line() is not called without one.
    return cones.HasActiveLine() && cones.Line().IsPremiumActive();
}

}  // namespace tobrins::balance
