#pragma once

#include "platform/reflect/ExternType.h"

#include <utility>

#include "field/FilledEntity.h"
#include "platform/numeric/BigInteger.h"

namespace tobrins::field {

// Rock that hides a resource. The payout on filling comes from the reward providers; Value is only
// the amount stored with the rock.
class ResourceInRock : public FilledEntity {
public:
    const platform::numeric::BigInteger& Value() const { return value_; }
    void SetValue(platform::numeric::BigInteger value) { value_ = std::move(value); }

    // Defined with the list of entity classes (field/EntityClasses.h).
    static inline void Describe(platform::reflect::TypeBuilder<ResourceInRock>& type);

protected:
    ResourceInRock() = default;

private:
    platform::numeric::BigInteger value_;
};

}  // namespace tobrins::field

TOBRINS_REFLECT_EXTERN(tobrins::field::ResourceInRock)
