// Compiling and running formulas of the shapes the balance code keeps compiled (a real fill
// rate, a big-integer price, member reads of live objects), each against a C++ lambda doing the
// same arithmetic: running a compiled formula should stay within a small factor of the lambda.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/expr/Compile.h"
#include "platform/expr/Environment.h"
#include "platform/expr/ReferencedType.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::bench {
namespace {

namespace expr = platform::expr;
namespace reflect = platform::reflect;
using platform::numeric::BigInteger;

// Sample values for the member-read formula; its result depends on these defaults.
struct Progress {
    std::int32_t level = 12;
    float bonus = 0.25f;
};
// The names given here are the ones formula text uses: the C++ member level is read as Level.
// Renaming one here means changing kMembers too.
void Describe(reflect::TypeBuilder<Progress>& type) {
    type.Name("Progress")
        .AllFormulaReadable()
        .Field("Level", &Progress::level)
        .Field("Bonus", &Progress::bonus);
}

struct User {
    Progress progress;
    std::int32_t shafts = 5;
};
// Progress is itself a described type, which is what lets a formula go on from user.Progress to
// its Level.
void Describe(reflect::TypeBuilder<User>& type) {
    type.Name("User").AllFormulaReadable().Field("Progress", &User::progress).Field("Shafts", &User::shafts);
}

// Turns the factor into whole ten-thousandths, so the amount itself never passes through a double
// and keeps its digits. For 100 and 1.5 it computes 100 * 15000 / 10000 = 150. Multiplying comes
// before dividing, as the other order would lose the low digits of the amount. Parts of the factor
// below 0.0001 don't count: 0.00001 gives zero.
BigInteger MultiplyBy(const BigInteger& amount, double factor) {
    return amount * BigInteger::FromDouble(factor * 10000.0) / 10000;
}

// Built on the first call and shared by the fill rate and price benchmarks. It is held by pointer
// and never deleted, so no destructor runs for it at exit.
expr::Environment& TheEnvironment() {
    static expr::Environment* environment = [] {
        auto* made = new expr::Environment();
        expr::ReferencedType extensions("BigIntExtensions");
        // The formula calls this as a method, upgradePrice.MultiplyBy(factor): the value before
        // the dot becomes the first parameter.
        extensions.Function("MultiplyBy", &MultiplyBy);
        made->AddType(std::move(extensions));
        return made;
    }();
    return *environment;
}

// With the inputs used below: 1 / 20 * 1.5 * 1.25 = 0.09375.
const char* const kFillRate = "1.0/fillTime * (1 + cardBonus) * (1 + zoneBonus)";
// Names stand in the order of the parameters in the signature given to Compile: fillTime is the
// double, the two bonuses the floats. The call then passes values by position.
const std::vector<std::string> kFillRateNames{"fillTime", "cardBonus", "zoneBonus"};
// The exponent is level - 1, so level 1 leaves the price as it is and level 40 multiplies it by
// the increase to the power of 39.
const char* const kPrice = "upgradePrice.MultiplyBy(Math.Pow(priceIncrease, level - 1))";
const std::vector<std::string> kPriceNames{"upgradePrice", "priceIncrease", "level"};
// With the defaults above, 12 * 2 + 5 = 29 is more than 20, so the first branch is taken and gives
// 0.25 * 3 = 0.75.
const char* const kMembers = "user.Progress.Level * 2 + user.Shafts > 20 ? user.Progress.Bonus * 3 : 1.0";

void BM_CompileFillRate(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            expr::Compile<float(double, float, float)>(kFillRate, kFillRateNames, TheEnvironment()));
    }
}
BENCHMARK(BM_CompileFillRate);

void BM_CompilePrice(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(expr::Compile<BigInteger(BigInteger, float, std::int32_t)>(
            kPrice, kPriceNames, TheEnvironment()));
    }
}
BENCHMARK(BM_CompilePrice);

void BM_RunFillRate(benchmark::State& state) {
    // Compiled once ahead of the loop, so only the calls are timed.
    const auto fillRate =
        expr::Compile<float(double, float, float)>(kFillRate, kFillRateNames, TheEnvironment());
    double fillTime = 20.0;
    float cardBonus = 0.5f;
    float zoneBonus = 0.25f;
    for (auto _ : state) {
        // Makes the compiler treat the input as possibly changed, so it can't fold the arithmetic
        // into a constant or move it out of the loop. The lambda version does the same, which
        // keeps the two comparable.
        benchmark::DoNotOptimize(fillTime);
        benchmark::DoNotOptimize(cardBonus);
        benchmark::DoNotOptimize(zoneBonus);
        benchmark::DoNotOptimize(fillRate(fillTime, cardBonus, zoneBonus));
    }
}
BENCHMARK(BM_RunFillRate);

void BM_LambdaFillRate(benchmark::State& state) {
    const auto fillRate = [](double fillTime, float cardBonus, float zoneBonus) {
        return static_cast<float>(1.0 / fillTime * (1 + cardBonus) * (1 + zoneBonus));
    };
    double fillTime = 20.0;
    float cardBonus = 0.5f;
    float zoneBonus = 0.25f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(fillTime);
        benchmark::DoNotOptimize(cardBonus);
        benchmark::DoNotOptimize(zoneBonus);
        benchmark::DoNotOptimize(fillRate(fillTime, cardBonus, zoneBonus));
    }
}
BENCHMARK(BM_LambdaFillRate);

void BM_RunPrice(benchmark::State& state) {
    const auto price =
        expr::Compile<BigInteger(BigInteger, float, std::int32_t)>(kPrice, kPriceNames, TheEnvironment());
    const BigInteger base = BigInteger::Parse("250000000000");
    float increase = 1.15f;
    std::int32_t level = 40;
    for (auto _ : state) {
        benchmark::DoNotOptimize(increase);
        benchmark::DoNotOptimize(level);
        benchmark::DoNotOptimize(price(base, increase, level));
    }
}
BENCHMARK(BM_RunPrice);

void BM_LambdaPrice(benchmark::State& state) {
    const auto price = [](const BigInteger& upgradePrice, float priceIncrease, std::int32_t level) {
        // Uses the same MultiplyBy that the formula reaches through the environment, so the
        // difference between the two lies in how the call and the power are evaluated.
        return MultiplyBy(upgradePrice, std::pow(static_cast<double>(priceIncrease), level - 1));
    };
    const BigInteger base = BigInteger::Parse("250000000000");
    float increase = 1.15f;
    std::int32_t level = 40;
    for (auto _ : state) {
        benchmark::DoNotOptimize(increase);
        benchmark::DoNotOptimize(level);
        benchmark::DoNotOptimize(price(base, increase, level));
    }
}
BENCHMARK(BM_LambdaPrice);

void BM_RunMemberReads(benchmark::State& state) {
    User user;
    // An environment of its own rather than the shared one: it refers to the local user, which is
    // gone when this function returns, while the shared one lives on.
    expr::Environment environment;
    environment.SetReference("user", &user);
    // No parameter names, as the formula takes no arguments and finds user through the
    // environment.
    const auto formula = expr::Compile<float()>(kMembers, {}, environment);
    for (auto _ : state) {
        // Marks the whole object as possibly changed, so its members are read again on each pass.
        benchmark::DoNotOptimize(user);
        benchmark::DoNotOptimize(formula());
    }
}
BENCHMARK(BM_RunMemberReads);

void BM_LambdaMemberReads(benchmark::State& state) {
    User user;
    const auto formula = [&user] {
        return user.progress.level * 2 + user.shafts > 20 ? static_cast<float>(user.progress.bonus * 3)
                                                          : 1.0f;
    };
    for (auto _ : state) {
        benchmark::DoNotOptimize(user);
        benchmark::DoNotOptimize(formula());
    }
}
BENCHMARK(BM_LambdaMemberReads);

}  // namespace
}  // namespace tobrins::bench
