#include "state/UserDataForFormula.h"

#include "platform/reflect/InstantiateType.h"

#include "state/UserDataContainer.h"

namespace tobrins::state {

const userdata::PersistentData& UserDataForFormula::Persistent() const {
    return userData_->Persistent().ReadOnly().Data();
}

bool UserDataForFormula::HasConesPremium() const {
    const userdata::ConesUserData& cones = userData_->ConesData().ReadOnly();
    return cones.HasActiveLine() && cones.Line().IsPremiumActive();
}

}  // namespace tobrins::state

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::state::UserDataForFormula)
