/*
 * Adds each new part to its container's list by raw pointer.
 */
#include "userdata/RecordPart.h"

namespace tobrins::userdata {

RecordPart::RecordPart(UserDataContainerBase& container) : container_(container) {
    container_.parts_.push_back(this);
}

}  // namespace tobrins::userdata
