/*
 * Checks a list of migration steps lazily. VerifyMigrationMethods only wraps the steps in a
 * Results; each Next() then does just enough work for one result, moving through the numbering
 * checks to one signature check per step, which it leaves to Verify. Type compatibility is decided
 * by the canAssign_ function given to the verifier, so Results keeps a pointer back to it. An
 * empty list yields no result at all.
 */
#include "userdata/MigrationMethodVerifier.h"

#include <utility>

#include "platform/json/JsonSettings.h"
#include "platform/json/Value.h"
#include "userdata/MigrationTypeInfo.h"

namespace tobrins::userdata {

const SimpleType& MigrationMethodVerifier::JsonTokenType() {
    return MigrationTypeInfo::Of<platform::json::Value>().Type();
}

const SimpleType& MigrationMethodVerifier::JsonSerializerType() {
    return MigrationTypeInfo::Of<platform::json::JsonSettings>().Type();
}

MigrationMethodVerifier::Results MigrationMethodVerifier::VerifyMigrationMethods(
    std::vector<MigrationMethod> steps) const {
    return Results(*this, std::move(steps));
}

// Reports the first rule that fails, so the order of the tests decides which fault a caller sees
// when a signature breaks several.
VerificationResult MigrationMethodVerifier::Verify(
    const MigrationMethod& method, const std::optional<SimpleType>& previousReturnType) const {
    const auto result = [&](VerificationResultEnum outcome) {
        return VerificationResult{method, outcome, previousReturnType};
    };
    // A step without parameters is told as a wrong count rather than failing the check itself,
    // so the caller still learns the signature a step needs.
    if (method.Parameters.empty()) {
        return result(VerificationResultEnum::ParameterCountDoesntMatch);
    }
    // Tested before the count: a step whose single parameter is no JSON document is reported for
    // its type, while one with a single fitting parameter is reported for its count.
    if (!canAssign_(method.Parameters[0].Type, JsonTokenType())) {
        return result(VerificationResultEnum::FirstParameterIsNotJsonToken);
    }
    if (method.Parameters.size() != 2) {
        return result(VerificationResultEnum::ParameterCountDoesntMatch);
    }
    // The value flows from the earlier step into this parameter, so the earlier return type is the
    // source here and the parameter the target.
    if (previousReturnType && !canAssign_(*previousReturnType, method.Parameters[0].Type)) {
        return result(VerificationResultEnum::PreviousReturnTypeDoesntMatch);
    }
    if (!canAssign_(method.Parameters[1].Type, JsonSerializerType())) {
        return result(VerificationResultEnum::SecondParameterIsNotJsonSerializer);
    }
    if (!canAssign_(method.ReturnType, JsonTokenType())) {
        return result(VerificationResultEnum::ReturnTypeIsNotJsonToken);
    }
    return result(VerificationResultEnum::Ok);
}

std::optional<VerificationResult> MigrationMethodVerifier::Results::Next() {
    while (true) {
        switch (phase_) {
            case Phase::Start:
                phase_ = Phase::Numbering;
                // Numbering compares pairs, so it begins at the second step. For versions 2, 3 the
                // first step is reported here and the pair then passes.
                index_ = 1;
                if (!steps_.empty() && steps_.front().ToVersion != 1) {
                    return VerificationResult{steps_.front(), VerificationResultEnum::DoesntStartWithOne,
                                              std::nullopt};
                }
                break;
            case Phase::Numbering:
                while (index_ < steps_.size()) {
                    const MigrationMethod& earlier = steps_[index_ - 1];
                    const MigrationMethod& later = steps_[index_];
                    // Advanced before the return below, so that the next call goes on with the
                    // following pair instead of reporting this one again.
                    ++index_;
                    // Widened to 64 bits because adding 1 to the largest 32-bit version would
                    // overflow. Versions 1, 2, 4 report the 4; a repeated version is reported too.
                    if (static_cast<std::int64_t>(later.ToVersion) !=
                        static_cast<std::int64_t>(earlier.ToVersion) + 1) {
                        return VerificationResult{later, VerificationResultEnum::IsNotConsecutive,
                                                  std::nullopt};
                    }
                }
                phase_ = Phase::Signatures;
                index_ = 0;
                break;
            case Phase::Signatures:
                if (index_ < steps_.size()) {
                    std::optional<SimpleType> previousReturnType;
                    if (index_ > 0) {
                        // Taken from the neighbour even if that step failed its own check, so one
                        // bad return type can show up in two results.
                        previousReturnType = steps_[index_ - 1].ReturnType;
                    }
                    const MigrationMethod& step = steps_[index_];
                    ++index_;
                    return verifier_->Verify(step, previousReturnType);
                }
                phase_ = Phase::Done;
                break;
            case Phase::Done:
                return std::nullopt;
        }
    }
}

std::vector<VerificationResult> MigrationMethodVerifier::Results::All() {
    std::vector<VerificationResult> results;
    while (std::optional<VerificationResult> result = Next()) {
        results.push_back(std::move(*result));
    }
    return results;
}

}  // namespace tobrins::userdata
