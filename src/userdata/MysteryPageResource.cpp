/*
 * Keeps a running total of received pages beside the amount held by the base class. Increments and
 * values set through the described property both pass through SetLifetimeValue, which stores the
 * total and announces it.
 */
#include "userdata/MysteryPageResource.h"

#include "platform/reflect/InstantiateType.h"

#include <utility>

namespace tobrins::userdata {
// Watchers follow the stream to the new object. The source is left with a total of 0 and a fresh
// subject, so its setter still has a stream to announce on.
MysteryPageResource::MysteryPageResource(MysteryPageResource&& other)
    : IReadOnlyResource(),
      ResourceBase(std::move(other)),
      LifetimeValue(std::exchange(other.LifetimeValue, BigInteger(0))),
      lifetimeValueChanged_(std::exchange(other.lifetimeValueChanged_,
                                          std::make_unique<platform::reactive::Subject<BigInteger>>())) {}

void MysteryPageResource::SetLifetimeValue(BigInteger value) {
    LifetimeValue = std::move(value);
    // Announced after storing, so a watcher that reads LifetimeValue already finds the new total.
    lifetimeValueChanged_->OnNext(LifetimeValue);
}

void MysteryPageResource::AfterValueIncrement(const BigInteger& amount) {
    SetLifetimeValue(LifetimeValue + amount);
}

void MysteryPageResource::Describe(platform::reflect::TypeBuilder<MysteryPageResource>& type) {
    type.Name("MysteryPageResource")
        .Base<ResourceBase>()
        .Field("lifetimeValue", &MysteryPageResource::LifetimeValue, "lifetimeValue")
        .Property(
            "LifetimeValue",
            [](const MysteryPageResource& resource) -> const BigInteger& { return resource.LifetimeValue; },
            [](MysteryPageResource& resource, BigInteger value) {
                resource.SetLifetimeValue(std::move(value));
            });
    DescribeAmount(type);
}

}  // namespace tobrins::userdata

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::userdata::MysteryPageResource)
