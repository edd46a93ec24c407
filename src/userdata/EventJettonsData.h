#pragma once

#include "platform/reflect/ExternType.h"

#include "platform/engine/Vector3.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::userdata {

// Event jettons earned on the field and not paid out yet: where they appeared and how many.
struct EventJettonsData {
    platform::engine::Vector3 WorldPosition;
    platform::numeric::BigInteger EventJettons{0};

    friend bool operator==(const EventJettonsData&, const EventJettonsData&) = default;

    // The saved form of the position; the scene's vector type is not a saved type itself.
    struct SavedPosition {
        float x = 0.0f;
        float y = 0.0f;
        float z = 0.0f;

        template <int = 0>
        static void Describe(platform::reflect::TypeBuilder<SavedPosition>& type) {
            type.Name("EventJettonsData.SavedPosition")
                .Field("x", &SavedPosition::x)
                .Field("y", &SavedPosition::y)
                .Field("z", &SavedPosition::z);
        }
    };

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<EventJettonsData>& type) {
        // Both as properties, so that they keep this order.
        type.Name("EventJettonsData")
            .Property(
                "WorldPosition",
                [](const EventJettonsData& data) {
                    return SavedPosition{data.WorldPosition.x, data.WorldPosition.y, data.WorldPosition.z};
                },
                [](EventJettonsData& data, SavedPosition&& position) {
                    data.WorldPosition = {position.x, position.y, position.z};
                })
            .Key("worldPosition")
            .Property("EventJettons", &EventJettonsData::EventJettons)
            .Key("eventJettons");
    }
};

}  // namespace tobrins::userdata

TOBRINS_REFLECT_EXTERN(tobrins::userdata::EventJettonsData::SavedPosition)
TOBRINS_REFLECT_EXTERN(tobrins::userdata::EventJettonsData)
