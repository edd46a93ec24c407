/*
 * Prints a drop as one line of named values, with the amount turned into text by ToString.
 */
#include "field/ConesSpawnData.h"

namespace tobrins::field {

std::ostream& operator<<(std::ostream& out, const ConesSpawnData& data) {
    return out << "ConesSpawnData { Amount = " << data.Amount.ToString()
               << ", WorkerLevel = " << data.WorkerLevel << ", EntityLevel = " << data.EntityLevel
               << ", TimerInterval = " << data.TimerInterval << " }";
}

}  // namespace tobrins::field
