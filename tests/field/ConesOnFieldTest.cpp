/*
 * Puts two cones and a gem on a real field and checks that removing all cones returns their summed
 * value, raises one removal per cone and leaves the gem where it is.
 */
#include <memory>

#include <gtest/gtest.h>

#include "field/Cone.h"
#include "field/ConesOnField.h"
#include "field/Field.h"
#include "field/Gem.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reactive/ReactiveProperty.h"

namespace tobrins::field {
namespace {

template <typename T>
std::shared_ptr<T> PutResource(Field& field, common::Int2 cell, std::int64_t value) {
    auto entity = std::make_shared<T>();
    entity->SetGridPosition(cell);
    entity->SetCells({cell});
    entity->SetValue(platform::numeric::BigInteger(value));
    EXPECT_TRUE(field.AddToField(entity));
    return entity;
}

TEST(ConesOnFieldTest, TakesEveryConeAndOnlyConesOffTheField) {
    Field field;
    platform::reactive::ReactiveProperty<bool> loaded{false};
    ConesOnField cones(field, loaded);
    PutResource<Cone>(field, {1, 1}, 3);
    PutResource<Cone>(field, {2, 1}, 4);
    PutResource<Gem>(field, {3, 1}, 50);
    int removed = 0;
    const auto subscription = field.EntityRemoveStream().Subscribe([&](const Field::Removal&) { ++removed; });

    EXPECT_FALSE(cones.IsLevelLoaded());
    loaded.SetValue(true);
    EXPECT_TRUE(cones.IsLevelLoaded());
    // The result is the value taken, 3 + 4 = 7, not the number of cones, which the removal count
    // of 2 covers. The gem's 50 stays out of the sum.
    EXPECT_EQ(cones.RemoveAllCones(), 7);
    EXPECT_EQ(removed, 2);
    EXPECT_TRUE(field.GetAll<Cone>().empty());
    EXPECT_EQ(field.GetAll<Gem>().size(), 1u);
    // With no cones left the call returns 0 instead of failing.
    EXPECT_EQ(cones.RemoveAllCones(), 0);
    subscription.Dispose();
}

}  // namespace
}  // namespace tobrins::field
