#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "userdata/MigrationMethod.h"
#include "userdata/SimpleType.h"
#include "userdata/VerificationResult.h"

namespace tobrins::userdata {

// Explains why migration steps cannot be used: their numbering (from 1, without gaps) and their
// signatures (a JSON document and the JSON settings in, a JSON document out, each step taking
// what the one before it gives).
class MigrationMethodVerifier {
public:
    // True when a value of the first type can be stored where the second is expected.
    using CanAssignFunction = std::function<bool(const SimpleType& source, const SimpleType& target)>;

    // The results of one check, made one at a time as they are asked for, so that a caller who
    // stops at the first bad result never checks the steps after it. In order: a first step that
    // is not step 1, then every step that does not follow its predecessor by one, then every
    // step's signature (Ok included).
    class Results {
    public:
        std::optional<VerificationResult> Next();
        // Every remaining result.
        std::vector<VerificationResult> All();

    private:
        friend class MigrationMethodVerifier;
        Results(const MigrationMethodVerifier& verifier, std::vector<MigrationMethod> steps)
            : verifier_(&verifier), steps_(std::move(steps)) {}

        enum class Phase { Start, Numbering, Signatures, Done };

        const MigrationMethodVerifier* verifier_;
        std::vector<MigrationMethod> steps_;
        Phase phase_ = Phase::Start;
        std::size_t index_ = 0;
    };

    explicit MigrationMethodVerifier(CanAssignFunction canAssign) : canAssign_(std::move(canAssign)) {}

    // The JSON document type (platform::json::Value) and the settings type that stands for the
    // serializer, both of the JSON library's module.
    static const SimpleType& JsonTokenType();
    static const SimpleType& JsonSerializerType();

    // The verifier must outlive the results.
    Results VerifyMigrationMethods(std::vector<MigrationMethod> steps) const;

    // The signature check of one step, given the type the step before it returns (none for the
    // first step).
    VerificationResult Verify(const MigrationMethod& method,
                              const std::optional<SimpleType>& previousReturnType) const;

private:
    CanAssignFunction canAssign_;
};

}  // namespace tobrins::userdata
