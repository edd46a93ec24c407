#pragma once

#include "field/IResourceEmitterSender.h"

namespace tobrins::ui::common {

// Sends the icons of collected field resources flying to the HUD's counters.
//
// Declared here for the field's drops; the flights come with the HUD's emitters. Until then a
// collected resource is paid without a flight.
class ResourceEmitterSender final : public field::IResourceEmitterSender {
public:
    ResourceEmitterSender() = default;

    void Send(const field::Resource& resource) override { (void)resource; }
};

}  // namespace tobrins::ui::common
