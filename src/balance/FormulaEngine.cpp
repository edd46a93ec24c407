/*
 * Fills the interpreter's environment with the functions, the helper type and the live objects
 * that formulas may name. This happens once, in the constructor; compiled formulas then read the
 * objects through the registered pointers at each call. Conversions from double to big integer are
 * guarded, so a value that is not finite becomes an exception instead of a wrong number. The zone
 * seen as "entity" is the one input that callers switch for a while, through OverrideZoneIndex.
 */
#include "balance/FormulaEngine.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include "balance/EventsServiceReflection.h"
#include "balance/IShaftWorkFacts.h"
#include "balance/IZonesFacts.h"
#include "balance/WorkerInfoProvider.h"
#include "common/BigIntExtensions.h"
#include "platform/expr/ReferencedType.h"
#include "platform/numeric/BigInteger.h"

namespace tobrins::balance {

namespace {

using common::BigIntExtensions;
using platform::numeric::BigInteger;

// Rejects NaN and both infinities; any finite value passes, fractions included.
void RequireFinite(double value, const char* function) {
    if (!std::isfinite(value)) {
        throw std::overflow_error(std::string(function) + ": " + std::to_string(value) +
                                  " has no whole-number value");
    }
}

// A base that is no number would quietly give 0 in the shared helper; a formula must fail instead,
// so that its user falls back to its own default.
BigInteger FracBigPow(double expBase, std::int32_t expValue, std::int64_t round) {
    // The product is tested, not just the base, so an overflow in the multiplication is caught as
    // well. A base of 1.5 with round 100 gives 150 and passes; an infinite base fails even with
    // round 0, as that product is NaN.
    RequireFinite(static_cast<double>(round) * expBase, "FracBigPow");
    return BigIntExtensions::FracBigPow(expBase, expValue, round);
}

BigInteger BigFromInt(std::int32_t value) {
    return BigInteger(value);
}

BigInteger BigFromDouble(double value) {
    RequireFinite(value, "bi");
    return BigInteger::FromDouble(value);
}

platform::expr::ReferencedType BigIntExtensionsType() {
    // Factors are taken in double precision, as formulas compute; a float argument widens.
    platform::expr::ReferencedType type("BigIntExtensions");
    type.PureFunction("ToReadable",
                      [](const BigInteger& amount) { return BigIntExtensions::ToReadable(amount); })
        .PureFunction("AsFractionNumerator",
                      [](double value) { return BigIntExtensions::AsFractionNumerator(value); })
        .PureFunction("AsFractionDenominator",
                      [](double value) { return BigIntExtensions::AsFractionDenominator(value); })
        .PureFunction("MultiplyBy", [](const BigInteger& amount,
                                       double value) { return BigIntExtensions::MultiplyBy(amount, value); })
        .PureFunction("MultiplyBonus",
                      [](const BigInteger& amount, double value) {
                          return BigIntExtensions::MultiplyBonus(amount, value);
                      })
        .PureFunction("Lerp", [](const BigInteger& a, const BigInteger& b,
                                 float bias) { return BigIntExtensions::Lerp(a, b, bias); })
        .PureFunction("InverseLerp",
                      [](const BigInteger& a, const BigInteger& b, const BigInteger& value) {
                          return BigIntExtensions::InverseLerp(a, b, value);
                      })
        .PureFunction("FracBigPow", &FracBigPow);
    return type;
}

}  // namespace

FormulaEngine::FormulaEngine(const FormulaStateVariables& stateVariables,
                             userdata::IUserDataProxy<userdata::PersistentData>& persistent,
                             const IZonesFacts& zones, const events::EventsService& events,
                             const WorkerInfoProvider& workerInfo)
    : stateVariables_(stateVariables),
      persistent_(persistent),
      zonesService_(zones),
      eventsService_(events),
      workerInfoProvider_(workerInfo),
      formulaZoneIndexProvider_(zones) {
    // Runs in the body because it registers the addresses of members, which have to be constructed
    // by then.
    Setup();
}

FormulaEngine::~FormulaEngine() = default;

void FormulaEngine::Setup() {
    // The interpreter's literals already follow the formulas' rule: a whole number is a 32-bit
    // integer, one with a decimal point a double.
    platform::expr::Environment& environment = MutableEnvironment();

    environment.AddType(BigIntExtensionsType());

    // The same helper under a bare name. Its last parameter is 32-bit, matching whole-number
    // literals in formulas, and widens to 64 bits in the call.
    environment.AddFunction(platform::expr::detail::MakeCallable(
        "FracBigPow",
        [](double expBase, std::int32_t expValue, std::int32_t round) {
            return FracBigPow(expBase, expValue, round);
        },
        true));
    // Two overloads share the name: the literal in bi(5) is a 32-bit integer and fits this one,
    // while bi(2.5) needs the double version with its finite check.
    environment.AddFunction(platform::expr::detail::MakeCallable("bi", &BigFromInt, true));
    environment.AddFunction(platform::expr::detail::MakeCallable("bi", &BigFromDouble, true));

    const auto setState = [this](std::string name, const FormulaObject& described) {
        // Both the description and the address are needed to read members, so a missing one stops
        // construction with the variable's name in the message.
        if (described.type == nullptr || described.object == nullptr) {
            throw std::invalid_argument("FormulaEngine: no object for the formula variable \"" + name + "\"");
        }
        SetVariable(std::move(name), *described.type, described.object);
    };
    setState("user", stateVariables_.user);
    SetVariable("zone", &zonesService_);
    // The pointer is still null here. A later SetVariable under the same name replaces it, and
    // that has to happen before a formula reads "shaft".
    SetVariable("shaft", shaftWorkService_);
    SetVariable("event", &eventsService_);
    setState("configs", stateVariables_.configs);
    SetVariable("workerInfo", &workerInfoProvider_);
    setState("globalData", stateVariables_.globalData);
    setState("globalConfigs", stateVariables_.globalConfigs);

    // Formulas hold the provider, not a zone number, so an override reaches those already compiled
    // without compiling them again.
    SetVariable("entity", &formulaZoneIndexProvider_);
}

// The override lasts as long as the returned handle, so the caller must keep it in a named
// variable until the formula has run; a discarded result ends it at once.
std::unique_ptr<FormulaZoneOverride> FormulaEngine::OverrideZoneIndex(std::int32_t zoneIndex) {
    return std::make_unique<FormulaZoneOverride>(formulaZoneIndexProvider_, zoneIndex);
}

// Read from the record on each call, so it follows the player's progress.
std::int32_t FormulaEngine::Level() const {
    return persistent_.ReadOnly().Data().Level;
}

}  // namespace tobrins::balance
