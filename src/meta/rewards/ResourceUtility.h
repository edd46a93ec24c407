#pragma once

#include "config/UniversalRewardType.h"

namespace tobrins::userdata {
class GlobalRecords;
class ModeRecords;
class ResourceBase;
class IReadOnlyResource;
}  // namespace tobrins::userdata

namespace tobrins::meta::rewards {

// The resource of the player's data behind a reward kind.
class ResourceUtility {
public:
    ResourceUtility(userdata::GlobalRecords& global, userdata::ModeRecords& mode)
        : global_(global), mode_(mode) {}
    virtual ~ResourceUtility() = default;

    // Writable (marks its record for saving). std::invalid_argument "Unknown UniversalRewardType: X"
    // for a kind without one: asking for it is a programming error.
    virtual userdata::ResourceBase& GetResourceReadWrite(config::UniversalRewardType type);
    // Likewise, read-only; mystery pages and crystals have no read-only lookup.
    virtual const userdata::IReadOnlyResource& GetResourceReadOnly(config::UniversalRewardType type) const;

private:
    userdata::GlobalRecords& global_;
    userdata::ModeRecords& mode_;
};

}  // namespace tobrins::meta::rewards
