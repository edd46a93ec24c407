#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/expr/Environment.h"
#include "platform/expr/ReferencedType.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reflect/EnumBuilder.h"
#include "platform/reflect/TypeBuilder.h"

// Small registered types and functions shared by the interpreter tests.
namespace tobrins::platform::expr::fixtures {

using numeric::BigInteger;

enum class Tier { Low = 0, High = 1 };

inline void Describe(reflect::EnumBuilder<Tier>& type) {
    type.Name("Tier").Value("Low", Tier::Low).Value("High", Tier::High);
}

// Readable as a whole.
struct Progress {
    std::int32_t level = 3;
    BigInteger coins = 1000;
};

template <int = 0>
inline void Describe(reflect::TypeBuilder<Progress>& type) {
    type.Name("Progress")
        .AllFormulaReadable()
        .Field("Level", &Progress::level)
        .Field("Coins", &Progress::coins);
}

// Made anew by a getter each time it is read.
struct Ranking {
    Progress top;
};

template <int = 0>
inline void Describe(reflect::TypeBuilder<Ranking>& type) {
    type.Name("Ranking").AllFormulaReadable().Field("Top", &Ranking::top);
}

// A polymorphic base behind a pointer; Square puts another base before it, so a Shape inside
// a Square does not start where the Square does.
struct Shape {
    virtual ~Shape() = default;
    std::int32_t sides = 0;
};

struct Marker {
    virtual ~Marker() = default;
    std::int64_t stamp = 99;
};

struct Square : Marker, Shape {
    Square() { sides = 4; }
    double side = 2.0;
};

template <int = 0>
inline void Describe(reflect::TypeBuilder<Shape>& type) {
    type.Name("Shape").AllFormulaReadable().Field("Sides", &Shape::sides).Derived<Square>();
}
template <int = 0>
inline void Describe(reflect::TypeBuilder<Marker>& type) {
    type.Name("Marker").Field("Stamp", &Marker::stamp);
}
template <int = 0>
inline void Describe(reflect::TypeBuilder<Square>& type) {
    type.Name("Square").Base<Marker>().Base<Shape>().Field("Side", &Square::side).FormulaReadable();
}

// Readable member by member; Secret and Stamp (inherited from Marker, which is not readable)
// stay hidden.
struct Player : Marker {
    Progress progress;
    std::optional<Progress> saved;
    std::unique_ptr<Shape> shape;
    std::optional<std::int32_t> slot;
    std::uint32_t wins = 7;
    std::uint64_t total = 18446744073709551615ull;
    Tier tier = Tier::High;
    float bonus = 0.25f;
    std::string name = "ann";
    std::string secret = "hidden";
    std::vector<std::int32_t> history{1, 2};
    bool premium = false;

    bool HasPremium() const { return premium; }
    Ranking Rank() const { return Ranking{Progress{progress.level + 1, progress.coins * 2}}; }
};

template <int = 0>
inline void Describe(reflect::TypeBuilder<Player>& type) {
    type.Name("Player")
        .Base<Marker>()
        .Field("Progress", &Player::progress)
        .FormulaReadable()
        .Field("Saved", &Player::saved)
        .FormulaReadable()
        .Field("Shape", &Player::shape)
        .FormulaReadable()
        .Field("Slot", &Player::slot)
        .FormulaReadable()
        .Field("Wins", &Player::wins)
        .FormulaReadable()
        .Field("Total", &Player::total)
        .FormulaReadable()
        .Field("Tier", &Player::tier)
        .FormulaReadable()
        .Field("Bonus", &Player::bonus)
        .FormulaReadable()
        .Field("Name", &Player::name)
        .FormulaReadable()
        .Field("Secret", &Player::secret)
        .Field("History", &Player::history)
        .FormulaReadable()
        .Property("HasPremium", &Player::HasPremium)
        .FormulaReadable()
        .Property("Ranking", &Player::Rank)
        .FormulaReadable();
}

// Amount times a real factor cut to 1/10000 steps, the product cut toward zero.
inline BigInteger MultiplyBy(const BigInteger& amount, double factor) {
    return amount * BigInteger::FromDouble(factor * 10000.0) / 10000;
}

// The base quantised to multiples of 1/round, raised to the power exactly.
inline BigInteger FracBigPow(double base, std::int32_t exponent, std::int32_t round) {
    const BigInteger quantised = BigInteger::FromDouble(base * round);
    return BigInteger::Pow(quantised, exponent) / BigInteger::Pow(BigInteger(round), exponent);
}

// The functions and the extension type a game environment registers.
inline void AddGameFunctions(Environment& environment) {
    environment.AddFunction("FracBigPow", &FracBigPow);
    environment.AddFunction("bi", [](std::int32_t value) { return BigInteger(value); });
    environment.AddFunction("bi", [](double value) { return BigInteger::FromDouble(value); });
    ReferencedType extensions("BigIntExtensions");
    extensions.Function("MultiplyBy", &MultiplyBy)
        .Function("ToReadable", [](const BigInteger& amount) { return amount.ToString() + " coins"; })
        .Function("FracBigPow", &FracBigPow);
    environment.AddType(std::move(extensions));
}

}  // namespace tobrins::platform::expr::fixtures
