/*
 * Computes the values of an animated big amount and writes them through the caller's setter. The
 * plugin keeps no state, so one shared instance serves every tween. Change turns a start and an
 * end into the difference that Evaluate later scales by progress.
 */
#include "common/BigIntegerDoTweenPlugin.h"

#include "common/BigIntExtensions.h"

namespace tobrins::common {

BigIntegerDoTweenPlugin& BigIntegerDoTweenPlugin::Instance() {
    static BigIntegerDoTweenPlugin instance;
    return instance;
}

BigIntegerDoTweenPlugin::BigInteger BigIntegerDoTweenPlugin::Evaluate(const BigInteger& startValue,
                                                                      const BigInteger& changeValue,
                                                                      float easedProgress) const {
    // Progress counts in ten-thousandths, so a change of 1000000 moves in steps of 100; at
    // progress 1 the whole change is added.
    return startValue + BigIntExtensions::MultiplyBy(changeValue, easedProgress);
}

void BigIntegerDoTweenPlugin::EvaluateAndApply(const Setter& setter, const BigInteger& startValue,
                                               const BigInteger& changeValue, float easedProgress) const {
    setter(Evaluate(startValue, changeValue, easedProgress));
}

BigIntegerDoTweenPlugin::BigInteger BigIntegerDoTweenPlugin::Change(const BigInteger& startValue,
                                                                    const BigInteger& endValue) const {
    return endValue - startValue;
}

BigIntegerDoTweenPlugin::BigInteger BigIntegerDoTweenPlugin::RelativeEnd(
    const BigInteger& startValue, const BigInteger& changeValue) const {
    return startValue + changeValue;
}

void BigIntegerDoTweenPlugin::SetFrom(BigIntegerTweenValues& tween, const Getter& getter,
                                      const Setter& setter) const {
    // Saved first because the next line overwrites it. With a current value of 100 and an old end
    // of 30, the tween runs from 30 to 100, or from 130 to 100 when relative.
    const BigInteger previousEnd = tween.endValue;
    tween.endValue = getter();
    tween.startValue = tween.isRelative ? tween.endValue + previousEnd : previousEnd;
    setter(tween.startValue);
}

void BigIntegerDoTweenPlugin::SetFrom(BigIntegerTweenValues& tween, const BigInteger& fromValue,
                                      const Setter& setter, bool setImmediately) const {
    // The end and the relative flag stay as they were.
    tween.startValue = fromValue;
    if (setImmediately) {
        setter(fromValue);
    }
}

}  // namespace tobrins::common
