#pragma once

#include <functional>

#include "platform/numeric/BigInteger.h"

namespace tobrins::common {

// The values of a tween that animates an amount: where it starts, where it ends, and whether
// the end was given relative to the start.
struct BigIntegerTweenValues {
    platform::numeric::BigInteger startValue;
    platform::numeric::BigInteger endValue;
    bool isRelative = false;
};

// How a tween animates an arbitrary-precision counter (jetton counters, the bonus-income boost).
// Stateless: the tween owns the values and passes them in, with the getter and setter of the
// animated amount.
class BigIntegerDoTweenPlugin {
public:
    using BigInteger = platform::numeric::BigInteger;
    using Getter = std::function<BigInteger()>;
    using Setter = std::function<void(const BigInteger&)>;

    static BigIntegerDoTweenPlugin& Instance();

    // The value at an eased progress (0 at the start, 1 at the end; overshooting eases leave
    // 0..1): start + change * progress, cut to whole units.
    BigInteger Evaluate(const BigInteger& startValue, const BigInteger& changeValue,
                        float easedProgress) const;
    // The same value, written through the setter.
    void EvaluateAndApply(const Setter& setter, const BigInteger& startValue, const BigInteger& changeValue,
                          float easedProgress) const;

    BigInteger ConvertToStartValue(const BigInteger& value) const { return value; }
    // The change from start to end.
    BigInteger Change(const BigInteger& startValue, const BigInteger& endValue) const;
    // The end of a tween whose end was given as a change from the start.
    BigInteger RelativeEnd(const BigInteger& startValue, const BigInteger& changeValue) const;

    // A tween that runs backwards to the current value: the current value becomes the end, the old
    // end (added to the current value when relative) the start, written at once.
    void SetFrom(BigIntegerTweenValues& tween, const Getter& getter, const Setter& setter) const;
    // The same with a given start, written at once when asked.
    void SetFrom(BigIntegerTweenValues& tween, const BigInteger& fromValue, const Setter& setter,
                 bool setImmediately) const;

    void Reset(BigIntegerTweenValues&) const {}
};

}  // namespace tobrins::common
