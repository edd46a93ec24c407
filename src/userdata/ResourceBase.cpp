/*
 * Changes the amount of a resource and announces it. The increment and decrement forms all meet in
 * Add, which assigns the new value, lets the concrete kind react to an increment, and has
 * CheckResult report a negative result and set it to zero. The redraw forms then call Redraw,
 * which does nothing while the lock count is above zero. The sound stream is shared by all
 * resources; the redraw stream and lock count belong to one object.
 */
#include "userdata/ResourceBase.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <typeinfo>
#include <utility>

#include <fmt/format.h>

#include "common/BigIntExtensions.h"
#include "common/ErrorData.h"
#include "common/ErrorReporter.h"
#include "common/StackTrace.h"
#include "platform/log/Logger.h"

namespace tobrins::userdata {
namespace {

std::string ClassName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter.
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

void Report(common::ErrorData& error) {
    common::ErrorReporter* reporter = common::ErrorReporter::Current();
    if (reporter == nullptr) {
        platform::log::Logger::Error("{}: {}", error.Group, error.Reason);
        return;
    }
    try {
        reporter->ReportError(error);
    } catch (const std::exception& failure) {
        // The amount is already repaired; a failing back end must not undo the caller's change.
        platform::log::Logger::Error("{}: {}", error.Group, error.Reason);
        platform::log::Logger::Exception(failure, "Resource> The error report failed");
    }
}

// One stream for every resource, so the audio side subscribes once however many resources there are.
platform::reactive::Subject<common::SoundType>& Sounds() {
    static platform::reactive::Subject<common::SoundType> sounds;
    return sounds;
}

}  // namespace

// Moving the base leaves other's redraw stream and lock count for the exchanges to take. Redraw
// subscribers follow the stream to the new object, and other gets a fresh one because Unlock and
// Redraw dereference it without a null check.
ResourceBase::ResourceBase(ResourceBase&& other)
    : IReadOnlyResource(),
      Parameter(std::move(other)),
      redraw_(std::exchange(other.redraw_,
                            std::make_unique<platform::reactive::Subject<platform::reactive::Unit>>())),
      lockCount_(std::exchange(other.lockCount_, 0)) {}

void ResourceBase::Lock() const {
    ++lockCount_;
}

void ResourceBase::Unlock() const {
    lockCount_ = std::max(lockCount_ - 1, 0);
    if (lockCount_ == 0) {
        redraw_->OnNext();
    }
}

void ResourceBase::IncrementWithRedraw(const BigInteger& amount, bool withSound) {
    // Add ignores zero too, but without this return the redraw and sound would still go out.
    if (amount == 0) {
        return;
    }
    IncrementWithoutRedraw(amount);
    Redraw(ReceivedSound(), withSound);
}

void ResourceBase::IncrementWithoutRedraw(const BigInteger& amount) {
    Add(amount, true);
}

void ResourceBase::DecrementWithRedraw(const BigInteger& amount, bool withSound) {
    if (amount == 0) {
        return;
    }
    DecrementWithoutRedraw(amount);
    Redraw(SpentSound(), withSound);
}

void ResourceBase::DecrementWithoutRedraw(const BigInteger& amount) {
    Add(amount, false);
}

void ResourceBase::ResetWithRedraw(const BigInteger& value) {
    SetValue(value);
    Redraw(common::SoundType::None, false);
}

std::string ResourceBase::ToString() const {
    return common::BigIntExtensions::ToReadable(Value());
}

void ResourceBase::AfterValueIncrement(const BigInteger&) {}

void ResourceBase::Add(const BigInteger& amount, bool increment) {
    if (amount == 0) {
        return;
    }
    // 5 minus 8 first assigns -3, and CheckResult then assigns 0, so ChangeStream subscribers see
    // the negative value in passing.
    SetValue(increment ? Value() + amount : Value() - amount);
    if (increment) {
        AfterValueIncrement(amount);
    }
    CheckResult();
}

void ResourceBase::CheckResult() {
    if (Value() >= 0) {
        return;
    }
    common::ErrorData error;
    error.Group = "Resource";
    error.Reason = fmt::format("Decremented resource {} is below zero. Was {}, now {}.",
                               ClassName(typeid(*this)), PreviousValue().ToString(), Value().ToString());
    // A negative amount is a fault of whoever changed the resource: the report says who that was.
    error.StackTrace = common::CurrentStackTrace();
    // Runs before the reset, so an exception leaving Report would keep the amount negative; that
    // is why Report catches and logs a reporter's std::exception.
    Report(error);
    SetValue(BigInteger(0));
}

platform::reactive::Observable<common::SoundType> ResourceBase::SoundStream() {
    return Sounds().AsObservable();
}

void ResourceBase::Redraw(common::SoundType sound, bool withSound) const {
    // Sound and redraw are dropped, not queued: after three locked increments the last Unlock
    // sends one redraw and no sound.
    if (lockCount_ != 0) {
        return;
    }
    if (withSound && sound != common::SoundType::None) {
        Sounds().OnNext(sound);
    }
    redraw_->OnNext();
}

}  // namespace tobrins::userdata
