#pragma once

#include "platform/reflect/ExternType.h"

#include <optional>
#include <string>
#include <string_view>

#include "common/SoundType.h"
#include "platform/reflect/TypeBuilder.h"
#include "userdata/ResourceBase.h"

namespace tobrins::userdata {

// The jettons of the current live event. The event jettons logic empties them and stamps the new
// event's id when another live event becomes the available one.
class EventJettonResource final : public ResourceBase {
public:
    EventJettonResource() = default;
    EventJettonResource(EventJettonResource&&) = default;

    // The live event the jettons belong to; none until the first event stamps it.
    std::optional<std::string> EventId;

    std::string_view LocaleToken() const override { return "EventJettons"; }
    std::string_view IconName() const override { return "jettons-icon"; }
    std::string_view FormatToken() const override { return "JettonsFormat"; }
    common::SoundType ReceivedSound() const override { return common::SoundType::JettonsReceived; }
    common::SoundType SpentSound() const override { return common::SoundType::JettonsSpent; }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<EventJettonResource>& type) {
        type.Name("EventJettonResource").Base<ResourceBase>().Field("EventId", &EventJettonResource::EventId);
    }
};

}  // namespace tobrins::userdata

TOBRINS_REFLECT_EXTERN(tobrins::userdata::EventJettonResource)
