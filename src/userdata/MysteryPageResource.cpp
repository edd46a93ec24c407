#include "userdata/MysteryPageResource.h"

#include <utility>

namespace tobrins::userdata {
namespace {

// What the file says of the total's stream.
struct StreamState {
    bool HasObservers = false;

    static void Describe(platform::reflect::TypeBuilder<StreamState>& type) {
        type.Name("StreamState").Field("HasObservers", &StreamState::HasObservers);
    }
};

}  // namespace

MysteryPageResource::MysteryPageResource(MysteryPageResource&& other)
    : IReadOnlyResource(),
      ResourceBase(std::move(other)),
      LifetimeValue(std::exchange(other.LifetimeValue, BigInteger(0))),
      lifetimeValueChanged_(std::exchange(other.lifetimeValueChanged_,
                                          std::make_unique<platform::reactive::Subject<BigInteger>>())) {}

void MysteryPageResource::SetLifetimeValue(BigInteger value) {
    LifetimeValue = std::move(value);
    lifetimeValueChanged_->OnNext(LifetimeValue);
}

void MysteryPageResource::AfterValueIncrement(const BigInteger& amount) {
    SetLifetimeValue(LifetimeValue + amount);
}

void MysteryPageResource::Describe(platform::reflect::TypeBuilder<MysteryPageResource>& type) {
    type.Name("MysteryPageResource")
        .Base<ResourceBase>()
        .Field("lifetimeValue", &MysteryPageResource::LifetimeValue, "lifetimeValue")
        .Property("LifetimeValueChangeStream",
                  [](const MysteryPageResource& resource) {
                      return StreamState{resource.lifetimeValueChanged_->HasObservers()};
                  })
        .Property(
            "LifetimeValue",
            [](const MysteryPageResource& resource) -> const BigInteger& { return resource.LifetimeValue; },
            [](MysteryPageResource& resource, BigInteger value) {
                resource.SetLifetimeValue(std::move(value));
            });
    DescribeAmount(type);
}

}  // namespace tobrins::userdata
