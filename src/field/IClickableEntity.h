#pragma once

namespace tobrins::field {

// Marks what reacts to a tap.
class IClickableEntity {
public:
    virtual ~IClickableEntity() = default;

protected:
    IClickableEntity() = default;
    IClickableEntity(const IClickableEntity&) = default;
    IClickableEntity& operator=(const IClickableEntity&) = default;
};

}  // namespace tobrins::field
