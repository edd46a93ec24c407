/*
 * Loads the configuration once its text asset can be read and keeps it for later readers.
 */
#include "analytics/AnalyticsConfigLoader.h"

#include <exception>

#include "platform/assets/AssetLoader.h"
#include "platform/assets/TextAsset.h"
#include "platform/log/Logger.h"

namespace tobrins::analytics {

platform::task::Task<> AnalyticsConfigLoader::Initialize(std::shared_ptr<const common::InitialArguments>) {
    try {
        const auto text =
            platform::assets::AssetLoader::Current().ReadAsset<platform::assets::TextAsset>(ResourceKey);
        // Thrown only to reach the catch below, so a missing text and a malformed one are logged
        // the same way.
        if (text == nullptr) {
            throw std::runtime_error("the content has no text \"analytics\"");
        }
        // Assigned only after Parse has succeeded; a failure leaves the previous value in place.
        config_ = std::make_shared<const AnalyticsConfig>(AnalyticsConfig::Parse(text->Text));
    } catch (const std::exception& error) {
        platform::log::Logger::Error("Can not load Analytics {}", error.what());
    }
    // The task completes normally after a failure too, so callers must ask IsLoaded.
    return platform::task::Task<>::FromResult();
}

}  // namespace tobrins::analytics
