/*
 * Keeps a flag per type id, so that CanConvert refuses a type while a mark on it lives.
 */
#include "userdata/MigrationConverter.h"

namespace tobrins::userdata {

bool MigrationConverter::CanConvert(const MigrationTypeInfo& type) const {
    if (!type.IsMigratable()) {
        return false;
    }
    auto found = converting_.find(type.Id());
    return found == converting_.end() || !found->second;
}

MigrationConverter::Mark::Mark(MigrationConverter& converter, const MigrationTypeInfo& type)
    : converter_(converter), type_(type.Id()) {
    bool& flag = converter_.converting_[type_];
    // Kept so that the end of a nested mark leaves the outer one in force.
    previous_ = flag;
    flag = true;
}

MigrationConverter::Mark::~Mark() {
    converter_.converting_[type_] = previous_;
}

}  // namespace tobrins::userdata
