#pragma once

#include <string>
#include <unordered_map>

#include "field/view/WeaponType.h"

namespace tobrins::field::view {

// The idle and work triggers of the tobrin state machine for one tool.
struct WorkerAnimation {
    std::string IdleName;
    std::string ActiveName;

    static constexpr const char* Win = "win_01";

    // Every tool's pair, built once.
    static const std::unordered_map<WeaponType, WorkerAnimation>& Map();
    // The pair of the tool; the first tool's for a number outside the table.
    static const WorkerAnimation& Of(WeaponType weapon);
};

}  // namespace tobrins::field::view
