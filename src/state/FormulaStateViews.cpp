/*
 * Hands the formula engine each state object as a reflection type paired with an address, so it
 * can read them without knowing their classes.
 */
#include "state/FormulaStateViews.h"

#include "platform/reflect/Registry.h"
#include "state/SpecificConfigContainerReflection.h"

namespace tobrins::state {

namespace {

// The result keeps the bare address, so the object must outlive it; a temporary must not be
// passed.
template <typename T>
balance::FormulaObject Described(const T& object) {
    return {&platform::reflect::Registry::Get<T>(), &object};
}

}  // namespace

FormulaStateViews::FormulaStateViews(UserDataContainer& userData, const SpecificConfigContainer& configs,
                                     GlobalUserDataContainer& globalUserData,
                                     const GlobalConfigContainer& globalConfigs)
    : userData_(userData),
      configs_(configs),
      globalUserData_(globalUserData),
      globalConfigs_(globalConfigs, globalUserData) {}

// The list is positional, so its order has to follow FormulaStateVariables.
balance::FormulaStateVariables FormulaStateViews::Variables() const {
    return {Described(userData_), Described(configs_), Described(globalUserData_), Described(globalConfigs_)};
}

}  // namespace tobrins::state
