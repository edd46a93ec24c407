/*
 * Turns the outcome of a step check into an exception whose text tells the developer what to
 * change. The two numbering outcomes name the declaring type, while the signature outcomes share
 * one message that spells out the expected declaration.
 */
#include "userdata/VerificationResult.h"

#include "userdata/MigrationException.h"
#include "userdata/MigrationMethodVerifier.h"

namespace tobrins::userdata {

void VerificationResult::ThrowIfInvalid(std::exception_ptr innerException) const {
    switch (Result) {
        case VerificationResultEnum::Ok:
            return;
        case VerificationResultEnum::IsNotConsecutive:
            throw MigrationException(
                "Migrations of type '" + Method.DeclaringType.FullName + "' must be consecutive.",
                innerException);
        case VerificationResultEnum::DoesntStartWithOne:
            throw MigrationException(
                "Migrations of type '" + Method.DeclaringType.FullName + "' must start with 'Migrate_1.",
                innerException);
        // Covers the five signature outcomes, from a wrong parameter count to a wrong result type.
        // The message shows the whole signature, so it need not say which part failed.
        default: {
            const SimpleType& token = MigrationMethodVerifier::JsonTokenType();
            const SimpleType& serializer = MigrationMethodVerifier::JsonSerializerType();
            // A step that follows another takes that step's result type as its data; without one
            // the JSON token type is shown.
            const std::string dataType =
                ExpectedDataArgumentType ? ExpectedDataArgumentType->Name() : token.Name();
            throw MigrationException("Migration method '" + Method.FullName() +
                                         "' should have the following signature:\n" + "private static " +
                                         token.Name() + " " + Method.Name() + "(" + dataType + " data, " +
                                         serializer.Name() + " serializer)\n",
                                     innerException);
        }
    }
}

}  // namespace tobrins::userdata
