/*
 * Exercises type descriptions from the first Registry::Get, which runs the Describe functions, to
 * reading and changing real objects through them. Members are found by name or key, then GetAny
 * returns a variant and Update edits the value through a callback. The lookups compare TypeInfo
 * addresses, so a type is expected to have one description that stays in place. Further tests
 * cover derived types found by tag or identity, declarations that must be refused, and types that
 * can be neither copied nor default-constructed.
 */
#include "platform/reflect/Registry.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/reflect/CompositeTypes.h"
#include "platform/reflect/ReflectFixtures.h"

namespace tobrins::platform::reflect {
namespace {

using testing::Card;
using testing::Circle;
using testing::Deck;
using ::testing::ElementsAre;
using testing::Rarity;
using testing::Shape;
using testing::Square;
using testing::Triangle;

// Keeps the order of Members(), inherited ones included, so that the order can be compared as a
// plain list.
std::vector<std::string> NamesOf(const TypeInfo& info) {
    std::vector<std::string> names;
    for (const MemberInfo* member : info.Members()) {
        names.push_back(member->Name());
    }
    return names;
}

TEST(RegistryTest, ListsFieldsBeforePropertiesAndBaseMembersFirst) {
    // All fields come first: Stamp from Tracked, Id from Item, then Card's own six. The properties
    // follow in the same base-first order, with Title from Item ahead of Name and IsMaxed.
    EXPECT_THAT(NamesOf(Registry::Get<Card>()),
                ElementsAre("Stamp", "Id", "Level", "Bonus", "Rarity", "Price", "Slot", "History", "Title",
                            "Name", "IsMaxed"));
}

TEST(RegistryTest, FindsMembersByNameAndByKeyIgnoringCaseOnlyAsFallback) {
    const TypeInfo& info = Registry::Get<Card>();
    ASSERT_NE(info.FindMember("Level"), nullptr);
    EXPECT_EQ(info.FindMember("Level")->Key(), "lvl");
    EXPECT_EQ(info.FindMember("lvl"), nullptr);  // names and keys are separate
    EXPECT_EQ(info.FindMemberByKey("lvl"), info.FindMember("Level"));
    // No key is spelled "LVL", so the search falls back to ignoring case and finds "lvl".
    EXPECT_EQ(info.FindMemberByKey("LVL"), info.FindMember("Level"));
    EXPECT_EQ(info.FindMemberByKey("id"), info.FindMember("Id"));
    EXPECT_EQ(info.FindMemberByKey("Missing"), nullptr);
    EXPECT_EQ(info.FindMember("Rarity")->Kind(), MemberKind::Field);
    EXPECT_EQ(info.FindMember("Name")->Kind(), MemberKind::Property);
}

// Card's second base is not at the start of a Card, so this fails unless inherited members
// adjust the object pointer.
TEST(RegistryTest, ReadsBaseClassMembersThroughTheDerivedType) {
    Card card;
    card.stamp = 77;
    card.id = 42;
    card.title = "Miner";
    const TypeInfo& info = Registry::Get<Card>();

    EXPECT_EQ(std::get<std::int64_t>(info.FindMember("Stamp")->GetAny(&card)), 77);
    EXPECT_EQ(std::get<std::int32_t>(info.FindMember("Id")->GetAny(&card)), 42);
    EXPECT_EQ(std::get<std::string>(info.FindMember("Title")->GetAny(&card)), "Miner");

    // The callback receives the address of the value itself and must cast it to the member's exact
    // type; here it writes 5 straight into the Item part of the card.
    info.FindMember("Id")->Update(&card, [](void* value) { *static_cast<std::int32_t*>(value) = 5; });
    EXPECT_EQ(card.id, 5);
    ASSERT_EQ(info.Bases().size(), 2u);
    EXPECT_EQ(info.Bases()[1].info, &Registry::Get<testing::Item>());
}

TEST(RegistryTest, GetAnyGivesTypedValues) {
    Card card;
    card.level = 12;
    card.bonus = 1.25f;
    card.rarity = Rarity::Epic;
    // Thirty digits, far beyond 64 bits, so a detour through a built-in integer would lose some.
    card.price = numeric::BigInteger::Parse("123456789012345678901234567890");
    const TypeInfo& info = Registry::Get<Card>();
    // Reads the card anew on each call, which lets Slot be read before and after it is set.
    auto read = [&](const char* name) { return info.FindMember(name)->GetAny(&card); };

    EXPECT_EQ(std::get<std::int32_t>(read("Level")), 12);
    EXPECT_EQ(std::get<float>(read("Bonus")), 1.25f);
    EXPECT_EQ(std::get<bool>(read("IsMaxed")), true);
    EXPECT_EQ(std::get<std::string>(read("Name")), "card");
    EXPECT_EQ(std::get<numeric::BigInteger>(read("Price")).ToString(), "123456789012345678901234567890");
    const auto rarity = std::get<EnumValue>(read("Rarity"));
    EXPECT_EQ(rarity.value, 2);
    EXPECT_EQ(rarity.info, &Registry::GetEnum<Rarity>());

    // An empty optional gives monostate; a filled one gives its content, not the optional.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(read("Slot")));
    card.slot = 3;
    EXPECT_EQ(std::get<std::int32_t>(read("Slot")), 3);

    const auto history = std::get<ValueRef>(read("History"));
    EXPECT_EQ(history.type->Kind(), TypeKind::List);
    // A list is handed out as a reference to the member's own storage, not as a copy.
    EXPECT_EQ(history.Get(), &card.history);
}

TEST(RegistryTest, GetAnyOfAComputedObjectOwnsIt) {
    Deck deck;
    const TypeInfo& info = Registry::Get<Deck>();
    ObjectRef favourite = std::get<ObjectRef>(info.FindMember("Favourite")->GetAny(&deck));
    ASSERT_EQ(favourite.type, &Registry::Get<Card>());
    // The computed card is a temporary of the getter: the reference must keep it alive.
    EXPECT_EQ(std::get<std::int32_t>(favourite.type->FindMember("Level")->GetAny(favourite.Get())), 7);
}

TEST(RegistryTest, PointerMembersReadAsTheirDynamicType) {
    Deck deck;
    const MemberInfo* emblem = Registry::Get<Deck>().FindMember("Emblem");
    // A null pointer reads as no value, just like an empty optional.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(emblem->GetAny(&deck)));

    auto circle = std::make_unique<Circle>();
    circle->radius = 2.5;
    deck.emblem = std::move(circle);
    ObjectRef ref = std::get<ObjectRef>(emblem->GetAny(&deck));
    // The member is declared as a pointer to Shape, yet the result carries Circle's description,
    // so Radius can be found and the object pointer fits it.
    ASSERT_EQ(ref.type, &Registry::Get<Circle>());
    EXPECT_EQ(std::get<double>(ref.type->FindMember("Radius")->GetAny(ref.Get())), 2.5);
}

TEST(RegistryTest, PropertiesWithASetterAreUpdatedThroughIt) {
    Card card;
    const MemberInfo* name = Registry::Get<Card>().FindMember("Name");
    ASSERT_TRUE(name->CanSet());
    // The value passes through a getter and a setter, so there is no storage address to offer.
    EXPECT_EQ(name->Address(&card), nullptr);
    // The getter returns a copy; the callback appends to that copy, and the setter has to store it
    // for the card to change.
    name->Update(&card, [](void* value) { *static_cast<std::string*>(value) += "-gold"; });
    EXPECT_EQ(card.Name(), "card-gold");
}

TEST(RegistryTest, ReadOnlyMembers) {
    Card card;
    const TypeInfo& info = Registry::Get<Card>();
    const MemberInfo* maxed = info.FindMember("IsMaxed");
    EXPECT_FALSE(maxed->CanSet());
    EXPECT_EQ(maxed->Address(&card), nullptr);
    // Without a setter an edit would be lost, so Update throws instead of ignoring the call.
    EXPECT_THROW(maxed->Update(&card, [](void*) {}), std::logic_error);

    // Declared read-only but stored: not replaceable, yet its storage can be filled in place.
    const MemberInfo* history = info.FindMember("History");
    EXPECT_FALSE(history->CanSet());
    EXPECT_EQ(history->Address(&card), &card.history);
}

TEST(RegistryTest, DerivedTypesAreAClosedList) {
    const TypeInfo& shape = Registry::Get<Shape>();
    // Shape is abstract, so only the two listed classes can stand for it.
    ASSERT_EQ(shape.DerivedTypes().size(), 2u);
    ASSERT_NE(shape.FindDerived("Geometry.Square"), nullptr);
    EXPECT_EQ(&shape.FindDerived("Geometry.Square")->Info(), &Registry::Get<Square>());
    EXPECT_EQ(shape.FindDerived(TypeIdOf<Circle>())->Info().Tag(), "Geometry.Circle");
    EXPECT_EQ(shape.FindDerived("Triangle"), nullptr);
    // Triangle declares Shape as its base, but Shape does not list it, and only that list counts.
    EXPECT_EQ(shape.FindDerived(TypeIdOf<Triangle>()), nullptr);
    EXPECT_EQ(shape.FindDerived("geometry.square"), nullptr);  // tags match exactly

    const DerivedType* square = shape.FindDerived("Geometry.Square");
    // Create returns an untyped pointer that has to be cast to the type asked for, here Shape, and
    // the caller owns the object.
    std::unique_ptr<Shape> made(static_cast<Shape*>(square->Create()));
    EXPECT_EQ(made->Area(), 1.0);
    // Downcast takes the address of the Shape part and returns that of the Square. Raising the
    // side from 1 to 3 changes the area from 1 to 9, so both pointers mean the same object.
    static_cast<Square*>(square->Downcast(static_cast<void*>(made.get())))->side = 3.0;
    EXPECT_EQ(made->Area(), 9.0);
}

TEST(RegistryTest, AConcreteTypeStandsForItself) {
    const TypeInfo& card = Registry::Get<Card>();
    // Card lists no derived types but can be created, so it is its own single entry, found under
    // its name because it declares no tag.
    ASSERT_EQ(card.DerivedTypes().size(), 1u);
    EXPECT_EQ(&card.FindDerived("Card")->Info(), &card);
    EXPECT_EQ(card.Tag(), "Card");  // the name unless a tag is declared
}

TEST(RegistryTest, FindsBuiltTypesByIdentityAndName) {
    // Get builds the description first; the lookups below are expected to return that same object.
    const TypeInfo& deck = Registry::Get<Deck>();
    EXPECT_EQ(Registry::Find(TypeIdOf<Deck>()), &deck);
    EXPECT_EQ(Registry::FindByName("Deck"), &deck);
    EXPECT_EQ(Registry::FindByName("NoSuchType"), nullptr);
}

struct DuplicateName {
    int a = 0;
    int b = 0;
};
void Describe(TypeBuilder<DuplicateName>& type) {
    // Two different members under one name, which would make a lookup by name ambiguous.
    type.Name("DuplicateName").Field("A", &DuplicateName::a).Field("A", &DuplicateName::b);
}

struct DuplicateKey {
    int a = 0;
    int b = 0;
};
void Describe(TypeBuilder<DuplicateKey>& type) {
    // The names differ here and only the key is shared, so keys have to be checked on their own.
    type.Name("DuplicateKey").Field("A", &DuplicateKey::a, "k").Field("B", &DuplicateKey::b, "k");
}

struct Nameless {
    int a = 0;
};
void Describe(TypeBuilder<Nameless>& type) {
    // Omits the call to Name, which is required even when the members are valid.
    type.Field("A", &Nameless::a);
}

TEST(RegistryTest, BadDeclarationsFailOnFirstUse) {
    // The declarations compile; the error appears when Get builds the description.
    EXPECT_THROW(Registry::Get<DuplicateName>(), std::logic_error);
    EXPECT_THROW(Registry::Get<DuplicateKey>(), std::logic_error);
    EXPECT_THROW(Registry::Get<Nameless>(), std::logic_error);
}

struct WithStaticDescribe {
    std::int32_t value = 4;
    // Takes the place of a free Describe function, for types that prefer to keep their description
    // inside.
    static void Describe(TypeBuilder<WithStaticDescribe>& type) {
        type.Name("WithStaticDescribe").Field("Value", &WithStaticDescribe::value);
    }
};

TEST(RegistryTest, AcceptsAStaticDescribeMember) {
    WithStaticDescribe object;
    const MemberInfo* value = Registry::Get<WithStaticDescribe>().FindMember("Value");
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(std::get<std::int32_t>(value->GetAny(&object)), 4);
}

// Services are neither copyable nor default-constructible; the interpreter still reads them.
class Service {
public:
    // Derives the level from the index, so index 4 gives a best card of level 40, which cannot be
    // mistaken for the default of 1.
    explicit Service(std::int32_t index) : index_(index) { best_.level = index * 10; }
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    std::int32_t Index() const { return index_; }
    const Card& Best() const { return best_; }

private:
    std::int32_t index_;
    Card best_;
};
void Describe(TypeBuilder<Service>& type) {
    type.Name("Service").Property("Index", &Service::Index).Property("Best", &Service::Best);
}

TEST(RegistryTest, ReadsMemberChainsOfServices) {
    // Const on purpose: reading members must not require a mutable object.
    const Service service(4);
    const TypeInfo& info = Registry::Get<Service>();
    EXPECT_TRUE(info.DerivedTypes().empty());  // cannot be made, so nothing may name it
    ObjectRef best = std::get<ObjectRef>(info.FindMember("Best")->GetAny(&service));
    EXPECT_EQ(best.Get(), &service.Best());  // a reference getter lends, it does not copy
    // Follows a chain: the reference from Best carries its own type, in which Level is looked up
    // and read from the same card.
    EXPECT_EQ(std::get<std::int32_t>(best.type->FindMember("Level")->GetAny(best.Get())), 40);
    EXPECT_EQ(std::get<std::int32_t>(info.FindMember("Index")->GetAny(&service)), 4);
}

struct Base {
    virtual ~Base() = default;
    std::int32_t value = 1;
};
struct Hiding : Base {
    std::int32_t shadow = 2;
    std::int32_t Value() const { return shadow; }
};
void Describe(TypeBuilder<Base>& type) {
    type.Name("Base").Field("Value", &Base::value);
}
void Describe(TypeBuilder<Hiding>& type) {
    // Redeclares the inherited name "Value" as a property, although Base declares it as a field.
    type.Name("Hiding").Base<Base>().Property("Value", &Hiding::Value);
}

TEST(RegistryTest, ARedeclaredMemberHidesTheBaseOne) {
    Hiding object;
    const TypeInfo& info = Registry::Get<Hiding>();
    // Hiding goes by name, whatever the kind of member: one "Value" is left, and it reads 2 from
    // shadow instead of 1 from Base.
    ASSERT_EQ(info.Members().size(), 1u);
    EXPECT_EQ(std::get<std::int32_t>(info.FindMember("Value")->GetAny(&object)), 2);
}

}  // namespace
}  // namespace tobrins::platform::reflect
