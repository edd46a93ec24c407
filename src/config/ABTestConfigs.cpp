/*
 * Initialises the tests of the map and removes those that throw ABTestConfigError.
 */
#include "config/ABTestConfigs.h"

#include <vector>

#include "platform/log/Logger.h"

namespace tobrins::config {

void ABTestConfigs::Initialize() {
    std::vector<std::string> unusable;
    for (auto& [key, test] : *this) {
        try {
            test.Initialize();
        } catch (const ABTestConfigError& error) {
            platform::log::Logger::Error("ABTEST => Test with key {} is left out of the AB tests: {}", key,
                                         error.what());
            // Erased after the loop, since removing an entry during the walk could invalidate its
            // iterators.
            unusable.push_back(key);
            leftOut_.insert(key);
            // Key and id may differ, so WasLeftOut must know both.
            if (!test.Id.empty()) {
                leftOut_.insert(test.Id);
            }
        }
    }
    for (const std::string& key : unusable) {
        erase(key);
    }
}

}  // namespace tobrins::config
