/*
 * Empties the field of cones and returns the total of their values, or zero when there are none.
 * The loaded state is read from the property at each call.
 */
#include "field/ConesOnField.h"

#include <memory>
#include <utility>
#include <vector>

#include "common/ServerTime.h"
#include "field/Cone.h"
#include "field/Field.h"

namespace tobrins::field {

ConesOnField::ConesOnField(Field& field, platform::reactive::ReadOnlyReactiveProperty<bool> isLevelLoaded)
    : field_(field), isLevelLoaded_(std::move(isLevelLoaded)) {}

bool ConesOnField::IsLevelLoaded() const {
    return isLevelLoaded_.Value();
}

platform::numeric::BigInteger ConesOnField::RemoveAllCones() {
    // A copy: the field's list changes as the cones leave it.
    const std::vector<std::shared_ptr<Cone>> cones(field_.GetAll<Cone>().begin(),
                                                   field_.GetAll<Cone>().end());
    platform::numeric::BigInteger sum(0);
    // Read once, so that all cones of one sweep are removed with the same time.
    const std::int64_t now = common::ServerTime::CurrentUtc();
    for (const std::shared_ptr<Cone>& cone : cones) {
        sum += cone->Value();
        field_.RemoveFromField(cone, now);
    }
    return sum;
}

}  // namespace tobrins::field
