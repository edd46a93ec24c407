#pragma once

namespace tobrins::field {

// An entity that can disappear into another one of its kind (tobrins, dynamite).
class IMergeableEntity {
public:
    virtual ~IMergeableEntity() = default;

    // Set on the one that disappears, before it is removed, so listeners can tell a merge from
    // other removals.
    virtual bool IsDeletedAfterMerge() const = 0;
    virtual void SetIsDeletedAfterMerge(bool isDeletedAfterMerge) = 0;

protected:
    IMergeableEntity() = default;
    IMergeableEntity(const IMergeableEntity&) = default;
    IMergeableEntity& operator=(const IMergeableEntity&) = default;
};

}  // namespace tobrins::field
