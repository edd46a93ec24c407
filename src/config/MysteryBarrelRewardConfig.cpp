/*
 * Renders a barrel reward as one line of log text and reports what is wrong with the type of a raw
 * JSON entry.
 */
#include "config/MysteryBarrelRewardConfig.h"

#include "platform/reflect/InstantiateType.h"

#include <cstdint>

#include "config/ConfigEntryCheck.h"
#include "platform/reflect/Registry.h"

namespace tobrins::config {

std::string MysteryBarrelRewardConfig::ToString() const {
    const auto value = static_cast<std::int64_t>(Type);
    // NameOf gives null for a number without a name; the number itself is then printed, so an
    // unnamed 99 would start the text with "[Type:99".
    const std::string* name = platform::reflect::Registry::GetEnum<UniversalRewardType>().NameOf(value);
    return "[Type:" + (name != nullptr ? *name : std::to_string(value)) + " WeightFormula:" + WeightFormula +
           " ValueFormula:" + ValueFormula + "]";
}

std::string MysteryBarrelRewardConfig::EntryProblem(const platform::json::Value& entry) {
    // Stays empty unless the check writes to it; "type" is looked at, the formulas are not.
    std::string problem;
    ConfigEntryCheck::EnumMember<UniversalRewardType>(entry, "type", problem);
    return problem;
}

}  // namespace tobrins::config

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::config::MysteryBarrelRewardConfig)
