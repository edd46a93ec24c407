/*
 * Fixes the number of each piece of scenery and, in Describe, pairs each enumerator with a text
 * name for the reflection layer. The two lists must be kept in step: a new piece needs an unused
 * number in the enum and a matching Value line below. Numbers 1 to 40 are all taken, so 41 is the
 * next free one after them.
 */
#pragma once

#include <cstdint>

#include "platform/reflect/EnumBuilder.h"

namespace tobrins::field {

// The piece of scenery a decoration shows. The level file stores the number and the number picks
// the view: never renumber.
enum class DecorationType : std::int32_t {
    // The value a Decoration holds until its type is set or read in.
    Undefined = 0,
    // The dummies sit far above the running numbers, so those can grow without meeting them.
    // 100500 does not fit in 16 bits, so the underlying type must not be narrowed.
    Dummy = 100500,
    Dummy_2_1 = 100501,
    Dummy_1_2 = 100502,
    Dummy_2_2 = 100503,
    Lantern = 1,
    Wall = 2,
    Crystal_1_1 = 3,
    Enviroment_Rock_5_5_Right = 4,
    Enviroment_Rock_5_5_Left = 5,
    Enviroment_Rock_3_5_Right = 6,
    Enviroment_Rock_3_5_Left = 7,
    Enviroment_Rock_2_5_Right = 8,
    Enviroment_Rock_2_5_Left = 9,
    Enviroment_Rock_5_3_Right = 10,
    // The Field_Rock numbers run from 11 to 21 and split the 5_3 pair: its Right is 10 and its
    // Left is 22. Never work out a partner by adding or subtracting one.
    Field_Rock_1_1 = 11,
    // Names that differ only in their last number are separate pieces with values of their own,
    // here 12 and 13.
    Field_Rock_2_1_1 = 12,
    Field_Rock_2_1_2 = 13,
    Field_Rock_1_2_1 = 14,
    Field_Rock_1_2_2 = 15,
    Field_Rock_2_2 = 16,
    Field_Rock_3_2_1 = 17,
    Field_Rock_3_2_2 = 18,
    Field_Rock_2_3_1 = 19,
    Field_Rock_2_3_2 = 20,
    Field_Rock_3_3 = 21,
    Enviroment_Rock_5_3_Left = 22,
    Enviroment_Rock_5_2_Right = 23,
    Enviroment_Rock_5_2_Left = 24,
    Enviroment_Rock_3_3_Right = 25,
    Enviroment_Rock_3_3_Left = 26,
    Enviroment_Rock_Start = 27,
    Enviroment_Rock_End = 28,
    Enviroment_Rock_High_1 = 29,
    Enviroment_Rock_High_2 = 30,
    // In the Low pairs Left comes before Right, the reverse of the pairs above. Odd or even says
    // nothing about the side either: Right is 4 in one pair, 23 in another.
    Enviroment_Rock_Low_2_3_Left = 31,
    Enviroment_Rock_Low_2_3_Right = 32,
    Enviroment_Rock_Low_2_5_Left = 33,
    Enviroment_Rock_Low_2_5_Right = 34,
    Enviroment_Rock_Low_5_2_Left = 35,
    Enviroment_Rock_Low_5_2_Right = 36,
    Enviroment_Rock_Low_3_2_Left = 37,
    Enviroment_Rock_Low_3_2_Right = 38,
    Enviroment_Rock_Low_2_2_Left = 39,
    Enviroment_Rock_Low_2_2_Right = 40,
};

// Lists every enumerator in the order of the enum, each under a string spelled exactly like it, so
// a rename has to touch both places. It stands in the namespace of the enum, where an unqualified
// call with this builder finds it by argument-dependent lookup. Being inline, it can be included
// by many source files.
inline void Describe(platform::reflect::EnumBuilder<DecorationType>& type) {
    type.Name("DecorationType")
        .Value("Undefined", DecorationType::Undefined)
        .Value("Dummy", DecorationType::Dummy)
        .Value("Dummy_2_1", DecorationType::Dummy_2_1)
        .Value("Dummy_1_2", DecorationType::Dummy_1_2)
        .Value("Dummy_2_2", DecorationType::Dummy_2_2)
        .Value("Lantern", DecorationType::Lantern)
        .Value("Wall", DecorationType::Wall)
        .Value("Crystal_1_1", DecorationType::Crystal_1_1)
        .Value("Enviroment_Rock_5_5_Right", DecorationType::Enviroment_Rock_5_5_Right)
        .Value("Enviroment_Rock_5_5_Left", DecorationType::Enviroment_Rock_5_5_Left)
        .Value("Enviroment_Rock_3_5_Right", DecorationType::Enviroment_Rock_3_5_Right)
        .Value("Enviroment_Rock_3_5_Left", DecorationType::Enviroment_Rock_3_5_Left)
        .Value("Enviroment_Rock_2_5_Right", DecorationType::Enviroment_Rock_2_5_Right)
        .Value("Enviroment_Rock_2_5_Left", DecorationType::Enviroment_Rock_2_5_Left)
        .Value("Enviroment_Rock_5_3_Right", DecorationType::Enviroment_Rock_5_3_Right)
        .Value("Field_Rock_1_1", DecorationType::Field_Rock_1_1)
        .Value("Field_Rock_2_1_1", DecorationType::Field_Rock_2_1_1)
        .Value("Field_Rock_2_1_2", DecorationType::Field_Rock_2_1_2)
        .Value("Field_Rock_1_2_1", DecorationType::Field_Rock_1_2_1)
        .Value("Field_Rock_1_2_2", DecorationType::Field_Rock_1_2_2)
        .Value("Field_Rock_2_2", DecorationType::Field_Rock_2_2)
        .Value("Field_Rock_3_2_1", DecorationType::Field_Rock_3_2_1)
        .Value("Field_Rock_3_2_2", DecorationType::Field_Rock_3_2_2)
        .Value("Field_Rock_2_3_1", DecorationType::Field_Rock_2_3_1)
        .Value("Field_Rock_2_3_2", DecorationType::Field_Rock_2_3_2)
        .Value("Field_Rock_3_3", DecorationType::Field_Rock_3_3)
        .Value("Enviroment_Rock_5_3_Left", DecorationType::Enviroment_Rock_5_3_Left)
        .Value("Enviroment_Rock_5_2_Right", DecorationType::Enviroment_Rock_5_2_Right)
        .Value("Enviroment_Rock_5_2_Left", DecorationType::Enviroment_Rock_5_2_Left)
        .Value("Enviroment_Rock_3_3_Right", DecorationType::Enviroment_Rock_3_3_Right)
        .Value("Enviroment_Rock_3_3_Left", DecorationType::Enviroment_Rock_3_3_Left)
        .Value("Enviroment_Rock_Start", DecorationType::Enviroment_Rock_Start)
        .Value("Enviroment_Rock_End", DecorationType::Enviroment_Rock_End)
        .Value("Enviroment_Rock_High_1", DecorationType::Enviroment_Rock_High_1)
        .Value("Enviroment_Rock_High_2", DecorationType::Enviroment_Rock_High_2)
        .Value("Enviroment_Rock_Low_2_3_Left", DecorationType::Enviroment_Rock_Low_2_3_Left)
        .Value("Enviroment_Rock_Low_2_3_Right", DecorationType::Enviroment_Rock_Low_2_3_Right)
        .Value("Enviroment_Rock_Low_2_5_Left", DecorationType::Enviroment_Rock_Low_2_5_Left)
        .Value("Enviroment_Rock_Low_2_5_Right", DecorationType::Enviroment_Rock_Low_2_5_Right)
        .Value("Enviroment_Rock_Low_5_2_Left", DecorationType::Enviroment_Rock_Low_5_2_Left)
        .Value("Enviroment_Rock_Low_5_2_Right", DecorationType::Enviroment_Rock_Low_5_2_Right)
        .Value("Enviroment_Rock_Low_3_2_Left", DecorationType::Enviroment_Rock_Low_3_2_Left)
        .Value("Enviroment_Rock_Low_3_2_Right", DecorationType::Enviroment_Rock_Low_3_2_Right)
        .Value("Enviroment_Rock_Low_2_2_Left", DecorationType::Enviroment_Rock_Low_2_2_Left)
        .Value("Enviroment_Rock_Low_2_2_Right", DecorationType::Enviroment_Rock_Low_2_2_Right);
}

}  // namespace tobrins::field
