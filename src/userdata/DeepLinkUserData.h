/*
 * Pairs a deep-link code with its send state and describes both for reflection, so that they can
 * be handled by member name.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <string>

#include "platform/reflect/EnumBuilder.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::userdata {

enum class DeepLinkSendState : std::int32_t {
    None = 0,
    NotSent = 1,
    Sent = 2,
};

inline void Describe(platform::reflect::EnumBuilder<DeepLinkSendState>& type) {
    type.Name("DeepLinkSendState")
        .Value("None", DeepLinkSendState::None)
        .Value("NotSent", DeepLinkSendState::NotSent)
        .Value("Sent", DeepLinkSendState::Sent);
}

// The deep-link code bound to the player; a code still NotSent is sent again at start-up.
struct DeepLinkUserData {
    // A default record is None with an empty code, which is distinct from NotSent and so does not
    // count as a code waiting to be sent.
    DeepLinkSendState State = DeepLinkSendState::None;
    std::string Code;

    friend bool operator==(const DeepLinkUserData&, const DeepLinkUserData&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<DeepLinkUserData>& type) {
        // These strings are separate from the C++ identifiers: renaming a member does not change
        // them.
        type.Name("DeepLinkUserData")
            .Field("State", &DeepLinkUserData::State)
            .Field("Code", &DeepLinkUserData::Code);
    }
};

}  // namespace tobrins::userdata

TOBRINS_REFLECT_EXTERN(tobrins::userdata::DeepLinkUserData)
