/*
 * Both lookups scan the table from the front and return nullptr for an unlisted class; the pointer
 * leads into a vector, so a later Add can invalidate it.
 */
#include "tutorial/graph/TutorialRecordTypes.h"

namespace tobrins::tutorial {

const TutorialRecordTypes::Entry* TutorialRecordTypes::Find(std::string_view name) const {
    for (const Entry& entry : entries_) {
        if (entry.name == name) {
            return &entry;
        }
    }
    return nullptr;
}

const TutorialRecordTypes::Entry* TutorialRecordTypes::Find(std::type_index type) const {
    for (const Entry& entry : entries_) {
        if (entry.type == type) {
            return &entry;
        }
    }
    return nullptr;
}

}  // namespace tobrins::tutorial
