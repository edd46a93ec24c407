#pragma once

namespace tobrins::field {

// Every entity of the mine field. Polymorphic so that callers can ask for an entity's exact kind.
class IEntity {
public:
    virtual ~IEntity() = default;

protected:
    IEntity() = default;
    IEntity(const IEntity&) = default;
    IEntity& operator=(const IEntity&) = default;
};

}  // namespace tobrins::field
