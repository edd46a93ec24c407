/*
 * Supplies the types that JSON tests write and read, with a Describe function beside each that
 * registers its names, JSON keys, attributes and base types. Record spreads over many member
 * shapes, Small stays short enough to compare as whole text, and the Entity family with Level
 * covers owned polymorphic objects. Describe sits in the namespace of the types, where
 * argument-dependent lookup on the builder's template argument finds it. A member left out of
 * Describe, such as Entity's Kind, is unknown to the registry.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/json/JsonAttributes.h"
#include "platform/json/OrderedMap.h"
#include "platform/json/Value.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reflect/Registry.h"

// Record-like types for the JSON tests.
namespace tobrins::platform::json::testing {

using numeric::BigInteger;

// Written by name wherever it occurs.
enum class Shaft { First = 0, Second = 1, Smithy = 12 };
// The value 12 has two names here, Smithy as its main one and Forge as an alias. The numbers leave
// a gap after 1, so position in the list and value differ.
inline void Describe(reflect::EnumBuilder<Shaft>& type) {
    type.Name("Shaft")
        .Value("First", Shaft::First)
        .Value("Second", Shaft::Second)
        .Value("Smithy", Shaft::Smithy)
        .Alias("Forge", Shaft::Smithy)
        .TypeAttribute(EnumAsName{});
}

// Written as a number unless a member says otherwise.
enum class Source { Unknown = 0, Rock = 1, Chest = 2 };
// Has no EnumAsName of its own, so Record's source goes out as a number, 2 for Chest, while Small
// asks for the name on its member.
inline void Describe(reflect::EnumBuilder<Source>& type) {
    type.Name("Source")
        .Value("Unknown", Source::Unknown)
        .Value("Rock", Source::Rock)
        .Value("Chest", Source::Chest);
}

// A pair of integers with a JSON form of its own: {"x": .., "y": ..}, never type-tagged.
struct Int2 {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend bool operator==(const Int2&, const Int2&) = default;
};
template <int = 0>
inline void Describe(reflect::TypeBuilder<Int2>& type) {
    type.Name("Int2")
        .Field("x", &Int2::x)
        .Field("y", &Int2::y)
        .TypeAttribute(MakeConverter<Int2>(
            [](const Int2& value) {
                Value json = Value::MakeObject();
                json.Append("x", value.x);
                json.Append("y", value.y);
                return json;
            },
            [](const Value& json, Int2& value) {
                // A missing key leaves that component as it was: reading {"x": 3} into (1, 2)
                // gives (3, 2).
                if (const Value* x = json.Find("x")) {
                    value.x = static_cast<std::int32_t>(x->AsInt64());
                }
                if (const Value* y = json.Find("y")) {
                    value.y = static_cast<std::int32_t>(y->AsInt64());
                }
            }));
}

struct Reward {
    std::string id;
    std::int32_t amount = 0;
    friend bool operator==(const Reward&, const Reward&) = default;
};
template <int = 0>
inline void Describe(reflect::TypeBuilder<Reward>& type) {
    // The registered names are Id and Amount, but the JSON keys are the lower-case third
    // arguments.
    type.Name("Reward").Field("Id", &Reward::id, "id").Field("Amount", &Reward::amount, "amount");
}

// Holds one member of every supported shape.
struct Record {
    bool enabled = false;
    // Starts at 1, as name starts at "default" and transient at 5, so a member that was left alone
    // can be told from one reset to zero or empty.
    std::int32_t level = 1;
    std::int64_t time = 0;
    std::uint32_t count = 0;
    std::uint64_t total = 0;
    float ratio = 0.0f;
    double weight = 0.0;
    std::string name = "default";
    BigInteger coins = 0;
    Shaft shaft = Shaft::First;
    Source source = Source::Unknown;
    std::optional<Shaft> nextShaft;
    std::optional<std::int32_t> slot;
    // Three states can be told apart: no list, an empty list and a list with numbers.
    std::optional<std::vector<std::int32_t>> indexes;
    std::vector<std::vector<std::int32_t>> grid;
    std::set<std::string> tags;
    std::map<std::string, std::int32_t> counters;
    // JSON object names are strings, so the integer, enum and big-integer keys of the maps here
    // need a text form.
    std::map<std::int32_t, Reward> rewardsByLevel;
    std::map<Source, std::int32_t> bySource;
    // Iteration order is unspecified, so a test that compares whole text should put at most one
    // entry in it.
    std::unordered_map<std::int64_t, std::string> byTime;
    std::map<BigInteger, std::string> byAmount;
    OrderedMap<std::string, std::int32_t> ordered;
    std::pair<std::int32_t, std::string> pair{0, ""};
    Reward reward;
    Int2 position;
    std::vector<Reward> history;
    Value extra;
    std::int32_t transient = 5;

    // Computed from level, 2 for a fresh Record, with nothing to store a value read back.
    std::int32_t Doubled() const { return level * 2; }
};
template <int = 0>
inline void Describe(reflect::TypeBuilder<Record>& type) {
    // With applies to the member registered just before it, so Ignore marks Transient alone.
    // Moving that line, or adding a field between the two, would mark another member.
    type.Name("Record")
        .Field("Enabled", &Record::enabled)
        .Field("Level", &Record::level, "lvl")
        .Field("Time", &Record::time)
        .Field("Count", &Record::count)
        .Field("Total", &Record::total)
        .Field("Ratio", &Record::ratio)
        .Field("Weight", &Record::weight)
        .Field("Name", &Record::name)
        .Field("Coins", &Record::coins)
        .Field("Shaft", &Record::shaft)
        .Field("Source", &Record::source)
        .Field("NextShaft", &Record::nextShaft)
        .Field("Slot", &Record::slot)
        .Field("Indexes", &Record::indexes)
        .Field("Grid", &Record::grid)
        .Field("Tags", &Record::tags)
        .Field("Counters", &Record::counters)
        .Field("RewardsByLevel", &Record::rewardsByLevel)
        .Field("BySource", &Record::bySource)
        .Field("ByTime", &Record::byTime)
        .Field("ByAmount", &Record::byAmount)
        .Field("Ordered", &Record::ordered)
        .Field("Pair", &Record::pair)
        .Field("Reward", &Record::reward)
        .Field("Position", &Record::position)
        .Field("History", &Record::history)
        .Field("Extra", &Record::extra)
        .Field("Transient", &Record::transient)
        .With(Ignore{})
        .Property("Doubled", &Record::Doubled);
}

// A small type whose whole text a test can spell out: a property declared before the
// fields, a renamed key, a null optional and a read-only computed value.
struct Small {
    // A default Small has Next at 2, its value plus one, and a note that is empty rather than
    // blank text.
    std::string label = "a";
    std::int32_t value = 1;
    std::optional<std::string> note;
    Source source = Source::Rock;
    std::int32_t Next() const { return value + 1; }
};
template <int = 0>
inline void Describe(reflect::TypeBuilder<Small>& type) {
    // The JSON key of Value is "v". EnumAsName belongs to Source, so the default Rock is written
    // by name instead of as 1.
    type.Name("Small")
        .Property("Label", &Small::label)
        .Field("Value", &Small::value, "v")
        .Field("Note", &Small::note)
        .Field("Source", &Small::source)
        .With(EnumAsName{})
        .Property("Next", &Small::Next);
}

// Entities: an abstract base with a closed list of derived types.
struct Entity {
    // Barrel and Level delete derived objects through Entity pointers, which is undefined
    // behaviour without a virtual destructor.
    virtual ~Entity() = default;
    virtual const char* Kind() const = 0;
    std::int32_t id = 0;
    Int2 gridPosition;
    std::vector<Int2> cells;
};
struct Worker : Entity {
    const char* Kind() const override { return "worker"; }
    std::int32_t level = 1;
    bool isDeletedAfterMerge = false;
};
struct Rock : Entity {
    const char* Kind() const override { return "rock"; }
    float fillRatio = 0.0f;
    std::int64_t workStartTimestamp = 0;
};
struct Barrel : Entity {
    const char* Kind() const override { return "barrel"; }
    // Null by default and may hold another Barrel, so entities can nest. The unique pointer also
    // makes Barrel movable but not copyable.
    std::unique_ptr<Entity> entity;
};
// Registered, but not in Entity's list.
struct Ghost : Entity {
    const char* Kind() const override { return "ghost"; }
    std::int32_t haunt = 0;
};

template <int = 0>
inline void Describe(reflect::TypeBuilder<Entity>& type) {
    // A derived type is linked from both sides: Derived here and Base in its own Describe. A new
    // one needs both lines to be part of the closed list. The tag is a separate identifier from
    // the name, so the two can change independently.
    type.Name("Entity")
        .Tag("Runtime.Entities.Entity, Runtime")
        .Field("Id", &Entity::id, "id")
        .Field("GridPosition", &Entity::gridPosition)
        .Field("Cells", &Entity::cells)
        .Derived<Worker>()
        .Derived<Rock>()
        .Derived<Barrel>();
}
template <int = 0>
inline void Describe(reflect::TypeBuilder<Worker>& type) {
    type.Name("Worker")
        .Tag("Runtime.Entities.Worker, Runtime")
        .Base<Entity>()
        .Field("Level", &Worker::level)
        .Field("IsDeletedAfterMerge", &Worker::isDeletedAfterMerge);
}
template <int = 0>
inline void Describe(reflect::TypeBuilder<Rock>& type) {
    type.Name("Rock")
        .Tag("Runtime.Entities.Rock, Runtime")
        .Base<Entity>()
        .Field("FillRatio", &Rock::fillRatio)
        .Field("WorkStartTimestamp", &Rock::workStartTimestamp);
}
template <int = 0>
inline void Describe(reflect::TypeBuilder<Barrel>& type) {
    type.Name("Barrel")
        .Tag("Runtime.Entities.Barrel, Runtime")
        .Base<Entity>()
        .Field("Entity", &Barrel::entity);
}
template <int = 0>
inline void Describe(reflect::TypeBuilder<Ghost>& type) {
    // Names Entity as its base, but Entity does not list it in return. A Ghost therefore fits an
    // Entity pointer in C++ while lying outside the set the registry knows for that base.
    type.Name("Ghost").Tag("Runtime.Entities.Ghost, Runtime").Base<Entity>().Field("Haunt", &Ghost::haunt);
}

// The entities are owned one by one, so a Level can be moved but not copied. The shared featured
// entity is an object of its own, as nothing held by a unique pointer in the list can be co-owned.
struct Level {
    Int2 fieldSize;
    std::vector<std::unique_ptr<Entity>> entities;
    std::map<std::int32_t, Int2> targets;
    std::vector<std::int32_t> rows;
    std::shared_ptr<Entity> featured;
};
template <int = 0>
inline void Describe(reflect::TypeBuilder<Level>& type) {
    type.Name("Level")
        .Tag("Runtime.Level.Level, Runtime")
        .Field("FieldSize", &Level::fieldSize)
        .Field("Entities", &Level::entities)
        .Field("Targets", &Level::targets)
        .Field("Rows", &Level::rows)
        .Field("Featured", &Level::featured);
}

}  // namespace tobrins::platform::json::testing
