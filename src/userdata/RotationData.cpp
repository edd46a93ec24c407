/*
 * Sets up and reads the record of the last rotation issued per event type. The constructor gives
 * each type in its range a default entry, and the read-only lookups use find, so asking about an
 * absent type yields a default and inserts nothing. The reflection description and the proxy are
 * also instantiated here.
 */
#include "userdata/RotationData.h"

#include "userdata/UserDataProxy.h"

#include "platform/reflect/InstantiateType.h"

namespace tobrins::userdata {

RotationData::RotationData() {
    // Walks the enum's integer values, so a type whose value lies outside Candy to Dinoage gets no
    // entry.
    for (std::int32_t value = static_cast<std::int32_t>(common::EventType::Candy);
         value <= static_cast<std::int32_t>(common::EventType::Dinoage); ++value) {
        const auto eventType = static_cast<common::EventType>(value);
        LastIssuedVariants.emplace(eventType, std::string());
        CoolnessOnLastIssuedVariant.emplace(eventType, 0);
        ComplexityIdOnLastIssuedVariant.emplace(eventType, std::string());
    }
}

bool RotationData::ReadOnly::TryGetRotation(common::EventType eventType, std::string& rotationId) const {
    const auto found = Data().LastIssuedVariants.find(eventType);
    // A default entry from the constructor counts as no rotation; on false, rotationId is left
    // untouched.
    if (found == Data().LastIssuedVariants.end() || found->second.empty()) {
        return false;
    }
    rotationId = found->second;
    return true;
}

std::int32_t RotationData::ReadOnly::GetCoolnessOnLastRotationSet(common::EventType eventType) const {
    const auto found = Data().CoolnessOnLastIssuedVariant.find(eventType);
    // 0 is also the starting entry, so only TryGetRotation tells whether a rotation was issued.
    return found == Data().CoolnessOnLastIssuedVariant.end() ? 0 : found->second;
}

std::string RotationData::ReadOnly::GetComplexityIdOnLastRotationSet(common::EventType eventType) const {
    const auto found = Data().ComplexityIdOnLastIssuedVariant.find(eventType);
    return found == Data().ComplexityIdOnLastIssuedVariant.end() ? std::string() : found->second;
}

}  // namespace tobrins::userdata

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::userdata::RotationData)

// Its proxy, once for the program (its header declares it extern).
template class tobrins::userdata::UserDataProxy<tobrins::userdata::RotationData>;
