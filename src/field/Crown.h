/*
 * A resource that adds one value of its own, the source, and describes it under the name Source
 * next to the fields of its base.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include "field/Resource.h"
#include "field/ResourceSource.h"

namespace tobrins::field {

// Crowns on the floor, with where they came from.
class Crown : public Resource {
public:
    common::EntityType EntityType() const override { return common::EntityType::Crown; }

    ResourceSource Source() const { return source_; }
    void SetSource(ResourceSource source) { source_ = source; }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<Crown>& type) {
        type.Name("Crown")
            .Tag("Runtime.Entities.Crown, Runtime")
            .Base<Resource>()
            .Field("Source", &Crown::source_);
    }

private:
    // Stays Unknown until SetSource is called or a described value is read in.
    ResourceSource source_ = ResourceSource::Unknown;
};

}  // namespace tobrins::field

#include "field/EntityClasses.h"

TOBRINS_REFLECT_EXTERN(tobrins::field::Crown)
