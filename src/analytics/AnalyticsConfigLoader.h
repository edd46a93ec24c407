#pragma once

#include <memory>

#include "analytics/AnalyticsConfig.h"
#include "common/IAsyncInitializable.h"
#include "common/InitialArguments.h"

namespace tobrins::analytics {

// Reads the analytics configuration from the content's built-in text "analytics".
class AnalyticsConfigLoader final : public common::IAsyncInitializable<common::InitialArguments> {
public:
    static constexpr const char* ResourceKey = "analytics";

    // A missing or malformed text is logged; IsLoaded stays false.
    platform::task::Task<> Initialize(std::shared_ptr<const common::InitialArguments> arguments) override;

    bool IsLoaded() const { return config_ != nullptr; }
    // nullptr until loaded.
    const std::shared_ptr<const AnalyticsConfig>& Config() const { return config_; }

private:
    std::shared_ptr<const AnalyticsConfig> config_;
};

}  // namespace tobrins::analytics
