#pragma once

#include <set>
#include <string>

#include "config/ABTestConfig.h"
#include "platform/json/OrderedMap.h"

namespace tobrins::config {

// The application's AB-test config: test id to test, in the order of the config text (the order in
// which tests are assigned and in which a later test outranks an earlier one for a config).
class ABTestConfigs : public platform::json::OrderedMap<std::string, ABTestConfig> {
public:
    using OrderedMap::OrderedMap;

    // Initialises every test in order. A test that cannot be used (see ABTestConfig::Initialize) is
    // logged as an error and left out, so one broken definition never takes the other tests, or the
    // application configs, down with it.
    void Initialize();

    // True for the key or the id of a test that Initialize left out. Such a test is still defined,
    // only broken: a player's group for it must stay until the definition is mended.
    bool WasLeftOut(const std::string& keyOrId) const { return leftOut_.contains(keyOrId); }

private:
    std::set<std::string> leftOut_;
};

}  // namespace tobrins::config
