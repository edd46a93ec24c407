#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tobrins::platform::sdk {

// The mediation network's description of one ad: the unit it came from, the network that served it
// and, for a paid impression, what it earned.
struct AdInfo {
    std::string AdUnitIdentifier;
    std::string AdFormat;
    std::string NetworkName;
    std::string NetworkPlacement;
    std::string CreativeIdentifier;
    std::string Placement;
    // US dollars as the network reports it; negative when it reports none.
    double Revenue = 0.0;
    std::string RevenuePrecision;
    std::string DspName;

    friend bool operator==(const AdInfo&, const AdInfo&) = default;
};

// Why a load or a show failed.
enum class AdErrorCode : std::int32_t {
    Unspecified = 0,
    // No network had an ad to give.
    NoFill = 1,
    NetworkError = 2,
    NoNetwork = 3,
    // A show was asked for an ad that has not loaded.
    NotReady = 4,
    // Another full-screen ad is on screen.
    AlreadyShowing = 5,
};

std::string_view ToString(AdErrorCode code);

struct AdErrorInfo {
    AdErrorCode Code = AdErrorCode::Unspecified;
    std::string Message;

    friend bool operator==(const AdErrorInfo&, const AdErrorInfo&) = default;
};

// What a rewarded ad grants when the player watched it long enough.
struct AdReward {
    std::string Label;
    std::int32_t Amount = 0;

    friend bool operator==(const AdReward&, const AdReward&) = default;
};

// Where the consent rules of the player's region come from, as the SDK learnt at its start.
enum class ConsentFlowUserGeography : std::int32_t { Unknown = 0, Gdpr = 1, Other = 2 };

// What the SDK answers when it has started.
struct AdSdkConfiguration {
    bool IsSuccessfullyInitialized = false;
    ConsentFlowUserGeography Geography = ConsentFlowUserGeography::Unknown;

    friend bool operator==(const AdSdkConfiguration&, const AdSdkConfiguration&) = default;
};

// Why the consent flow ended without an answer.
enum class ConsentFlowErrorCode : std::int32_t {
    Unspecified = 0,
    // This platform or build has no consent flow.
    NotAvailable = 1,
    // The flow is not needed for this player (outside a consent region).
    NotRequired = 2,
    FormUnavailable = 3,
};

std::string_view ToString(ConsentFlowErrorCode code);

enum class BannerPosition : std::int32_t { BottomCenter = 0 };

// A colour as 0xAARRGGBB.
using AdColor = std::uint32_t;

// A banner's place on screen in density-independent units, origin top left.
struct BannerLayout {
    float X = 0.0F;
    float Y = 0.0F;
    float Width = 0.0F;
    float Height = 0.0F;

    friend bool operator==(const BannerLayout&, const BannerLayout&) = default;
};

// Why the ad-quality SDK did not start.
enum class AdQualityErrorKind : std::int32_t {
    Unknown = 0,
    NotAvailable = 1,
    InvalidAppKey = 2,
    AlreadyInitialized = 3,
};

std::string_view ToString(AdQualityErrorKind kind);

}  // namespace tobrins::platform::sdk
