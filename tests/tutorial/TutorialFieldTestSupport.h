#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "common/Int2.h"
#include "field/Field.h"

namespace tobrins::tutorial::testing {

// A new entity of class T on the one cell, added to the field.
template <typename T>
std::shared_ptr<T> PlaceOnField(field::Field& field, common::Int2 cell) {
    auto entity = std::make_shared<T>();
    entity->SetGridPosition(cell);
    entity->SetCells({cell});
    EXPECT_TRUE(field.AddToField(entity));
    return entity;
}

}  // namespace tobrins::tutorial::testing
