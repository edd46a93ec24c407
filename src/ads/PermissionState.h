/*
 * Holds the game's notification permission states, the platform's answers, and the functions that
 * translate an answer into a state and a state into text. The translation goes name by name
 * because the two enums number their values differently: 1 is Allowed for the platform but
 * RequestPending for the game, so a cast would give wrong states.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace tobrins::ads {

// Whether the game may post local notifications.
enum class PermissionState : std::int32_t {
    NotRequested = 0,
    RequestPending = 1,
    Allowed = 2,
    Denied = 3,
    DontAskAgain = 4,
};

// The platform's own answer about the notification permission.
enum class PlatformPermissionStatus : std::int32_t {
    NotRequested,
    Allowed,
    Denied,
    DeniedDontAskAgain,
    RequestPending,
    // Notifications blocked for the application, or a value the platform added later.
    Other,
};

inline PermissionState ToPermissionState(PlatformPermissionStatus status) {
    switch (status) {
        case PlatformPermissionStatus::NotRequested:
            return PermissionState::NotRequested;
        case PlatformPermissionStatus::Allowed:
            return PermissionState::Allowed;
        case PlatformPermissionStatus::Denied:
            return PermissionState::Denied;
        case PlatformPermissionStatus::DeniedDontAskAgain:
            return PermissionState::DontAskAgain;
        case PlatformPermissionStatus::RequestPending:
            return PermissionState::RequestPending;
        case PlatformPermissionStatus::Other:
            // Leaves the switch to share the fallback with values outside the enum: an answer that
            // is not recognised counts as Denied, never as Allowed.
            break;
    }
    return PermissionState::Denied;
}

// The views point to string literals, so they stay valid for the whole run.
inline std::string_view PermissionStateName(PermissionState state) {
    switch (state) {
        case PermissionState::NotRequested:
            return "NotRequested";
        case PermissionState::RequestPending:
            return "RequestPending";
        case PermissionState::Allowed:
            return "Allowed";
        case PermissionState::Denied:
            return "Denied";
        case PermissionState::DontAskAgain:
            return "DontAskAgain";
    }
    // Reached only by a number cast into the enum, such as 9.
    return "Unknown";
}

}  // namespace tobrins::ads
