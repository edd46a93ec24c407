/*
 * Pairs a cone's cell with its entity id and describes both to reflection under lower-case keys.
 * Equality compares both members, so the same cell with another cone id counts as a different
 * target.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>

#include "common/Int2.h"
#include "common/Int2Converter.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::field {

// Where a cone flies, and which cone it is.
struct ConeTarget {
    common::Int2 Position;
    std::int32_t ConeId = 0;

    friend bool operator==(const ConeTarget&, const ConeTarget&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ConeTarget>& type) {
        type.Name("ConeTarget")
            .Tag("Runtime.Level.ConeTarget, Runtime")
            .Field("Position", &ConeTarget::Position, "position")
            .Field("ConeId", &ConeTarget::ConeId, "coneId");
    }
};

}  // namespace tobrins::field

TOBRINS_REFLECT_EXTERN(tobrins::field::ConeTarget)
