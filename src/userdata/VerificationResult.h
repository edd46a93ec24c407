#pragma once

#include <exception>
#include <optional>

#include "userdata/MigrationMethod.h"
#include "userdata/SimpleType.h"

namespace tobrins::userdata {

// The outcome of checking one migration step.
enum class VerificationResultEnum {
    Ok = 0,
    // The first parameter cannot take a JSON document.
    FirstParameterIsNotJsonToken = 1,
    ParameterCountDoesntMatch = 2,
    // The previous step's result cannot be passed as this step's first parameter.
    PreviousReturnTypeDoesntMatch = 3,
    // The second parameter cannot take the JSON settings.
    SecondParameterIsNotJsonSerializer = 4,
    // The result is no JSON document.
    ReturnTypeIsNotJsonToken = 5,
    DoesntStartWithOne = 6,
    IsNotConsecutive = 7,
};

struct VerificationResult {
    MigrationMethod Method;
    VerificationResultEnum Result = VerificationResultEnum::Ok;
    // The type the step's data parameter should have: the previous step's result type. None for
    // the first step and for the numbering results.
    std::optional<SimpleType> ExpectedDataArgumentType;

    // Nothing for Ok; otherwise a MigrationException that says how to fix the step, carrying
    // `innerException` when one is given.
    void ThrowIfInvalid(std::exception_ptr innerException = nullptr) const;
};

}  // namespace tobrins::userdata
