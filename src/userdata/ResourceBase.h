#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "common/Parameter.h"
#include "common/SoundType.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "platform/reflect/TypeBuilder.h"
#include "userdata/IReadOnlyResource.h"
#include "userdata/UserDataReadOnly.h"

namespace tobrins::userdata {

// An amount the player owns: an observable arbitrary-precision integer saved as
// {"value": ..., "prevValue": ...}. Every change goes through the increment, decrement and reset
// operations here, so that a zero change announces nothing and an amount never stays below zero.
//
// ChangeStream (from Parameter) fires on every assignment and is for logic; RedrawStream fires
// only after the redraw forms and is for counters on screen, which a reward animation holds back
// with Lock until its icons have landed.
class ResourceBase : public common::Parameter<platform::numeric::BigInteger>,
                     public virtual IReadOnlyResource {
public:
    using BigInteger = platform::numeric::BigInteger;

    // The read-only view of a resource that is a saved record of its own (gems, keys, ...).
    template <typename T>
    class ReadOnly;

    ~ResourceBase() override = default;
    ResourceBase(const ResourceBase&) = delete;
    ResourceBase& operator=(const ResourceBase&) = delete;
    // The moved-from resource is left fresh and usable, as Parameter leaves it.
    ResourceBase(ResourceBase&& other);
    ResourceBase& operator=(ResourceBase&&) = delete;

    const BigInteger& Value() const override { return Parameter::Value(); }
    platform::reactive::Observable<platform::reactive::Unit> RedrawStream() const override {
        return redraw_->AsObservable();
    }

    // The sound of every resource's redraw that comes with one (received or spent), published
    // just before that redraw; the audio side subscribes and plays it.
    static platform::reactive::Observable<common::SoundType> SoundStream();

    // Locks nest; the last Unlock redraws once (also an Unlock without a Lock, which leaves the
    // count at 0).
    void Lock() const override;
    void Unlock() const override;
    std::int32_t LockCount() const { return lockCount_; }

    // The sign of amount is not checked: adding a negative amount is guarded like a decrement.
    // A change of zero does nothing at all.
    void IncrementWithRedraw(const BigInteger& amount, bool withSound);
    void IncrementWithoutRedraw(const BigInteger& amount);
    void DecrementWithRedraw(const BigInteger& amount, bool withSound);
    void DecrementWithoutRedraw(const BigInteger& amount);
    // Assigns even an unchanged value and runs no check: callers pass 0 or more.
    void ResetWithRedraw(const BigInteger& value);

    // The amount as display text.
    std::string ToString() const override;

    virtual std::string_view LocaleToken() const = 0;
    virtual std::string_view IconName() const = 0;
    virtual std::string_view FormatToken() const = 0;
    virtual common::SoundType ReceivedSound() const = 0;
    virtual common::SoundType SpentSound() const = 0;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ResourceBase>& type) {
        type.Name("ResourceBase").Base<common::Parameter<BigInteger>>();
    }

protected:
    ResourceBase() = default;

    // Runs after every non-zero increment, before the result check.
    virtual void AfterValueIncrement(const BigInteger& amount);

    // "value" and "prevValue" declared on the kind itself. The registry lists a base's members
    // before the kind's own, so a kind whose own properties precede these two in its file
    // re-declares them after those properties (the inherited pair is then left out).
    template <typename T>
    static void DescribeAmount(platform::reflect::TypeBuilder<T>& type) {
        type.Property(
                "Value", [](const T& resource) -> const BigInteger& { return resource.Value(); },
                [](T& resource, BigInteger value) { resource.SetValue(std::move(value)); })
            .Key("value")
            .Property(
                "PreviousValue",
                [](const T& resource) -> const BigInteger& { return resource.PreviousValue(); },
                [](T& resource, BigInteger value) { resource.SetPreviousValue(std::move(value)); })
            .Key("prevValue");
    }

private:
    void Add(const BigInteger& amount, bool increment);
    void CheckResult();
    void Redraw(common::SoundType sound, bool withSound) const;

    std::unique_ptr<platform::reactive::Subject<platform::reactive::Unit>> redraw_ =
        std::make_unique<platform::reactive::Subject<platform::reactive::Unit>>();
    mutable std::int32_t lockCount_ = 0;
};

template <typename T>
class ResourceBase::ReadOnly : public UserDataReadOnly<T>, public virtual IReadOnlyResource {
public:
    using UserDataReadOnly<T>::UserDataReadOnly;
    using UserDataReadOnly<T>::Data;

    platform::reactive::Observable<platform::reactive::Unit> RedrawStream() const override {
        return Data().RedrawStream();
    }
    platform::reactive::Observable<platform::reactive::Unit> ChangeStream() const {
        return Data().ChangeStream();
    }
    std::string_view FormatToken() const { return Data().FormatToken(); }
    std::string_view LocaleToken() const { return Data().LocaleToken(); }
    const BigInteger& Value() const override { return Data().Value(); }
    const BigInteger& PreviousValue() const { return Data().PreviousValue(); }
    void Lock() const override { Data().Lock(); }
    void Unlock() const override { Data().Unlock(); }
    std::string ToString() const { return Data().ToString(); }
};

}  // namespace tobrins::userdata
