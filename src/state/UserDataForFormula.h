#pragma once

#include "platform/reflect/ExternType.h"

#include "platform/reflect/TypeBuilder.h"
#include "userdata/PersistentData.h"

namespace tobrins::state {

class UserDataContainer;

// What formulas see of the mode's records, as "user". Read through the container at every call,
// so a formula keeps working across the loads that replace the records.
class UserDataForFormula {
public:
    explicit UserDataForFormula(state::UserDataContainer& userData) : userData_(&userData) {}

    // The mode's persistent record, read-only: formulas read "user.Persistent.Level".
    const userdata::PersistentData& Persistent() const;
    // The cones reward line runs and its premium track is bought.
    bool HasConesPremium() const;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<UserDataForFormula>& type) {
        type.Name("UserDataForFormula")
            .AllFormulaReadable()
            .Property("Persistent", &UserDataForFormula::Persistent)
            .Property("HasConesPremium", &UserDataForFormula::HasConesPremium);
    }

private:
    state::UserDataContainer* userData_;
};

}  // namespace tobrins::state

TOBRINS_REFLECT_EXTERN(tobrins::state::UserDataForFormula)
