/*
 * Checks the runtime type descriptors that ValueTypeOf hands out, working as a caller does who
 * knows values just as untyped pointers. A test fetches a descriptor, casts it to the class for
 * its kind and changes a real container, optional or smart pointer through it. The outcome is then
 * read back from the plain C++ object or through the descriptor itself.
 */
#include "platform/reflect/ValueType.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/reflect/CompositeTypes.h"
#include "platform/reflect/ReflectFixtures.h"
#include "platform/reflect/Registry.h"

namespace tobrins::platform::reflect {
namespace {

using testing::Card;
using testing::Rarity;
using testing::Shape;

TEST(ValueTypeTest, KindsAndNames) {
    struct Case {
        const ValueType& type;
        TypeKind kind;
        const char* name;
    };
    // Names are built from the inside out: the nested vector gives "List<List<int>>" and the
    // optional adds a question mark. Ordered and unordered maps share the kind Map, and both smart
    // pointers carry the plain name of what they point to.
    const Case cases[] = {
        {ValueTypeOf<bool>(), TypeKind::Bool, "bool"},
        {ValueTypeOf<std::int32_t>(), TypeKind::Int32, "int"},
        {ValueTypeOf<std::uint64_t>(), TypeKind::UInt64, "ulong"},
        {ValueTypeOf<numeric::BigInteger>(), TypeKind::BigInteger, "BigInteger"},
        {ValueTypeOf<Rarity>(), TypeKind::Enum, "Rarity"},
        {ValueTypeOf<Card>(), TypeKind::Object, "Card"},
        {ValueTypeOf<std::optional<float>>(), TypeKind::Optional, "float?"},
        {ValueTypeOf<std::vector<std::vector<std::int32_t>>>(), TypeKind::List, "List<List<int>>"},
        {ValueTypeOf<std::set<std::string>>(), TypeKind::Set, "Set<string>"},
        {ValueTypeOf<std::map<Rarity, Card>>(), TypeKind::Map, "Map<Rarity,Card>"},
        {ValueTypeOf<std::unordered_map<std::int64_t, double>>(), TypeKind::Map, "Map<long,double>"},
        {ValueTypeOf<std::pair<std::int32_t, std::string>>(), TypeKind::Pair, "Pair<int,string>"},
        {ValueTypeOf<std::unique_ptr<Shape>>(), TypeKind::Pointer, "Shape"},
        {ValueTypeOf<std::shared_ptr<Shape>>(), TypeKind::Pointer, "Shape"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.type.Kind(), c.kind) << c.name;
        EXPECT_EQ(c.type.Name(), c.name);
    }
    EXPECT_EQ(ValueTypeOf<std::vector<std::int32_t>>().Id(), TypeIdOf<std::vector<std::int32_t>>());
    EXPECT_EQ(&ValueTypeOf<Card>(), &ValueTypeOf<Card>());  // one descriptor per type
}

TEST(ValueTypeTest, ListOfBoolRoundTripsThroughBoxes) {
    // The cast is unchecked, so it is valid just as long as this descriptor really is a
    // CollectionType. A std::vector<bool> packs its elements and has no bool objects to point at,
    // so reading and writing must go through separate bools.
    const auto& list = static_cast<const CollectionType&>(ValueTypeOf<std::vector<bool>>());
    Box target = list.New();
    for (bool value : {true, false, true}) {
        Box element = list.Element().New();
        *static_cast<bool*>(element.Get()) = value;
        list.Insert(target.Get(), element.Get());
    }
    std::vector<bool> seen;
    // The value is copied inside the callback, because the element pointer need not stay valid
    // after it returns.
    list.ForEach(target.Get(),
                 [&](const void* element) { seen.push_back(*static_cast<const bool*>(element)); });
    EXPECT_EQ(seen, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(list.Size(target.Get()), 3u);
}

TEST(ValueTypeTest, MapAssignReplacesAnExistingKey) {
    using Map = std::map<std::string, std::int32_t>;
    const auto& map = static_cast<const MapType&>(ValueTypeOf<Map>());
    // Key "a" starts at 1, so the first Assign has to overwrite it with 5, where std::map::insert
    // would keep the 1. The second call adds "b" with 6.
    Map target{{"a", 1}};
    std::string key = "a";
    std::int32_t value = 5;
    map.Assign(&target, &key, &value);
    key = "b";
    value = 6;
    map.Assign(&target, &key, &value);
    EXPECT_EQ(target, (Map{{"a", 5}, {"b", 6}}));
}

TEST(ValueTypeTest, PointerAdoptsAnObjectFromTheDerivedList) {
    const auto& pointer = static_cast<const PointerType&>(ValueTypeOf<std::shared_ptr<Shape>>());
    std::shared_ptr<Shape> target;
    EXPECT_EQ(pointer.Get(&target), nullptr);
    const DerivedType* circle = pointer.Pointee().FindDerived("Geometry.Circle");
    ASSERT_NE(circle, nullptr);
    pointer.Adopt(&target, circle->Create());
    ASSERT_NE(target, nullptr);
    // The descriptor was made for Shape, so Circle can be learned here just from the object that
    // target now holds.
    EXPECT_EQ(pointer.DynamicType(&target), TypeIdOf<testing::Circle>());
    EXPECT_EQ(target->Area(), 3.0);
}

TEST(ValueTypeTest, OptionalEmplacesOnlyWhenEmpty) {
    const auto& optional = static_cast<const OptionalType&>(ValueTypeOf<std::optional<std::int32_t>>());
    std::optional<std::int32_t> target;
    EXPECT_EQ(optional.Value(&target), nullptr);
    *static_cast<std::int32_t*>(optional.Emplace(&target)) = 8;
    // The second Emplace must return the value already there. Building a new one would lose the 8
    // written through the first pointer.
    EXPECT_EQ(*static_cast<std::int32_t*>(optional.Emplace(&target)), 8);
    optional.Reset(&target);
    EXPECT_FALSE(target.has_value());
}

}  // namespace
}  // namespace tobrins::platform::reflect
