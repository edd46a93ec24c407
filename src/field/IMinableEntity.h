#pragma once

namespace tobrins::field {

// An entity tobrins can be bound to for mining.
class IMinableEntity {
public:
    virtual ~IMinableEntity() = default;

    virtual bool IsBeingMined() const = 0;
    virtual void SetIsBeingMined(bool isBeingMined) = 0;

protected:
    IMinableEntity() = default;
    IMinableEntity(const IMinableEntity&) = default;
    IMinableEntity& operator=(const IMinableEntity&) = default;
};

}  // namespace tobrins::field
