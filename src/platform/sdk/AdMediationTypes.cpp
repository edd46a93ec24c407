/*
 * Maps the error codes of the ad, consent and ad-quality interfaces to fixed texts, one ToString
 * overload per enum. Each switch has no default branch, so a compiler that checks enum switches
 * can point out an enumerator added without a text. The returned views refer to string literals
 * and stay valid for the whole run.
 */
#include "platform/sdk/AdMediationTypes.h"

namespace tobrins::platform::sdk {

std::string_view ToString(AdErrorCode code) {
    switch (code) {
        case AdErrorCode::Unspecified:
            return "Unspecified";
        case AdErrorCode::NoFill:
            return "NoFill";
        case AdErrorCode::NetworkError:
            return "NetworkError";
        case AdErrorCode::NoNetwork:
            return "NoNetwork";
        case AdErrorCode::NotReady:
            return "NotReady";
        case AdErrorCode::AlreadyShowing:
            return "AlreadyShowing";
    }
    // Reached for a number outside the enumerators, such as 6 cast to AdErrorCode, which the fixed
    // underlying type allows.
    return "Unknown";
}

std::string_view ToString(ConsentFlowErrorCode code) {
    switch (code) {
        case ConsentFlowErrorCode::Unspecified:
            return "Unspecified";
        case ConsentFlowErrorCode::NotAvailable:
            return "NotAvailable";
        case ConsentFlowErrorCode::NotRequired:
            return "NotRequired";
        case ConsentFlowErrorCode::FormUnavailable:
            return "FormUnavailable";
    }
    return "Unknown";
}

std::string_view ToString(AdQualityErrorKind kind) {
    switch (kind) {
        case AdQualityErrorKind::Unknown:
            return "Unknown";
        case AdQualityErrorKind::NotAvailable:
            return "NotAvailable";
        case AdQualityErrorKind::InvalidAppKey:
            return "InvalidAppKey";
        case AdQualityErrorKind::AlreadyInitialized:
            return "AlreadyInitialized";
    }
    // The same text as the Unknown enumerator gives, so the two cases cannot be told apart by
    // text.
    return "Unknown";
}

}  // namespace tobrins::platform::sdk
