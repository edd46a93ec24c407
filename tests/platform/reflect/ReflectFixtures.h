/*
 * Supplies the types that the registry and enum tests look up, each paired with a Describe
 * overload in the same namespace, where argument-dependent lookup can find it. Between them the
 * types cover stored fields, getters with and without setters, optional, list, map and owning
 * pointer members, multiple inheritance and an abstract base. The tests compare names, keys,
 * declaration order and default values literally, so an edit here has to be matched there.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/numeric/BigInteger.h"
#include "platform/reflect/EnumBuilder.h"
#include "platform/reflect/TypeBuilder.h"

// Small registered types shared by the registry tests.
namespace tobrins::platform::reflect::testing {

enum class Rarity { Common = 0, Rare = 1, Epic = 2 };

// The alias gives Epic a second text that can be read, while its own name stays "Epic".
inline void Describe(EnumBuilder<Rarity>& type) {
    type.Name("Rarity")
        .Value("Common", Rarity::Common)
        .Value("Rare", Rarity::Rare)
        .Value("Epic", Rarity::Epic)
        .Alias("Legendary", Rarity::Epic);
}

struct Item {
    virtual ~Item() = default;
    std::int32_t id = 0;
    std::string title;
};

template <int = 0>
inline void Describe(TypeBuilder<Item>& type) {
    // The optional last argument is the key, looked up separately from the name. Title is a plain
    // data member declared as a property, so it is listed after the fields.
    type.Name("Item").Field("Id", &Item::id, "id").Property("Title", &Item::title);
}

// Sits before Item among Card's bases, so Item is not at offset 0 inside a Card.
struct Tracked {
    virtual ~Tracked() = default;
    std::int64_t stamp = 0;
};

template <int = 0>
inline void Describe(TypeBuilder<Tracked>& type) {
    type.Name("Tracked").Field("Stamp", &Tracked::stamp);
}

class Card : public Tracked, public Item {
public:
    std::int32_t level = 1;
    float bonus = 0.5f;
    Rarity rarity = Rarity::Rare;
    numeric::BigInteger price = 100;
    // Reads as no value while empty and as a plain integer once set.
    std::optional<std::int32_t> slot;
    std::vector<std::int32_t> history;

    std::string Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    bool IsMaxed() const { return level >= 10; }

private:
    std::string name_ = "card";
};

template <int = 0>
inline void Describe(TypeBuilder<Card>& type) {
    // Base order decides the order of inherited members. IsMaxed has no setter and cannot be set;
    // ReadOnly at the end applies to History, the member just before it, and leaves Name settable.
    type.Name("Card")
        .Base<Tracked>()
        .Base<Item>()
        .Property("Name", &Card::Name, &Card::SetName)
        .Field("Level", &Card::level, "lvl")
        .Property("IsMaxed", &Card::IsMaxed)
        .Field("Bonus", &Card::bonus)
        .Field("Rarity", &Card::rarity)
        .Field("Price", &Card::price)
        .Field("Slot", &Card::slot)
        .Field("History", &Card::history)
        .ReadOnly();
}

// Abstract, so it cannot stand for itself; only the classes listed with Derived can.
struct Shape {
    virtual ~Shape() = default;
    virtual double Area() const = 0;
    std::string label;
};

struct Square : Shape {
    double side = 1.0;
    double Area() const override { return side * side; }
};

struct Circle : Shape {
    double radius = 1.0;
    double Area() const override { return 3.0 * radius * radius; }
};

// Deliberately missing from Shape's list of derived types.
struct Triangle : Shape {
    double Area() const override { return 0.5; }
};

template <int = 0>
inline void Describe(TypeBuilder<Shape>& type) {
    type.Name("Shape")
        .Tag("Geometry.Shape")
        .Field("Label", &Shape::label)
        .Derived<Square>()
        .Derived<Circle>();
}
template <int = 0>
inline void Describe(TypeBuilder<Square>& type) {
    type.Name("Square").Tag("Geometry.Square").Base<Shape>().Field("Side", &Square::side);
}
template <int = 0>
inline void Describe(TypeBuilder<Circle>& type) {
    type.Name("Circle").Tag("Geometry.Circle").Base<Shape>().Field("Radius", &Circle::radius);
}
template <int = 0>
inline void Describe(TypeBuilder<Triangle>& type) {
    type.Name("Triangle").Base<Shape>();
}

// The unique_ptr makes a Deck movable but not copyable.
struct Deck {
    std::vector<Card> cards;
    std::unique_ptr<Shape> emblem;
    std::map<std::string, std::int32_t> counts;
    // Returns a temporary, so a reader has to keep the result alive itself. Level 7 differs from
    // the default of 1, which shows that this very card was read.
    Card Favourite() const {
        Card card;
        card.level = 7;
        return card;
    }
};

template <int = 0>
inline void Describe(TypeBuilder<Deck>& type) {
    type.Name("Deck")
        .Field("Cards", &Deck::cards)
        .Field("Emblem", &Deck::emblem)
        .Field("Counts", &Deck::counts)
        .Property("Favourite", &Deck::Favourite);
}

}  // namespace tobrins::platform::reflect::testing
