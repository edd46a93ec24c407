#pragma once

#include "platform/reflect/ExternType.h"

#include <utility>

#include "field/Entity.h"
#include "field/IClickableEntity.h"
#include "platform/numeric/BigInteger.h"

namespace tobrins::field {

// A resource lying on the floor until the player collects it.
class Resource : public Entity, public IClickableEntity {
public:
    platform::reactive::Event<Resource&>& ValueChanged() { return valueChanged_; }

    // The amount the player collects.
    const platform::numeric::BigInteger& Value() const { return value_; }
    void SetValue(platform::numeric::BigInteger value) {
        value_ = std::move(value);
        valueChanged_.Invoke(*this);
    }
    // The same amount without the event, for counters that announce the change later themselves.
    const platform::numeric::BigInteger& ValueWithoutChangedEvent() const { return value_; }
    void SetValueWithoutChangedEvent(platform::numeric::BigInteger value) { value_ = std::move(value); }
    void InvokeValueChanged() { valueChanged_.Invoke(*this); }

    // Defined with the list of entity classes (field/EntityClasses.h).
    static inline void Describe(platform::reflect::TypeBuilder<Resource>& type);

protected:
    Resource() = default;

private:
    platform::numeric::BigInteger value_;
    platform::reactive::Event<Resource&> valueChanged_;
};

}  // namespace tobrins::field

TOBRINS_REFLECT_EXTERN(tobrins::field::Resource)
